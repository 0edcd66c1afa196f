#!/usr/bin/env bash
# What a user of layoutview meets: its output, its errors and its exit status.
set -uo pipefail
layoutview=$1
interrupting_write=$2
failing_new=$3
scratch=$(mktemp -d)
# Removed by this shell alone: a subshell that a signal ends before it has let go of the trap runs the trap too.
trap '((BASHPID == $$)) && rm -rf "$scratch"' EXIT
cd "$scratch" || exit
strip=common/countDownCommon

fail() {
  echo "FAILED: $*"
  cat out err
  exit 1
}

# succeeds TEXT ARGS...: exits with 0, prints TEXT, and says nothing on standard error.
succeeds() {
  "$layoutview" "${@:2}" >out 2>err && grep -qF -- "$1" out && [[ ! -s err ]] || fail "${@:2}"
}

# complains TEXT ARGS...: exits with an error, not by a signal, and says TEXT exactly once on standard error.
complains() {
  "$layoutview" "${@:2}" >"${stdout:-out}" 2>err
  (($? > 0 && $? < 128)) && [[ $(grep -cF -- "$1" err) == 1 ]] || fail "${@:2}"
}

# printable FILE: fails if FILE holds anything but printable ASCII and line ends.
printable() { [[ $(LC_ALL=C tr -d '\n -~' <"$1" | wc -c) == 0 ]] || fail "raw control characters in $1"; }

# The width and height in a PNG file's header.
size_of() { od -An -tu4 --endian=big -j16 -N8 "$1" | xargs; }

# number_at FILE OFFSET: the big-endian 32-bit number there.
number_at() { od -An -tu4 --endian=big -j"$2" -N4 "$1" | xargs; }

# table FILE TAG: the offset and the length of that table of the first font in the collection FILE.
table() {
  local directory tables entry
  directory=$(number_at "$1" 12)
  tables=$(($(number_at "$1" $((directory + 4))) >> 16))
  for ((entry = directory + 12; entry < directory + 12 + 16 * tables; entry += 16)); do
    [[ $(dd if="$1" bs=1 skip=$entry count=4 status=none) == "$2" ]] || continue
    echo "$(number_at "$1" $((entry + 8))) $(number_at "$1" $((entry + 12)))"
  done
}

# with_glyphs N FILE: writes the game's font to FILE with the count of glyphs in its maximum profile set to N < 256.
font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
with_glyphs() {
  cp "$font" "$2"
  local offset
  read -r offset _ < <(table "$2" maxp)
  printf "\\0\\x$(printf %02x "$1")" | dd of="$2" bs=1 seek=$((offset + 4)) conv=notrunc status=none
}

# overwrite FILE TAG BYTE: sets each byte of the font FILE's table TAG to BYTE, written as tr takes it.
overwrite() {
  local offset length
  read -r offset length < <(table "$1" "$2")
  head -c "$length" /dev/zero | tr '\0' "$3" |
    dd of="$1" bs=64K seek="$offset" iflag=fullblock oflag=seek_bytes conv=notrunc status=none
}

# hollowed FILE: writes the game's font to FILE with its glyph tables overwritten by zeros, so that every glyph is
# whole and has no outline.
hollowed() {
  cp "$font" "$1"
  overwrite "$1" glyf '\0'
  overwrite "$1" loca '\0'
}

# broken FILE: writes the game's font to FILE with each byte of its glyph table set to 0x7F, so that every glyph with
# an outline claims more contours than there may be.
broken() {
  cp "$font" "$1"
  overwrite "$1" glyf '\177'
}

succeeds $strip list
succeeds "{\"module\":\"$strip\",\"nodes\":[{\"name\":\"Layer\"" dump res/vorpa_res/lyo/$strip
succeeds '"text":"#191"' dump common/scroll_menu_item
succeeds "$strip" dump --all
cut -d'"' -f4 out | cmp -s - <("$layoutview" list | LC_ALL=C sort) || fail "dump --all is one sorted line per module"

