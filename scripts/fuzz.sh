#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (AddressSanitizer and UBSan) in build-fuzz and
# runs each for a bounded time, one after the other.
#   scripts/fuzz.sh [--seconds N] [TARGET...]    (default: every target, FUZZ_SECONDS or 60 s each)
# A crash, a sanitizer report, a leak, an input slower than 10 s (a hang), a single allocation
# above 512 MB or more than 2 GB in all fails the run. New corpus entries are kept in
# build-fuzz/corpus/<target>/ (the seeds in fuzz/corpus/<target>/ are only read), each failing
# input in build-fuzz/findings/<target>/: once its fault is mended, add it to
# fuzz/corpus/<target>/ as regress-<what>.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
targets=()
while [ $# -gt 0 ]; do
  case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --seconds=*) seconds=${1#--seconds=}; shift ;;
    -h|--help) sed -n '2,10p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz: --seconds wants a whole number of seconds, not \"$seconds\"" >&2
  exit 2
fi
if [ ${#targets[@]} -eq 0 ]; then
  # Every target that fuzz/CMakeLists.txt registers.
  mapfile -t targets < <(sed -n 's/^corvane_fuzz_target(\([a-z_0-9]*\).*/\1/p' fuzz/CMakeLists.txt)
fi

bash scripts/setup.sh fuzz

build=build-fuzz
echo "fuzz: configuring $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCORVANE_FUZZ=ON -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_BENCH=OFF >/dev/null
echo "fuzz: compiling ${targets[*]}"
cmake --build "$build" --target "${targets[@]}"

# The targets write every input into a small bank in the temporary folder: on a disk that costs
# a journal write per file, in memory a hundred times less.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:allocator_may_return_null=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
summary=()
failed=0
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  findings=$build/findings/$target
  log=$build/logs/$target.log
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  echo "fuzz: $target for ${seconds} s"
  status=0
  "$build/fuzz/$target" "$corpus" "fuzz/corpus/$target" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512 -print_final_stats=1 \
    -artifact_prefix="$findings/" >"$log" 2>&1 || status=$?
  # The last status line: "#runs DONE cov: N ft: N corp: N/size ...".
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
  runs=$(sed -n 's/^#\([0-9]*\).*/\1/p' <<<"$last")
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corp=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$last")
  if [ $status -ne 0 ] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' "$log"; then
    failed=1
    result="FAILED (status $status; log $log, inputs in $findings/)"
    grep -E 'ERROR:|runtime error:|SUMMARY:|Test unit written' "$log" | head -n 5 | sed 's/^/    /'
  else
    result=ok
  fi
  summary+=("$(printf '%-22s runs %-9s cov %-6s ft %-6s corpus %-6s %s' "$target" "${runs:-?}" \
    "${cov:-?}" "${ft:-?}" "${corp:-?}" "$result")")
done

echo "fuzz: summary (${seconds} s each)"
printf '  %s\n' "${summary[@]}"
exit $failed
