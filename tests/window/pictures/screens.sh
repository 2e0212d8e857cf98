#!/bin/sh
# Pictures of every interface screen (screens/*.scn) at the given window
# sizes, for a tester to look at:
#   DISPLAY=:1 LIBGL_ALWAYS_SOFTWARE=1 tests/window/pictures/screens.sh EXE OUTDIR 2400x1080 2048x1536
# Each script plays in the window with fresh saved keys, JOBS (default 2) at
# a time; QUALITY (default high) is the picture's quality. OUTDIR gets
# NAME-SIZE.png for each, and NAME-SIZE.log for each script that failed.
set -u
[ $# -ge 3 ] || { echo "usage: $0 EXE OUTDIR SIZE..." >&2; exit 2; }
exe=$1 out=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
for size in "$@"; do
    for script in "$here"/screens/*.scn; do echo "$size $script"; done
done | xargs -P "${JOBS:-2}" -L 1 sh -c '
    exe=$0 out=$1 quality=$2 size=$3 script=$4
    name=$(basename "$script" .scn)
    data=$(mktemp -d)
    if "$exe" --data-dir "$data" --size "$size" --quality "$quality" --script "$script" \
            --screenshot "$out/$name-$size.png" >"$out/$name-$size.log" 2>&1; then
        rm -f "$out/$name-$size.log"
    else
        echo "$name at $size failed: $out/$name-$size.log" >&2
    fi
    rm -rf "$data"
' "$exe" "$out" "${QUALITY:-high}"
! ls "$out"/*.log >/dev/null 2>&1