succeeds "wrote preview/$strip.png" render $strip
succeeds "wrote shots/$strip.png" render $strip --out shots --size 800x600
[[ $(size_of shots/$strip.png) == "800 600" ]] || fail "--size sets the picture's size"
succeeds wrote render clothes/Layer11
succeeds wrote render clothes/Layer11 --out shots --frame 10
! cmp -s {preview,shots}/clothes/Layer11.png || fail "--frame changes the picture"
succeeds wrote render clothes/Layer11 --out first --frame 0
! cmp -s {preview,first}/clothes/Layer11.png || fail "--frame 0 shows the first frame"

complains common/absent dump common/absent
complains ../escape render ../escape
complains --all dump
complains --all dump $strip --all
complains --frame render $strip --frame -1
for size in 0x10 10 x 10x-1 10x10x10 99999x10 99999999999999999999x1; do
  complains "\"$size\"" render $strip --size $size
done
for command in list "render $strip --out full"; do
  stdout=/dev/full complains "standard output" $command
done

# A command line that the tool does not take is named on one line, which says what was typed, and one more points to
# the help of the command that was given. The status is 2, and nothing is printed or made.
# mistyped TEXT ARGS...: fails unless the tool, given ARGS, names TEXT so.
mistyped() {
  "$layoutview" "${@:2}" >out 2>err
  local status=$? command
  [[ $status == 2 && ! -s out && ! -e made ]] || fail "${*:2}: status $status"
  command=$(printf '%s\n' "${@:2}" | grep -m1 -xE 'list|dump|render')
  [[ $(head -n1 err) == "layoutview: "*"$1"* && $(wc -l <err) == 2 ]] || fail "${*:2}"
  [[ $(tail -n1 err) == "Try \"layoutview ${command:+$command }--help\"." ]] || fail "${*:2}: the pointer to the help"
  printable err
}
# Each case is what is named, then the words.
mistakes=(
  'a command is needed|'
  'unknown command "lsit"|lsit'
  'unknown command "\x1b[31m"|'$'\e[31m'
  'unknown option "--bogus"|--bogus list'
  'unknown option "--all"|list --all'
  '"extra" is not expected|list extra'
  'dump needs a layout or --all|dump'
  'render needs a layout or --all|render --out made'
  'unknown option "--bogus"|dump --bogus'
  'unknown option "--out="|dump common/countDownCommon --out='
  'dump takes a layout or --all, not both|dump --all common/countDownCommon'
  '--all is given more than once|render --all --all --out made'
  '--out is given more than once|render common/countDownCommon --out made --out made'
  '--frame is given more than once|render common/countDownCommon --frame 1 --frame 2 --out made'
  '"extra" is not expected|render common/countDownCommon extra --out made'
  '"--" is not expected|dump -- common/countDownCommon --'
  '"-x" is not expected|dump -- common/countDownCommon -x'
  '"x" is not expected|dump common/countDownCommon -- x'
  '"--" is not expected|dump common/countDownCommon -- --'
  '"--out" is not expected|render common/countDownCommon -- --out made'
  '"x" is not expected|list -- x'
  'unknown option "---all"|render ---all --out made'
  'unknown option "-"|dump -'
  'unknown option "-"|dump - common/countDownCommon'
  'unknown option "---out"|render ---out common/countDownCommon'
  'unknown option "---out"|render ---out shots common/countDownCommon'
  '"x" is not expected|render -- ---out x'
  '--all: "banana" is neither true nor false|render --all=banana --out made'
  '--all: "" is neither true nor false|render --all= --out made'
  '--frame: "abc" is no number from 0 to 2147483647|render common/countDownCommon --frame abc --out made'
  '"2147483648" is no number|render common/countDownCommon --frame 2147483648 --out made'
  '"0x10" is no number|render common/countDownCommon --frame 0x10 --out made'
  '--frame|render common/countDownCommon --out made --frame'
  '--size: "2x" is no size|render --all --size 2x --out made'
  '--size: "" is no size|render --size= common/countDownCommon --out made'
  '--size: "" is no size|render --all --size= --out made'
  '--frame: "" is no number|render common/countDownCommon --frame= 3 --out made'
  '--assets: "" is no resource folder|render common/countDownCommon --assets= --out=made'
)
for case in "${mistakes[@]}"; do
  IFS='|' read -r named words <<<"$case"
  read -ra words <<<"$words"
  mistyped "$named" "${words[@]}"
