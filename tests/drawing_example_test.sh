#!/usr/bin/env bash
# The drawing example as its user meets it: the picture that it writes, and its status and message when the picture
# cannot be written.
set -uo pipefail
draw=$1
png_pixels=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit

fail() {
  echo "FAILED: $*"
  cat err
  exit 1
}

"$draw" countdown.png >out 2>err || fail "status $?"
[[ $(cat out) == "wrote the countdown strip, 1136 x 640 pixels" ]] || fail "printed: $(cat out)"

# The ground is grey to the picture's edges and close around the strip, which hangs from the top centre, some 200 x 50
# pixels, and covers most of the ground there.
ground="156 159 164 255"
for point in "0 0" "1135 0" "0 639" "1135 639" "568 320" "460 0" "680 0" "568 60"; do
  # shellcheck disable=SC2086 # the point is two arguments
  pixel=$("$png_pixels" countdown.png $point 2>err) || fail "cannot read the picture at $point"
  [[ $pixel == "$ground" ]] || fail "at $point the ground is $pixel, not $ground"
done
covered=$("$png_pixels" countdown.png 468 0 200 50 | grep -cvxF "$ground")
((covered > 200 * 50 / 2)) || fail "the strip covers only $covered of its 10000 pixels"

# cant_write FILE REASON: FILE cannot be written, and is named with the reason; the status is 1, and nothing is left
# beside the picture's name.
cant_write() {
  local file=$1 reason=$2 before
  before=$(ls -A "$(dirname "$file")" 2>/dev/null)
  "$draw" "$file" >out 2>err
  local status=$?
  ((status == 1)) || fail "$file: status $status, not 1"
  [[ ! -s out ]] || fail "$file: reported as written: $(cat out)"
  [[ $(cat err) == "cannot write $file: $reason" ]] || fail "$file: not named with the reason $reason"
  [[ $(ls -A "$(dirname "$file")" 2>/dev/null) == "$before" ]] || fail "$file: left $(ls -A "$(dirname "$file")")"
}

mkdir -p a_folder/inside
cant_write a_folder "Is a directory"
[[ -d a_folder/inside ]] || fail "the folder at the name is not left as it was"
cant_write missing/countdown.png "No such file or directory"

# Under a limit on the size of files that the picture is past, the write fails instead of the process being ended.
mkdir limited
(
  ulimit -f 1
  cant_write limited/countdown.png "File too large"
) || exit

echo "All passed"
