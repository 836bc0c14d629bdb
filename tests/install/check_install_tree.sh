#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks every file a user or a desktop
# relies on: that it is there, what it says, and that the desktop's own validators
# accept it.
#   check_install_tree.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build="$1"
source="$2"
version="$3"
prefix="$(mktemp -d)/prefix with space"
trap 'rm -rf "$(dirname "$prefix")"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
need() { [[ -f "$prefix/$1" ]] || fail "not installed: $1"; }

cmake --install "$build" --prefix "$prefix" >/dev/null

# The program, and the sprite it reads from its working directory.
[[ -x "$prefix/bin/vell" ]] || fail "no executable bin/vell"
need share/vell/Data/Particle.bmp
cmp -s "$prefix/share/vell/Data/Particle.bmp" "$source/Data/Particle.bmp" || fail "the sprite differs"
[[ ! -e "$prefix/share/vell/README.md" ]] || fail "the developer README is installed"

# Desktop entry and metainfo: the same id, each valid.
entries=("$prefix"/share/applications/*.desktop)
[[ ${#entries[@]} == 1 && -f "${entries[0]}" ]] || fail "expected one desktop entry, found: ${entries[*]}"
entry="${entries[0]}"
id="$(basename "$entry" .desktop)"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[[ -f "$metainfo" ]] || fail "no metainfo named after the desktop entry: $id.metainfo.xml"
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo names no release $version"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
appstreamcli validate --no-net "$metainfo" >/dev/null || {
  appstreamcli validate --no-net "$metainfo" >&2 || true
  fail "appstreamcli rejects the metainfo"
}
# Outside the standard program folders the entry names the program by its full path,
# quoted (the prefix holds a space); its working directory is where the sprite is.
grep -qxF "Exec=\"$prefix/bin/vell\" %f" "$entry" || fail "Exec line: $(grep '^Exec=' "$entry")"
grep -qxF "Path=$prefix/share/vell" "$entry" || fail "Path line: $(grep '^Path=' "$entry")"
grep -q '^Keywords=.*;' "$entry" || fail "no Keywords"

# Icons: each size at its size, the scalable one, and the scalable icon's picture is the
# 64-pixel icon 128's (compared at 64 pixels; only antialiasing may differ).
for size in 16 22 24 32 48 64 128 256; do
  png="share/icons/hicolor/${size}x${size}/apps/vell.png"
  need "$png"
  [[ "$(identify -format '%wx%h' "$prefix/$png")" == "${size}x${size}" ]] || fail "$png is not ${size}x${size}"
done
need share/icons/hicolor/scalable/apps/vell.svg
rendered="$(dirname "$prefix")/svg-64.png"
rsvg-convert --width=64 --height=64 --format=png --output "$rendered" "$prefix/share/icons/hicolor/scalable/apps/vell.svg"
# (compare exits 1 when the pictures differ at all; the figure is what counts)
difference="$( (compare -metric RMSE "$rendered" "$prefix/share/icons/hicolor/64x64/apps/vell.png" null: 2>&1 || true) |
  sed -E 's/.*\(([0-9.e-]+)\).*/\1/')"
# Antialiasing alone measures 0.031; the SVG without the small ink drop measures 0.057.
awk -v d="$difference" 'BEGIN { exit !(d < 0.045) }' ||
  fail "the SVG icon does not look like icon 128 (normalised RMSE $difference)"

# The manual page: compressed with the best compression and no timestamp, and the page
# of the repository.
man="$prefix/share/man/man1/vell.1.gz"
need share/man/man1/vell.1.gz
gzip -t "$man" || fail "vell.1.gz is not gzip"
[[ "$(od -An -tx1 -j4 -N4 "$man" | tr -d ' ')" == "00000000" ]] || fail "vell.1.gz carries a timestamp"
[[ "$(od -An -tx1 -j8 -N1 "$man" | tr -d ' ')" == "02" ]] || fail "vell.1.gz is not compressed with -9"
cmp -s <(gzip -dc "$man") "$source/docs/vell.1" || fail "vell.1.gz is not docs/vell.1"

# The user guide, not the developer README.
need share/doc/vell/user-guide.md
need share/doc/vell/screenshot.png
grep -q '^# Vell user guide' "$prefix/share/doc/vell/user-guide.md" || fail "the guide is not the user guide"
echo "ok"
