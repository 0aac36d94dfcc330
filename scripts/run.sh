#!/usr/bin/env bash
# Builds Corvane with the bundled sample bank and starts it on that bank. Only the program and
# the sample bank are built here; the tests, benchmarks and fuzz targets are left to the test
# command (or `cmake --build build`), so the first start does not wait for them.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh build --target corvane --target sample-bank -DCMAKE_BUILD_TYPE=RelWithDebInfo

bank=build/sample-bank
if [ ! -f "$bank/TestSets/Categories/Primary.txt" ]; then
  echo "run: no sample bank was built in $bank" >&2
  exit 1
fi
echo "run: starting corvane on $bank"
exec build/src/app/corvane --data-root "$bank"
