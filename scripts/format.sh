#!/usr/bin/env bash
# Formats every C++ file of the tree with .clang-format, or with --check lists
# the files that differ from it and fails when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=format
if [[ "${1:-}" == "--check" ]]; then
  mode=check
elif [[ $# -gt 0 ]]; then
  echo "usage: scripts/format.sh [--check]" >&2
  exit 2
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ $mode == format ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
# clang-format names each file that would change in its warnings.
mapfile -t differ < <(clang-format --dry-run "${files[@]}" 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: .*/\1/p' | sort -u)
if [[ ${#differ[@]} -gt 0 ]]; then
  printf '%s\n' "${differ[@]}"
  echo "${#differ[@]} of ${#files[@]} files differ from .clang-format (scripts/format.sh formats them)" >&2
  exit 1
fi
