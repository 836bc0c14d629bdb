#!/usr/bin/env bash
# The program of a hardened build (VELL_HARDEN, on in the release preset) carries the
# marks of each protection in its ELF headers and symbols: a position-independent
# executable, full RELRO (a read-only relocation segment and immediate binding), the
# stack protector's failure hook and fortified library calls.
#   check_hardening.sh PROGRAM
set -euo pipefail
program="$1"
fail() {
  echo "FAIL: $program: $*" >&2
  exit 1
}
headers="$(readelf -hlW "$program")"
dynamic="$(readelf -dW "$program")"
symbols="$(nm -D "$program")"
grep -q 'Type: *DYN' <<<"$headers" || fail "not a position-independent executable"
grep -q 'GNU_RELRO' <<<"$headers" || fail "no read-only relocations (RELRO)"
grep -Eq 'FLAGS_1\).*\bNOW\b|\(FLAGS\).*BIND_NOW' <<<"$dynamic" || fail "no immediate binding (BIND_NOW)"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "no stack protector"
grep -Eq '__[a-z_]+_chk@' <<<"$symbols" || fail "no fortified functions (_FORTIFY_SOURCE)"
echo "ok"