done
mistyped '"" is no layout' render '' --out made
# An empty value given with "=" is that empty value, and the next word is not taken for it.
complains '"" is no folder for pictures: Invalid argument' render $strip --out= --size=1x1
[[ ! -e --size=1x1 ]] || fail "an empty value given with = makes nothing"
# A word that is an option's value is never read as an option.
succeeds "wrote --size=/$strip.png" render $strip --out --size=
succeeds "Usage: layoutview render" render --help
succeeds "Usage: layoutview" --help
succeeds "{\"module\":\"$strip\"," dump -- $strip
# A frame is read in decimal. Read in octal, this one would be 10, which this layout shows otherwise.
succeeds wrote render clothes/Layer11 --out decimal --frame 012
succeeds wrote render clothes/Layer11 --out twelfth --frame 12
cmp -s {decimal,twelfth}/clothes/Layer11.png || fail "--frame 012 is frame 12"

# A layout may be given by the path of its file, as a shell completes it, and a relative path is read lexically
# normal. One that is then unknown is named by its full path so, or as given if that is absolute or a path of another
# form, with the status of a failure; nothing but that whole path is taken for a layout. One that leads out of the
# layouts' folder, or is that folder, is named as given, less a .cpp.
lyo=res/vorpa_res/lyo
for given in ./$lyo/$strip.cpp ./$lyo/$strip ././$lyo/$strip.cpp .//$lyo/$strip.cpp res//vorpa_res/lyo/$strip \
  common//countDownCommon common/../$strip; do
  succeeds "{\"module\":\"$strip\"," dump "$given"
done
succeeds "wrote pathed/$strip.png" render ./$lyo/$strip.cpp --out pathed
for case in $lyo/nosuch/layout:./$lyo/nosuch/layout.cpp $lyo/nosuch/layout:.//$lyo//nosuch/./layout \
  $lyo/$lyo/$strip:$lyo/$lyo/$strip $lyo/$strip.cpp:$strip.cpp.cpp /$strip:/$strip.cpp //$strip://$strip \
  $lyo/common/.cpp:common/.cpp $lyo/../../x:$lyo/../../x .//$lyo//../x:.//$lyo//../x $lyo:$lyo \
  ../../etc/passwd:../../etc/passwd.cpp common/..:common/.. $lyo/res/x:res/x $lyo:$lyo.cpp \
  common/../$lyo/../../x:common/../$lyo/../../x; do
  "$layoutview" dump "${case#*:}" >out 2>err
  [[ $? == 1 && $(<err) == "layoutview: no layout module at \"${case%%:*}\"" ]] || fail "dump ${case#*:}"
done
# After "--", a word that begins with "-" is a layout.
complains 'no layout module at "res/vorpa_res/lyo/-"' dump -- -
complains 'no layout module at "res/vorpa_res/lyo/--size="' render --out unmade -- --size=

mkdir -p blocked/$strip.png empty
complains "blocked/$strip.png: Is a directory" render $strip --out blocked
[[ ! -s out ]] || fail "a picture that cannot be written is named as written"
complains blocked/$strip.png render --all --out blocked
[[ -s blocked/godbiggift/gift_award_win.png ]] || fail "a picture that cannot be written does not stop the others"
complains vorpa_res/ui/common_/0.plist render $strip --assets empty --out partial
[[ -s partial/$strip.png ]] || fail "a picture is written in spite of missing assets"

