#!/bin/sh
# Runs the desktop program's action benchmark on the maximal area built at
# an earlier revision and at this tree, and prints the two side by side.
#
#   bench/compare-gui.sh REV [REPEATS]
#
# The earlier revision is checked out in a temporary git worktree and built
# there (ccache keeps that cheap); this tree's benchmark source is compiled
# against it, so both runs measure the same actions. Figures are CPU
# milliseconds (the process's CPU clock) and MiB of resident memory.
set -eu

rev=${1:?usage: bench/compare-gui.sh REV [REPEATS]}
repeats=${2:-3}
root=$(git rev-parse --show-toplevel)
build=${BUILD:-$root/build}
target=bramblegate-bench-gui-actions
# The earlier tree lies in the build folder with its own build folder at
# the same depth as this one's, so that ccache (with a base_dir) finds the
# objects both trees share.
mkdir -p "$build"
tmp=$(mktemp -d "$build/compare-gui.XXXXXX")
cleanup() {
  git -C "$root" worktree remove --force "$tmp/tree" >/dev/null 2>&1 || true
  rm -rf "$tmp"
}
trap cleanup EXIT INT TERM

export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

git -C "$root" worktree add --detach --quiet "$tmp/tree" "$rev"
# This tree's benchmark, added to the earlier tree's build as a target.
mkdir -p "$tmp/tree/bench/gui"
cp "$root/bench/gui/bench_gui_actions.cpp" "$root/bench/gui/actions.cmake" "$tmp/tree/bench/gui/"
if ! grep -q 'gui/actions.cmake' "$tmp/tree/bench/CMakeLists.txt"; then
  printf '\nif(BRG_GUI AND TARGET brg_app)\n  include(gui/actions.cmake)\nendif()\n' >>"$tmp/tree/bench/CMakeLists.txt"
fi

echo "building $target at $rev ..." >&2
cmake -S "$tmp/tree" -B "$tmp/tree/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$tmp/tree/build" --target "$target" >/dev/null
echo "building $target here ..." >&2
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target "$target" >/dev/null

echo "running at $rev ..." >&2
"$tmp/tree/build/bench/$target" "$repeats" >"$tmp/before.txt"
echo "running here ..." >&2
"$build/bench/$target" "$repeats" >"$tmp/after.txt"

# Rows are matched by their name (the first 52 columns); a CPU row shows
# its median, a memory row its MiB.
awk -v rev="$rev" '
  FNR == 1 { file++ }
  /^#/ { if (file == 1) header[++headers] = $0; next }
  {
    name = substr($0, 1, 52); sub(/[ ]+$/, "", name)
    if (!(name in seen)) { seen[name] = 1; order[++rows] = name }
    value[file, name] = ($0 ~ /^RSS /) ? $(NF - 1) : $(NF - 2)
  }
  END {
    for (i = 1; i <= headers; i++) print header[i]
    printf "%-52s %14s %10s\n", "", "before " substr(rev, 1, 8), "after"
    for (i = 1; i <= rows; i++) {
      name = order[i]
      printf "%-52s %14s %10s\n", name, ((1, name) in value) ? value[1, name] : "-", ((2, name) in value) ? value[2, name] : "-"
    }
  }' "$tmp/before.txt" "$tmp/after.txt"
echo
echo "CPU rows: median ms over the runs; RSS rows: MiB." >&2
