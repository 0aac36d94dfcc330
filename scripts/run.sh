#!/usr/bin/env bash
# Builds Corvane with the bundled sample bank and starts it on that bank.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo

bank=build/sample-bank
if [ ! -f "$bank/TestSets/Categories/Primary.txt" ]; then
  echo "run: no sample bank was built in $bank" >&2
  exit 1
fi
echo "run: starting corvane on $bank"
exec build/src/app/corvane --data-root "$bank"
