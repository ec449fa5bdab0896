#!/usr/bin/env bash
# Installs a build into a scratch folder, as a package would under /usr, and
# checks what landed there: every program has its manual page and the pages
# read without warnings; with the window, the desktop entry, the metadata and
# the icons are present and clean under the desktop's own validators.
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

DESTDIR=$scratch cmake --install "$build" --prefix /usr > /dev/null
root=$scratch/usr
# Programs go to bin/, or to games/ in a build for the Debian package.
bin=$root/bin
[ -d "$root/games" ] && bin=$root/games

[ -x "$bin/velmoran-sim" ] || fail "no $(basename "$bin")/velmoran-sim"
for f in copyright changelog.gz; do
  [ -s "$root/share/doc/velmoran/$f" ] || fail "no share/doc/velmoran/$f"
done
gzip -t "$root/share/doc/velmoran/changelog.gz" || fail "changelog.gz is not gzip"

for program in "$bin"/*; do
  name=$(basename "$program")
  page=$root/share/man/man6/$name.6.gz
  [ -s "$page" ] || fail "$name has no manual page"
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 > /dev/null)
  [ -z "$warnings" ] || fail "$name.6: $warnings"
done

if [ -x "$bin/velmoran" ]; then
  id=io.github.velmoran.Velmoran
  desktop=$root/share/applications/$id.desktop
  metainfo=$root/share/metainfo/$id.metainfo.xml
  [ -s "$desktop" ] || fail "no desktop entry"
  [ -s "$metainfo" ] || fail "no metainfo"
  desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
  appstreamcli validate --no-net "$metainfo" > "$scratch/as.log" 2>&1 || { cat "$scratch/as.log" >&2; fail "appstreamcli validate"; }
  appstreamcli validate-tree --no-net "$scratch" > "$scratch/as.log" 2>&1 || { cat "$scratch/as.log" >&2; fail "appstreamcli validate-tree"; }
  # The entry starts the installed program in the user's data folder, with
  # the installed icon.
  exec_line=$(grep '^Exec=' "$desktop")
  [ "$exec_line" = "Exec=velmoran --user-data-dir" ] || fail "unexpected $exec_line"
  grep -qx "Icon=$id" "$desktop" || fail "the entry does not name the icon $id"
  [ -s "$root/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
  for size in 16 22 24 32 48 64 128 256; do
    png=$root/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -s "$png" ] || fail "no ${size}x${size} icon"
    # Width and height are the two big-endian words after the PNG signature
    # and the IHDR header.
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "${size}x${size} icon is ${w}x${h}"
  done
fi
echo "check_install: $(find "$root" -type f | wc -l) files checked"