# A resource folder that is missing or no folder is named once, and nothing is drawn.
touch plain
declare -A reasons=([absent]="No such file or directory" [plain]="Not a directory")
for folder in "${!reasons[@]}"; do
  complains "\"$folder\" is no resource folder: ${reasons[$folder]}" render --all --assets $folder --out unwritten
  [[ $(wc -l <err) == 1 && ! -s out && ! -e unwritten ]] || fail "--assets $folder draws nothing"
done

# So is a folder for the pictures that cannot be made, or one given empty, and the folders made for it are removed.
long=$(printf '%0256d' 0)  # longer than a file system lets a name be
for case in "plain/shots:Not a directory" ":Invalid argument" "made/above/$long:File name too long"; do
  given=${case%%:*}
  complains "\"$given\" is no folder for pictures: ${case#*:}" render --all --out "$given"
  [[ $(wc -l <err) == 1 && ! -s out ]] || fail "--out '$given' draws nothing"
  [[ ! -e made ]] || fail "--out '$given' leaves a folder that the tool made"
done

# So is a folder for the pictures that an ordinary user may not search or write, as that user meets it, and one to be
# made under it, by the reason met first. The tool is copied here, where that user can reach it wherever the build lies.
chmod 755 "$scratch"
cp "$layoutview" ./layoutview
as_user() {
  if ((EUID == 0)); then
    setpriv --reuid=65534 --regid=65534 --clear-groups ./layoutview "$@"
  else
    ./layoutview "$@"
  fi
}
mkdir -p unsearchable unwritable
chmod 666 unsearchable
chmod 555 unwritable
for folder in unsearchable unwritable unwritable/made/deeper; do
  layoutview=as_user complains "\"$folder\" is no folder for pictures: Permission denied" render --all --out $folder
  [[ $(wc -l <err) == 1 && ! -s out ]] || fail "--out $folder draws nothing"
done
chmod 755 unsearchable unwritable

# A folder for the pictures that is refused leaves none of the folders that were made for it, and those that were
# there before are left.
mkdir -m 777 kept
(umask 277 && layoutview=as_user complains '"kept/made/deeper" is no folder for pictures: Permission denied' \
  render $strip --out kept/made/deeper) || exit 1
[[ -d kept && ! -e kept/made ]] || fail "a refused --out leaves no folder that the tool made"

# A layout that does not exist is named before anything is made.
complains 'no layout module at "res/vorpa_res/lyo/nosuch/layout"' render nosuch/layout --out unmade
[[ ! -e unmade ]] || fail "no folder is made for a layout that does not exist"

# A picture's folder that cannot be made is named with the system's reason.
mkdir -p unmakable/{plain,dangling}
touch unmakable/plain/common
ln -s nowhere unmakable/dangling/common
for case in "plain:Not a directory" "dangling:File exists"; do
  given=unmakable/${case%%:*}
  message="layoutview: $strip: cannot write $given/$strip.png: ${case#*:}"
  complains "$message" render $strip --out $given
  [[ $(<err) == "$message" ]] || fail "--out $given names the picture alone"
done

# A limit on the size of files stops a picture as a full disk does: it is named, nothing is left beside it, and what
# was at its name is left as it was.
mkdir -p limited/common
echo earlier >limited/$strip.png
too_large="$strip: cannot write limited/$strip.png: File too large"
(ulimit -f 4 && complains "$too_large" render $strip --out limited) || exit 1
[[ $(<limited/$strip.png) == earlier && $(ls -A limited/common) == countDownCommon.png ]] ||
  fail "a picture too large for the limit leaves the folder as it was"

