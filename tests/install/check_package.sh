#!/bin/sh
# Builds the Debian package with CPack, lists its contents and checks that
# every package it depends on exists. Installing it stays a manual step.
# Usage: check_package.sh CPACK BUILD_DIR VERSION. Exit 77: a tool is missing.
set -eu
cpack=$1
build=$2
version=$3
here=${0%/*}

for tool in dpkg-deb dpkg-query; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is missing (Debian package dpkg)"; exit 77; }
done
fail() {
    echo "FAIL: $*"
    exit 1
}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; fail "cpack"; }
set -- "$out"/bramblegate_*.deb
[ -f "$1" ] || { cat "$out/cpack.log"; fail "no package made"; }
deb=$1
case $(basename "$deb") in
    bramblegate_${version}_*.deb) ;;
    *) fail "package name $(basename "$deb")" ;;
esac

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./||' >"$out/contents"
grep -v '^#' "$here/expected_files.txt" | while read -r path; do
    grep -qx "usr/$path" "$out/contents" || fail "not in the package: usr/$path"
done
if grep -v '^usr/' "$out/contents" | grep -q .; then fail "files outside /usr: $(grep -v '^usr/' "$out/contents")"; fi

[ "$(dpkg-deb -f "$deb" Package)" = bramblegate ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libqt6svg6 qt6-qpa-plugins libstdc++6 libc6; do
    echo "$depends" | tr ',|' '\n\n' | sed 's/(.*//; s/ //g' | grep -qx "$needed" || fail "does not depend on $needed: $depends"
done
# Every package named (each choice of an alternative) exists in Debian: it
# is installed here, or the package lists know it.
echo "$depends" | tr ',|' '\n\n' | sed 's/(.*//; s/ //g' | grep . | while read -r name; do
    dpkg-query -W "$name" >/dev/null 2>&1 || apt-cache show "$name" >/dev/null 2>&1 ||
        fail "no Debian package $name"
done

echo "package $(basename "$deb"): all checks passed"
echo "Depends: $depends"
