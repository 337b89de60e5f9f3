#!/bin/sh
# Installs the build into a temporary DESTDIR and checks the tree as a
# desktop would read it: the desktop entry, the metainfo, the file type, the
# icons and the manual pages, and that the editor answers --help and
# --version on a terminal without a display.
# Usage: check_install.sh CMAKE BUILD_DIR VERSION. Exit 77: a tool is missing.
set -eu
cmake=$1
build=$2
version=$3
here=${0%/*}

need() {
    command -v "$1" >/dev/null 2>&1 && return 0
    echo "SKIP: $1 is missing (Debian package $2)"
    exit 77
}
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need xmllint libxml2-utils
need man man-db

fail() {
    echo "FAIL: $*"
    exit 1
}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage "$cmake" --install "$build" --prefix /usr >"$stage/install.log" 2>&1 ||
    { cat "$stage/install.log"; fail "cmake --install"; }
root=$stage/usr
app=org.bramblegate.Bramblegate

grep -v '^#' "$here/expected_files.txt" | while read -r path; do
    [ -s "$root/$path" ] || fail "not installed: $path"
done
for program in bramblegate bramblegate-cli; do
    [ -x "$root/bin/$program" ] || fail "$program is not executable"
done

# Each PNG is a PNG of the size its folder names (width and height are the
# big-endian words at bytes 16 and 20).
for png in "$root"/share/icons/hicolor/*x*/apps/$app.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    magic=$(od -An -tx1 -N4 "$png" | tr -d ' \n')
    [ "$magic" = 89504e47 ] || fail "$png is not a PNG"
    width=$(od -An -tu1 -j16 -N4 "$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    height=$(od -An -tu1 -j20 -N4 "$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    [ "${width}x${height}" = "$size" ] || fail "$png is ${width}x${height}"
done
xmllint --noout "$root/share/icons/hicolor/scalable/apps/$app.svg" || fail "the SVG icon is not well-formed"

desktop=$root/share/applications/$app.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx 'Exec=bramblegate %F' "$desktop" || fail "the desktop entry does not open several files"
grep -qx "Icon=$app" "$desktop" || fail "the desktop entry names another icon"

metainfo=$root/share/metainfo/$app.metainfo.xml
out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo does not name version $version"

grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "the metainfo names no MIT licence"

# Debian's machine-readable copyright file: its header, the MIT licence and
# the licence text as the source tree holds it.
copyright=$root/share/doc/bramblegate/copyright
head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
    fail "the copyright file is not in the machine-readable format"
grep -qx 'License: MIT' "$copyright" || fail "the copyright file names no MIT licence"
grep -qx 'Copyright: 2026 The BRAMBLEGATE developers' "$copyright" || fail "the copyright file names no holder"
grep -qx ' Copyright (c) 2026 The BRAMBLEGATE developers' "$copyright" || fail "the copyright file lacks the licence text"
# Two paragraph breaks; an empty line inside the licence text would end it.
[ "$(grep -c '^$' "$copyright")" = 2 ] || fail "the copyright file's paragraphs are broken"
grep -q 'Copyright (c) 2026 The BRAMBLEGATE developers' "$here/../../LICENSE" || fail "LICENSE names another holder"

mime=$root/share/mime/packages/bramblegate.xml
xmllint --noout "$mime" || fail "xmllint: the file type is not well-formed"
xpath() { xmllint --xpath "$1" "$mime"; }
type=$(xpath "string(//*[local-name()='mime-type']/@type)")
[ "$type" = text/x-mud-area ] || fail "file type $type"
[ "$(xpath "string(//*[local-name()='glob']/@pattern)")" = '*.are' ] || fail "no *.are glob"
[ "$(xpath "string(//*[local-name()='match']/@value)")" = '#AREA' ] || fail "no #AREA magic"
[ "$(xpath "string(//*[local-name()='match']/@offset)")" = 0 ] || fail "the magic is not at the start"
grep -qx "MimeType=$type;" "$desktop" || fail "the desktop entry does not open $type"
# The shared-mime-info compiler takes the package, and files are then known
# by name and by content.
if command -v update-mime-database >/dev/null 2>&1; then
    cp -r "$root/share/mime" "$stage/mime"
    # It notes on stderr that the folder is not searched by the desktop.
    update-mime-database "$stage/mime" >/dev/null 2>&1 || fail "update-mime-database"
    grep -q "text/x-mud-area:\*\.are" "$stage/mime/globs2" || fail "no glob in the compiled database"
    grep -q "text/x-mud-area" "$stage/mime/types" || fail "no type in the compiled database"
fi

for page in bramblegate bramblegate-cli; do
    file=$root/share/man/man1/$page.1
    out=$(MANWIDTH=80 man --warnings -l "$file" 2>&1 >"$stage/$page.txt") || fail "man $page: $out"
    [ -z "$out" ] || fail "man --warnings $page: $out"
    grep -q "$version" "$stage/$page.txt" || fail "man $page does not name version $version"
    grep -q "^NAME" "$stage/$page.txt" || fail "man $page has no NAME section"
done

# No display at all: --help and --version still answer.
editor=$root/bin/bramblegate
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$editor" --version 2>&1) || fail "--version: $out"
echo "$out" | grep -q "$version" || fail "--version says: $out"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$editor" --help 2>&1) || fail "--help: $out"
echo "$out" | grep -q -- "--format" || fail "--help says: $out"
echo "$out" | grep -q "files" || fail "--help names no files: $out"
out=$("$root/bin/bramblegate-cli" --version 2>&1) || fail "bramblegate-cli --version: $out"
echo "$out" | grep -q "$version" || fail "bramblegate-cli --version says: $out"

echo "install tree: all checks passed"
