#!/usr/bin/env bash
# The set-up that ./run, ./check and .ci/run share, as an ordinary user meets it on a machine without sudo: a missing
# package is named, with the command that installs it, in one message, and the set-up fails.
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

missing=lyo-no-such-package
as_user env PATH="$scratch/bin" bash -c 'set -e; source scripts/setup.sh; install_missing bash "$0"; echo installed' \
  "$missing" >out 2>err
status=$?
((status == 1)) || fail "status $status, not 1"
[[ ! -s out ]] || fail "went on: $(cat out)"
[[ $(wc -l <err) == 1 ]] || fail "not one message"
grep -qF "missing: $missing." err || fail "the missing package is not named"
grep -qF "apt-get install $missing" err || fail "the command that installs it is not given"
! grep -qF "bash" err || fail "names a package that is installed"

echo "All passed"