# A SIGHUP, SIGINT or SIGTERM that arrives while a picture's new file is written ends the tool as it ends a process,
# once the picture is whole: nothing is left beside it. One that the tool was started to ignore is ignored.
"$layoutview" render $strip --out whole >/dev/null || fail "render $strip"
# interrupted ENV_OPTION SIGNAL: draws the strip into interrupted/, sending SIGNAL while it writes the picture. The
# shell's own word on how the tool ended is kept out of the test's output.
interrupted() {
  { env "$1" LD_PRELOAD="$interrupting_write" INTERRUPT_WITH="$(kill -l "$2")" "$layoutview" render $strip \
    --out interrupted >out 2>err; } 2>/dev/null
}
mkdir -p interrupted/common
for signal in HUP INT TERM; do
  echo earlier >interrupted/$strip.png
  interrupted --default-signal=$signal $signal
  (($? == 128 + $(kill -l $signal))) || fail "SIG$signal ends the tool"
  [[ $(ls -A interrupted/common) == countDownCommon.png ]] || fail "SIG$signal leaves nothing beside the picture"
  echo earlier | cmp -s - interrupted/$strip.png || cmp -s {whole,interrupted}/$strip.png ||
    fail "SIG$signal leaves the old picture or the whole new one"
done
interrupted --ignore-signal=INT INT || fail "an ignored SIGINT is ignored"
cmp -s {whole,interrupted}/$strip.png || fail "an ignored SIGINT leaves the picture whole"

# A run that a signal ends has named, each on a line of its own, every picture that it left but the one that was being
# written. The signal comes at a picture far enough on that more than a buffer of lines was printed before it.
{ INTERRUPT_AT=150 INTERRUPT_WITH=$(kill -l TERM) LD_PRELOAD="$interrupting_write" "$layoutview" render --all \
  --out ended >ended.log 2>err; } 2>/dev/null
(($? == 128 + $(kill -l TERM))) || fail "SIGTERM ends render --all"
[[ $(find ended -type f | wc -l) == 150 ]] || fail "SIGTERM ends render --all at the picture that it came in"
[[ $(tail -c1 ended.log) == "" ]] && ! grep -vx 'wrote ended/[^/]*/[^/]*\.png' ended.log ||
  fail "SIGTERM cuts a line of render --all"
named=$(sed 's/^wrote //' ended.log | sort | comm -12 - <(find ended -type f | sort) | wc -l)
((named == $(wc -l <ended.log) && named >= 149)) || fail "SIGTERM leaves pictures unnamed: $named named"

# Nothing is printed while signals wait, so that a pipe that nobody reads cannot keep them waiting. This one is filled
# first, and the tool is sent SIGTERM once it has written a picture and waits to name it; a SIGKILL ends it if not.
exec 3> >(exec sleep 60 >/dev/null 2>&1)
reader=$!
timeout 0.5 cat /dev/zero >&3
"$layoutview" render --all --out unread >&3 2>/dev/null &
blocked=$!
exec 3>&-
for ((tries = 0; tries < 100; tries++)); do compgen -G 'unread/*/*.png' >/dev/null && break; sleep 0.1; done
sleep 0.2
kill -TERM $blocked
{ sleep 5 && kill -KILL $blocked; } >/dev/null 2>&1 &
watchdog=$!
wait $blocked
status=$?
kill $watchdog $reader
((status == 128 + $(kill -l TERM))) || fail "a full pipe keeps SIGTERM from ending the tool: status $status"

# The machine's font, if it is refused, is named by its path. This one is padded past the largest font there may be.
machine=$PWD/machine
mkdir -p machine/fonts
cp "$font" machine/fonts/padded.ttc
truncate -s 300M machine/fonts/padded.ttc
echo "<fontconfig><dir>$machine/fonts</dir><cachedir>$machine/cache</cachedir></fontconfig>" >machine/fonts.conf
# It is named once, before anything is made, for one layout or all, while a layout without text, or whose only text
# node is a button without a title, is drawn.
export FONTCONFIG_FILE=$machine/fonts.conf
for layouts in $strip --all; do
  complains "layoutview: $machine/fonts/padded.ttc: the file has 314572800 bytes" render $layouts --out machine-out
  [[ ! -e machine-out ]] || fail "a refused machine's font leaves nothing made for $layouts"
done
for layout in clothes/Layer11 bag/tips_btn; do
  succeeds "wrote machine-out/$layout.png" render $layout --out machine-out
