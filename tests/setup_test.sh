#!/usr/bin/env bash
# The set-up that ./run, ./check and .ci/run share, as an ordinary user meets it on a machine without sudo, or with one
# that refuses the user: a missing package is named, with the command that installs it, and the set-up fails.
set -uo pipefail
setup=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit
chmod 755 "$scratch"
mkdir scripts bin
cp "$setup" scripts/setup.sh

fail() {
  echo "FAILED: $*"
  cat err
  exit 1
}

# A PATH with every command of the machine's but sudo.
IFS=: read -ra folders <<<"$PATH"
for folder in "${folders[@]}"; do
  for command in "$folder"/*; do
    name=${command##*/}
    [[ -x $command && ! -e bin/$name && $name != sudo ]] && ln -s "$command" bin/
  done
done

as_user() {
  if ((EUID == 0)); then
    setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
  else
    "$@"
  fi
}

# install_missing_as_user PATH: the set-up, with PATH, asked for two packages that are missing with bash between them.
missing=(lyo-no-such-package lyo-no-other-package)
install_missing_as_user() {
  as_user env PATH="$1" bash -c 'set -e; source scripts/setup.sh; install_missing "$0" bash "$1"; echo installed' \
    "${missing[@]}" >out 2>err
  status=$?
  ((status == 1)) || fail "status $status, not 1"
  [[ ! -s out ]] || fail "went on: $(cat out)"
  grep -qF "apt-get update && apt-get install ${missing[*]}" err || fail "the command that installs them is not given"
  ! grep -qF "bash" err || fail "names a package that is installed"
}

install_missing_as_user "$scratch/bin"
[[ $(wc -l <err) == 1 ]] || fail "not one message"
grep -qF "missing: ${missing[*]}." err || fail "the missing packages are not named"

# A sudo that this user may not use: after what it says, the packages and the command are named all the same.
mkdir refusing
printf '#!/bin/sh\necho "sudo: a password is required" >&2\nexit 1\n' >refusing/sudo
chmod 755 refusing refusing/sudo
install_missing_as_user "$scratch/refusing:$scratch/bin"
grep -qF "could not be installed: ${missing[*]};" err || fail "the refused install is not named as such"

echo "All passed"
