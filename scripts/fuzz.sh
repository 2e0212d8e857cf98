#!/usr/bin/env bash
# Runs every fuzzer of the "sanitize" build (build/sanitize/NAME_fuzz) from its
# corpus for SECONDS (default 60), with the words of tests/fuzz/NAME.dict. The
# corpus is copied to a temporary folder first, so new inputs never land in
# the tree; a crash fails the run and its input is left in
# build/sanitize/fuzz-crashes/. Build the preset first:
#   cmake --preset sanitize && cmake --build --preset sanitize
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build/sanitize
crashes=$build/fuzz-crashes
mkdir -p "$crashes"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for corpus in tests/fuzz/corpus/*/; do
  name=$(basename "$corpus")
  fuzzer=$build/${name}_fuzz
  [[ -x $fuzzer ]] || { echo "no fuzzer $fuzzer" >&2; exit 2; }
  cp -r "$corpus" "$work/$name"
  dict=()
  [[ -f tests/fuzz/$name.dict ]] && dict=(-dict="tests/fuzz/$name.dict")
  echo "== $name: ${seconds} s from $(ls "$corpus" | wc -l) inputs"
  if ! "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 \
       -print_final_stats=1 "${dict[@]}" -artifact_prefix="$crashes/${name}-" "$work/$name" \
       >"$work/$name.log" 2>&1; then
    tail -n 60 "$work/$name.log"
    echo "== $name: crashed (input in $crashes)" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units|^Done ' "$work/$name.log" || true
  fi
done
exit $status
