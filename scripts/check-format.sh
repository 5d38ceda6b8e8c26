#!/usr/bin/env bash
# Fails when a tracked C++ source differs from .clang-format; prints the files.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed (scripts/deps.sh)"; exit 1; }
bad=$(git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run 2>&1 | grep -oE '^[^:]+\.(cpp|h)' | sort -u || true)
if [ -n "$bad" ]; then
  echo "check-format: these files do not match .clang-format (run: git ls-files '*.cpp' '*.h' | xargs clang-format -i):"
  echo "$bad" | sed 's/^/  /'
  exit 1
fi
echo "check-format: OK"
