#!/usr/bin/env bash
# --help and --version of the real program, with no display and no Qt platform named:
# each prints its answer on standard output, nothing on standard error, and exits 0.
# Any attempt to start the window here would fail (no X server can be reached).
#   standard_options.sh <vell executable> <expected version>
set -euo pipefail
VELL="$1"
VERSION="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

run_without_display() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$WORK/config" \
    timeout 10 "$VELL" "$@" >"$WORK/out" 2>"$WORK/err" || status=$?
  [[ "$status" == 0 ]] || fail "vell $* exited with $status; stderr: $(cat "$WORK/err")"
  [[ ! -s "$WORK/err" ]] || fail "vell $* wrote to stderr: $(cat "$WORK/err")"
  [[ ! -e "$WORK/config" ]] || fail "vell $* touched the settings folder"
}

run_without_display --version
[[ "$(cat "$WORK/out")" == "vell $VERSION" ]] || fail "--version printed: $(cat "$WORK/out")"

run_without_display --help
[[ "$(head -n1 "$WORK/out")" == "Usage: vell [FILE]" ]] || fail "--help printed: $(head -n3 "$WORK/out")"
grep -q -- '--version' "$WORK/out" || fail "--help does not mention --version"

# After a file argument too: the answer comes before the file would be opened.
run_without_display "$WORK/missing.txt" --help
[[ "$(head -n1 "$WORK/out")" == "Usage: vell [FILE]" ]] || fail "a file then --help printed: $(head -n1 "$WORK/out")"
echo "ok"
