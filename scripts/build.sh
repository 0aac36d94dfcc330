#!/usr/bin/env bash
# Configures and builds one build folder: build.sh FOLDER [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."

folder=$1
shift
echo "build: configuring $folder"
cmake -S . -B "$folder" -G Ninja "$@" >/dev/null
echo "build: compiling $folder"
cmake --build "$folder"
