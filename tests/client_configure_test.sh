#!/usr/bin/env bash
# What a project that adds this one with add_subdirectory meets when it configures: the platform layer's packages are
# linked if the project links the layer, and all that pkg-config cannot find are named, each with its Debian package.
set -uo pipefail
cmake=$1
compiler=$2
source=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit
log=/dev/null

fail() {
  echo "FAILED: $*"
  cat "$log"
  exit 1
}

# client NAME [FOLDER]: a project NAME that adds this one; its CMakeLists.txt, or FOLDER's below it, ends with what is
# on standard input.
client() {
  mkdir -p "$1/${2:-.}"
  printf 'cmake_minimum_required(VERSION 3.25)\nproject(%s LANGUAGES CXX)\nadd_subdirectory("${lyo_source}" lyo)\n' \
    "$1" >"$1/CMakeLists.txt"
  cat >>"$1/${2:-.}/CMakeLists.txt"
  echo 'int main() {}' >"$1/${2:-.}/main.cpp"
}

# configure NAME [VARIABLE=VALUE | -DVARIABLE=VALUE...]: configures the project NAME with the first kind in the
# environment and the second given to CMake.
configure() {
  log=$1.log
  local setting environment=() options=()
  for setting in "${@:2}"; do
    if [[ $setting == -D* ]]; then options+=("$setting"); else environment+=("$setting"); fi
  done
  env "${environment[@]}" "$cmake" -S "$1" -B "$1/build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" \
    -Dlyo_source="$source" "${options[@]}" >"$log" 2>&1
}

# The text of the errors that the last configure reported, each unwrapped onto one line.
errors() {
  awk '/^CMake Error/ { if (text) print text; text = ""; on = 1; next }
       /^Call Stack/ { on = 0 }
       on && NF { sub(/^ +/, ""); text = text (text ? " " : "") $0 }
       END { if (text) print text }' "$log"
}

# links_packages NAME [HOW]: the link line of NAME's executable, which links the layer HOW, names each library of the
# platform layer.
links_packages() {
  local line library
  line=$(awk '/^build ([^ ]*\/)?client: CXX_EXECUTABLE_LINKER/ { on = 1 } on && /LINK_LIBRARIES/ { print; exit }' \
    "$1/build/build.ninja")
  [[ -n $line ]] || fail "$1: no link line for its executable"
  for library in cairo fontconfig freetype jpeg pugixml; do
    [[ $line =~ /lib$library\. ]] || fail "$1${2:+, which links $2,} does not link lib$library: $line"
  done
}

# pkg-config finds nothing with none_found, and all but libjpeg and pugixml with two_missing.
mkdir none some
none_found=(PKG_CONFIG_LIBDIR="$scratch/none" PKG_CONFIG_PATH=)
two_missing=(PKG_CONFIG_LIBDIR="$scratch/some" PKG_CONFIG_PATH=)
IFS=: read -ra pc_folders <<<"${PKG_CONFIG_PATH:+$PKG_CONFIG_PATH:}$(pkg-config --variable pc_path pkg-config)"
for folder in "${pc_folders[@]}"; do
  for pc in "$folder"/*.pc; do
    [[ -e $pc && ! -e some/${pc##*/} ]] && ln -s "$pc" some/
  done
done
rm -f some/libjpeg.pc some/pugixml.pc
[[ -e some/cairo.pc ]] || fail "pkg-config does not find cairo on this machine"

needs="lyo::platform needs packages that pkg-config does not find:"

client platform <<<'add_executable(client main.cpp)
target_link_libraries(client PRIVATE lyo::platform)'
configure platform "${none_found[@]}" && fail "configured with no package found"
[[ $(errors) == "$needs cairo (Debian: libcairo2-dev), fontconfig (Debian: libfontconfig-dev), freetype2 (Debian:\
 libfreetype-dev), libjpeg (Debian: libjpeg62-turbo-dev), pugixml (Debian: libpugixml-dev)" ]] ||
  fail "all missing packages, named at once"
rm -rf platform/build
configure platform "${two_missing[@]}" && fail "configured with two packages missing"
[[ $(errors) == "$needs libjpeg (Debian: libjpeg62-turbo-dev), pugixml (Debian: libpugixml-dev)" ]] ||
  fail "only the missing packages, named at once"

rm -rf platform/build
configure platform -DPKG_CONFIG_EXECUTABLE="$scratch/no/pkg-config" && fail "configured without pkg-config"
[[ $(errors) == "lyo::platform needs pkg-config, which is not found (Debian: pkgconf)" ]] ||
  fail "pkg-config missing, named alone with its Debian package"

client layouts <<<'add_executable(client main.cpp)
target_link_libraries(client PRIVATE lyo::layouts)'
configure layouts "${none_found[@]}" || fail "a client of the layouts alone needs no package"

client real_name <<<'add_executable(client main.cpp)
target_link_libraries(client PRIVATE lyo_platform)'
configure real_name || fail "a client that links the layer by its target's own name"
links_packages real_name

# The layer named inside generator expressions, nested too, counts; names that only contain its name do not.
for link in '$<$<CONFIG:Release>:lyo::platform>' '$<IF:$<CONFIG:Debug>,lyo::layouts,lyo_platform>' \
  '$<$<CONFIG:Release>:$<IF:$<BOOL:1>,lyo::platform,lyo::layouts>>'; do
  rm -rf expression
  client expression <<<"add_executable(client main.cpp)
target_link_libraries(client PRIVATE $link)"
  configure expression -DCMAKE_BUILD_TYPE=Release || fail "a client that links the layer by $link"
  links_packages expression "$link"
done
for name in lyo::platformer my_lyo_platform my::lyo_platform; do
  rm -rf lookalike
  client lookalike <<<"add_library($name INTERFACE IMPORTED)
add_executable(client main.cpp)
target_link_libraries(client PRIVATE lyo::layouts $<$<CONFIG:Release>:$name>)"
  configure lookalike -DCMAKE_BUILD_TYPE=Release "${none_found[@]}" ||
    fail "a client of $name, which is not the layer, needs no package"
done

# The target that links the layer is an interface library two folders down, which the executable links.
client nested app <<<'add_subdirectory(screens)
add_executable(client main.cpp)
target_link_libraries(client PRIVATE screens)'
echo 'add_subdirectory(app)' >>nested/CMakeLists.txt
mkdir nested/app/screens
cat >nested/app/screens/CMakeLists.txt <<<'add_library(screens INTERFACE)
target_link_libraries(screens INTERFACE lyo::platform)'
configure nested || fail "a client whose target that links the layer is in a folder below"
links_packages nested

echo "All passed"
