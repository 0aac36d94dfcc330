#!/usr/bin/env bash
# Configures and builds one build folder:
#   build.sh FOLDER [--target NAME]... [cmake options...]
# With --target only those targets (and what they need) are built, else every target.
set -euo pipefail
cd "$(dirname "$0")/.."

folder=$1
shift
targets=()
while [ $# -gt 0 ] && [ "$1" = --target ]; do
  targets+=(--target "$2")
  shift 2
done
echo "build: configuring $folder"
cmake -S . -B "$folder" -G Ninja "$@" >/dev/null
echo "build: compiling $folder${targets[*]:+ (${targets[*]//--target /})}"
cmake --build "$folder" "${targets[@]}"