done
unset FONTCONFIG_FILE
# So is one that Fontconfig has found whole, and that is then no font, or no file, behind the link that it is known by.
# The folder that Fontconfig looks in is left as it was, so that what it found is kept in its cache.
linked=$PWD/linked-machine
mkdir -p linked-machine/{fonts,behind}
cp "$font" linked-machine/behind/font.ttc
ln -s ../behind/font.ttc linked-machine/fonts/font.ttc
echo "<fontconfig><dir>$linked/fonts</dir><cachedir>$linked/cache</cachedir></fontconfig>" >linked-machine/fonts.conf
export FONTCONFIG_FILE=$linked/fonts.conf
succeeds wrote render $strip --out linked-out
truncate -s 0 linked-machine/behind/font.ttc
truncate -s 64K linked-machine/behind/font.ttc
complains "layoutview: $linked/fonts/font.ttc: truncated or malformed font" render $strip --out linked-out
rm linked-machine/behind/font.ttc
mkfifo linked-machine/behind/font.ttc
complains "layoutview: $linked/fonts/font.ttc: not a regular file" render $strip --out linked-out
unset FONTCONFIG_FILE
# One that Fontconfig offers, and that inks none of the characters drawn in it, is named by its path at the end, as a
# font of the resource folder is, and the pictures are written.
hollow=$PWD/hollow-machine
mkdir -p hollow-machine/fonts
hollowed hollow-machine/fonts/font.ttc
echo "<fontconfig><dir>$hollow/fonts</dir><cachedir>$hollow/cache</cachedir></fontconfig>" >hollow-machine/fonts.conf
export FONTCONFIG_FILE=$hollow/fonts.conf
drew_nothing="layoutview: $hollow/fonts/font.ttc: the font has no outlined glyph for any character drawn in it"
complains "$drew_nothing" render $strip --assets empty --out hollow-out
[[ $(tail -n1 err) == "$drew_nothing" && $(wc -l <err) -gt 1 ]] || fail "the machine's font is named last"
[[ -s hollow-out/$strip.png ]] || fail "a picture is written in spite of a machine's font that draws nothing"
succeeds "wrote hollow-out/clothes/Layer11.png" render clothes/Layer11 --out hollow-out
unset FONTCONFIG_FILE
# One whose glyphs are broken names, with each layout that it draws, the first character that it could not draw, and
# the picture is written.
mkdir -p broken-machine/fonts
broken broken-machine/fonts/font.ttc
echo "<fontconfig><dir>$PWD/broken-machine/fonts</dir><cachedir>$PWD/broken-machine/cache</cachedir></fontconfig>" \
  >broken-machine/fonts.conf
export FONTCONFIG_FILE=$PWD/broken-machine/fonts.conf
complains "layoutview: $strip: the font's glyph for U+0030 is broken, so the picture is incomplete" \
  render $strip --out broken-out
[[ -s broken-out/$strip.png ]] || fail "a broken glyph keeps the picture unwritten"
unset FONTCONFIG_FILE

# Where memory runs out before anything is drawn, here as the tool reads the machine's font, which it takes into memory
# whole, the tool says so in its own words. A tool built with an allocator of its own, as under AddressSanitizer,
# takes no other.
if [[ $(nm -D "$layoutview") != *__asan_init* ]]; then
  LD_PRELOAD=$failing_new FAIL_NEW_LARGER_THAN=1000000 "$layoutview" render $strip --out memory-out >out 2>err
  (($? == 1)) && [[ $(<err) == "layoutview: out of memory" && ! -e memory-out ]] || fail "render where memory runs out"
fi

# A link at a picture's name is replaced by the picture, and what it led to is left as it was.
echo outside >outside
mkdir -p linked/common
ln -s ../../outside linked/$strip.png
succeeds wrote render $strip --out linked
[[ $(<outside) == outside && ! -L linked/$strip.png && $(size_of linked/$strip.png) == "1136 640" ]] ||
  fail "a link at a picture's name is replaced"
