#!/bin/sh
# Installs the Debian packages named in debian-packages.txt that are missing.
# As root (or with password-less sudo) it installs them; otherwise it prints
# the one command to run and fails.
set -eu
here=$(dirname "$0")
list=$(grep -v '^#' "$here/debian-packages.txt" | grep -v "^$" | tr '\n' ' ')
for extra in "$@"; do list="$list $extra"; done
missing=""
for pkg in $list; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    case "$status" in
        *"install ok installed"*) ;;
        *) missing="$missing $pkg" ;;
    esac
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ]; then
    sudo=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo="sudo"
else
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y$missing" >&2
    exit 1
fi
echo "Installing:$missing"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends$missing
