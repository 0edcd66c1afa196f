# Sourced by ./run, ./check and .ci/run. All that it prints goes to standard error.

project_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build pkgconf libcairo2-dev libfreetype-dev libfontconfig-dev libjpeg62-turbo-dev
  libpugixml-dev libcli11-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-wqy-microhei
  fonts-dejavu-core)

# Installs those of the given Debian packages that are missing. That needs root or sudo; with neither, or where the
# install fails, it says what is missing and how to install it, and fails.
install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system; assuming that these are installed: $*"
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  local by_hand="as root, run: apt-get update && apt-get install ${missing[*]}"
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "These Debian packages are missing: ${missing[*]}. Installing them needs root or sudo, and there is no" \
        "sudo here; $by_hand"
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" &&
    return
  echo "These Debian packages could not be installed: ${missing[*]}; $by_hand"
  return 1
} >&2

# build PRESET FOLDER [TARGET]: configures the preset, whose build folder is FOLDER, if need be, and builds it. A build
# with nothing to do says nothing: the lines that Ninja prints on every call are left out.
build() (
  set -o pipefail
  cd "$project_root"
  [[ -f $2/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
  cmake --build --preset "$1" --target "${3:-all}" |
    { grep --line-buffered -vxE '\[0/[0-9]+\] Re-checking globbed directories\.\.\.|ninja: no work to do\.' || true; }
) >&2
