#!/usr/bin/env bash
# Installs the Debian package into a clean, minimal Debian 12 (a debootstrap chroot),
# asks the installed program for --help and --version with no display, starts it the
# way its desktop entry says (working directory and command line from the installed
# entry), writes a few strokes on it with real input events, saves the new document
# with Save (which must land in the user's Documents folder, not the read-only working
# directory) and saves a screenshot. The program inside the chroot draws on a private
# X server of the host, reached through the bind-mounted X socket.
#   packaging/check-in-chroot.sh DEB [CHROOT_DIR] [SCREENSHOT.png]
# Needs root. Takes a few minutes the first time (debootstrap); a chroot left by an
# earlier run is copied afresh from its pristine base, so every check starts clean.
set -euo pipefail
cd "$(dirname "$0")/.."
deb="$(realpath "$1")"
base="${2:-/tmp/vell-chroot}"
shot="${3:-build/chroot-check.png}"
# The Debian mirror apt on this machine already uses (the first "…/debian" address).
host_mirror() {
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
    grep -oE 'https?://[^ ]*/debian/?( |$)' | head -n1 | tr -d ' ' || true
}
mirror="$(host_mirror)"
mirror="${mirror:-http://deb.debian.org/debian}"

if [[ ! -x "$base/pristine/bin/sh" ]]; then
  echo "== debootstrap: a minimal Debian 12 from $mirror"
  debootstrap --variant=minbase bookworm "$base/pristine" "$mirror"
fi
root="$base/root"
rm -rf "$root"
cp -a "$base/pristine" "$root"

mounts=()
bind() {
  mkdir -p "$root$1"
  mount --bind "$1" "$root$1"
  mounts=("$root$1" "${mounts[@]}")
}
cleanup() {
  local m
  for m in "${mounts[@]}"; do umount "$m" 2>/dev/null || true; done
  [[ -n "${VELL_XVFB_PID:-}" ]] && kill "$VELL_XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT
bind /proc
bind /dev
bind /tmp/.X11-unix
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"

echo "== apt install ./$(basename "$deb") in the clean system"
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get update -q
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "/tmp/$(basename "$deb")"
chroot "$root" dpkg -L vell

echo "== --help and --version with no display"
chroot "$root" env -i PATH=/usr/bin:/bin vell --version
chroot "$root" env -i PATH=/usr/bin:/bin vell --help | head -n1

# The desktop entry's working directory and command (the file-name field dropped).
entry="$(ls "$root"/usr/share/applications/*.desktop)"
workdir="$(sed -n 's/^Path=//p' "$entry")"
command="$(sed -n 's/^Exec=//p' "$entry" | sed 's/ %[fFuU]//')"
echo "== starting '$command' in '$workdir', as the desktop entry does"
launcher="$(mktemp)"
cat > "$launcher" <<LAUNCH
#!/usr/bin/env bash
exec chroot "$root" env -i DISPLAY="\$DISPLAY" LIBGL_ALWAYS_SOFTWARE=1 HOME=/root LANG=C.UTF-8 \
  PATH=/usr/local/bin:/usr/bin:/bin \
  XDG_CONFIG_HOME=/tmp/vell-config /bin/sh -c 'cd "$workdir" && exec $command'
LAUNCH
chmod +x "$launcher"

source scripts/lib/xvfb.sh
start_xvfb --force
trap cleanup EXIT
mkdir -p "$(dirname "$shot")" "$root/root/Documents"
# After the strokes: Save on the new document, and Enter in its dialog.
scene="$(mktemp)"
cat > "$scene" <<'SCENE'
stroke 2 260 290 300 330 360 350 430 345 480 330
xdotool key --window "$win" 1
stroke 3 300 450 340 500 420 520 480 500
# Through the File menu's mnemonics (Alt+F, S), sent again when a key got lost while
# the window was still taking the focus.
dialog=""
for _ in 1 2 3; do
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  xdotool key alt+f
  sleep 0.5
  xdotool key s
  for _ in $(seq 1 30); do
    dialog="$(xdotool search --all --onlyvisible --name '另存为' 2>/dev/null | head -n1 || true)"
    [[ -n "$dialog" ]] && break 2
    sleep 0.1
  done
done
[[ -n "$dialog" ]] || { echo "the save dialog did not appear" >&2; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key Return
sleep 1
SCENE
bash scripts/lib/demo-stroke.sh "$launcher" "$shot" "$scene"
rm -f "$launcher" "$scene"
saved="$root/root/Documents/标题"
[[ -f "$saved" && ! -s "$saved" ]] || { echo "FAIL: Save of a new document did not write $saved" >&2; exit 1; }
echo "Save of a new document wrote /root/Documents/标题 (empty, as designed)"
echo "Screenshot of the installed program: $(realpath "$shot")"
