#!/usr/bin/env bash
# Installs the build into a staging folder under the strictest umask and checks what a lab PC
# gets: every file is in the install manifest (so an uninstall driven by it leaves nothing
# behind, the command included), the command runs the installed program, and everything can be
# read, and the folders entered, by every user.
#
# usage: install_test.sh BUILD_DIR BIN_DIR PROGRAM_DIR, the last two relative to the prefix.
set -euo pipefail
build_dir=$1
bin_dir=$2
program_dir=$3
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
prefix=/usr/local

# Naming the one component everything belongs to writes a manifest of its own, so the build's
# install_manifest.txt, which an uninstall relies on, is left alone.
component=Unspecified
(umask 077 && DESTDIR="$stage" cmake --install "$build_dir" --prefix "$prefix" \
  --component "$component" >/dev/null)
manifest="$build_dir/install_manifest_$component.txt"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

command="$prefix/$bin_dir/multimeter-trainer"
program="$prefix/$program_dir/trainer"
grep -qx "$command" "$manifest" || fail "the manifest does not record $command"
[ "$(readlink -f "$stage$command")" = "$(readlink -f "$stage$program")" ] ||
  fail "$command does not lead to the installed program"
[ -x "$stage$program" ] || fail "the program is not installed"
[ -f "$stage$prefix/$program_dir/data/jpg/klemmi/1-2.jpg" ] || fail "no data folder"

# Everything installed is in the manifest, and everything in the manifest is installed.
while IFS= read -r path; do
  [ -e "$stage$path" ] || [ -L "$stage$path" ] || fail "listed but not installed: $path"
done <"$manifest"
while IFS= read -r path; do
  grep -qxF "${path#"$stage"}" "$manifest" || fail "installed but not listed: ${path#"$stage"}"
done < <(find "$stage" \( -type f -o -type l \))

# Readable by others; folders and the program also enterable or runnable by them.
while IFS= read -r path; do
  mode=$(stat -c '%a' "$path")
  others=$((8#$mode & 7))
  if [ -d "$path" ] || [ -x "$path" ]; then
    [ $((others & 5)) -eq 5 ] || fail "others cannot enter or run ${path#"$stage"} (mode $mode)"
  else
    [ $((others & 4)) -eq 4 ] || fail "others cannot read ${path#"$stage"} (mode $mode)"
  fi
done < <(find "$stage" -mindepth 1 ! -type l)

# An uninstall driven by the manifest leaves only folders behind.
xargs -d '\n' -I{} rm -f "$stage{}" <"$manifest"
left=$(find "$stage" ! -type d)
[ -z "$left" ] || fail "left after removing the manifest's files: $left"

[ $failed -eq 0 ] && echo "install: $(wc -l <"$manifest") files, all listed and readable by all"
exit $failed
