#!/usr/bin/env bash
# The kill test with many more kills than CI gives it, on every game with a
# walkthrough: tests/kill/many-kills.sh [KILLS [SEED]] (default 300 kills a game).
# Builds first, in BUILD_DIR (default build).
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR=${BUILD_DIR:-build}
kills=${1:-300}
seed=${2:-$RANDOM}
cmake --build "$BUILD_DIR" --target larkmoor-kill-test larkmoor-scenario >/dev/null
# The rows CI runs, read from the CMake list so both stay one table.
rows=$(sed -n '/^set(kill_rows/,/^)/p' tests/CMakeLists.txt | grep -o '"[^"]*"' | tr -d '"' | tr ' ' ':')
status=0
for row in $rows; do
  package=${row%%:*}
  walkthrough=${row#*:}
  "$BUILD_DIR/tests/larkmoor-kill-test" "$BUILD_DIR/platform/player/larkmoor-scenario" \
    "$package" "tests/scenarios/$walkthrough" "$kills" "$seed" | grep -v ': sound$' || status=1
done
exit $status