[[ $(ls -A linked/common) == countDownCommon.png ]] || fail "only the picture is left in its folder"

# A layout larger than the largest picture is cut to it, and what reaches out is named.
complains '"Image_3" reaches beyond the largest picture' render CutePet/Bubble --size 4096x4096 --out large
[[ $(size_of large/CutePet/Bubble.png) == "4096 4096" ]] || fail "a picture too large is cut to the largest"

# A sheet far beyond any real one is refused without being read.
mkdir -p padded/vorpa_res/ui/common_
truncate -s 4G padded/vorpa_res/ui/common_/0.plist
complains "vorpa_res/ui/common_/0.plist: the file has 4294967296 bytes" render $strip --assets padded --out padded-out
[[ -s padded-out/$strip.png ]] || fail "a picture is written in spite of a sheet too large"

# A resource folder that holds all that the strip needs. A link from one place in it to another is followed.
mkdir -p game/vorpa_res/ui/common_
frame() { echo "<key>vorpa_res/ui/common_/$1</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>"; }
frames="$(frame black_alpha2.png.png)$(frame countdown_bg.png)"
echo "<plist><dict><key>frames</key><dict>$frames</dict></dict></plist>" >game/vorpa_res/ui/common_/0.plist
"$layoutview" render $strip --out game >/dev/null && mv game/$strip.png game/picture.png || fail "render $strip"
ln -s ../../../picture.png game/vorpa_res/ui/common_/0.png
cp "$font" game/font0.ttf
in_game=(render $strip --assets game --out game-out)
succeeds wrote "${in_game[@]}"
# Text in a font of the folder needs no font of the machine's.
FONTCONFIG_FILE=$machine/fonts.conf succeeds wrote "${in_game[@]}"

# A link that leads out of the folder is refused.
ln -sfn /etc/passwd game/vorpa_res/ui/common_/0.png
complains "vorpa_res/ui/common_/0.png: a link leads out of the resource folder" "${in_game[@]}"
ln -sfn ../../../picture.png game/vorpa_res/ui/common_/0.png

# A font that can draw none of the text is named. Cut to its first three glyphs, this one maps only the null character.
with_glyphs 0 game/font0.ttf
complains "font0.ttf: the font has no glyph for any character" "${in_game[@]}"
with_glyphs 3 game/font0.ttf
complains "font0.ttf: the font has no outlined glyph for any character drawn in it" "${in_game[@]}"

# Every problem that one layout meets is named, however many.
for path in vorpa_res/ui/{CutePet,common_2,common_}/0.plist async_ui/CutePet/pet_bg.png vorpa_res/icon/skill/399999.png; do
  complains "layoutview: $path: " render CutePet/PetDataPanel --assets empty --out partial
done

# A name from the folder, a layout or the command line is printed with its control characters, the characters that
# make a terminal show other text, and the bytes that are not UTF-8, shown as escapes. The output of these cases is all
# printable ASCII.
mkdir -p hostile/vorpa_res/ui/common_
texture=$'\e[31mred\a\b\xff.png'
metadata="<key>metadata</key><dict><key>textureFileName</key><string>$texture</string></dict>"
echo "<plist><dict><key>frames</key><dict>$frames</dict>$metadata</dict></plist>" >hostile/vorpa_res/ui/common_/0.plist
complains 'vorpa_res/ui/common_/\x1b[31mred\x07\x08\xff.png: ' render $strip --assets hostile --out hostile-out
printable err
complains 'lyo/common/\x1b[31m\\' dump $'common/\e[31m\\'
printable err
complains '"\x1b[31m" is not expected' render $strip $'\e[31m'
printable err
complains 'lyo/common/\u202eesrever\u2069\U000e0001' dump $'common/\xe2\x80\xaeesrever\xe2\x81\xa9\xf3\xa0\x80\x81'
printable err
succeeds 'wrote shots\x1b/' render $strip --out $'shots\e'
printable out
