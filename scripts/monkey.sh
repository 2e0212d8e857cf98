#!/usr/bin/env bash
# The dice-driven monkey under AddressSanitizer and UndefinedBehaviorSanitizer
# (docs/monkey.md): builds the sanitize preset, then plays SECONDS of random
# input for each roll (a roll from the clock when none is given). A sanitizer
# report, an "Error in" line or any other failure stops it with the roll, the
# place and the monkey's latest acts, and the exit code is not 0.
#   scripts/monkey.sh SECONDS [ROLL...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/monkey.sh SECONDS [ROLL...]}
shift
[ $# -gt 0 ] || set -- "$(date +%s)"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for roll in "$@"; do
    printf 'monkey roll=%s frames=1000000000 seconds=%s\nexpect nologpart "Error in"\n' \
        "$roll" "$seconds" >"$work/monkey.scn"
    echo "monkey roll=$roll for $seconds s"
    # The game's log is long; it is shown only when the run fails.
    if ! build/sanitize/hearthside --headless --data-dir "$work/data-$roll" \
        --script "$work/monkey.scn" >"$work/out" 2>"$work/err"; then
        tail -n 200 "$work/err"
        echo "monkey roll=$roll failed (replay: docs/monkey.md)"
        exit 1
    fi
    cat "$work/out"
done
