#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs every one of them, all at
# once, for the given number of seconds each; then prints, per target, the
# executions, the coverage and whether it found a fault. Each target is
# given inputs up to the length its format reaches (max_len below) and
# starts from its seeds in tests/fixtures/fuzz/ and a large one that
# tools/fuzz_large_seeds.py makes.
#   tools/run_fuzzers.sh [SECONDS] [TARGET...]
# Environment: VELLIX_JOBS (parallel compile jobs, default all cores),
# VELLIX_FUZZ_BUILD_DIR (default build-fuzz/ in the repository),
# VELLIX_FUZZ_OUT (default build-fuzz/fuzz-runs/): per target its log, its
# growing corpus and any crash, leak or timeout input (crash-*, leak-*,
# timeout-*, oom-*). Exits non-zero when a target found a fault.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${VELLIX_FUZZ_BUILD_DIR:-$here/build-fuzz}
out=${VELLIX_FUZZ_OUT:-$build/fuzz-runs}
seconds=${1:-60}
shift || true

# Each target and its seed corpus in tests/fixtures/fuzz/.
declare -A seeds=(
  [fuzz_bmp]=bmp [fuzz_jpeg]=jpeg [fuzz_gif]=gif [fuzz_png]=png [fuzz_wmf]=wmf
  [fuzz_template_line]=template_line [fuzz_settings_file]=settings_file
  [fuzz_label_names]=label_names [fuzz_product_file]=product_file
  [fuzz_fields_file]=fields_file [fuzz_data_list]=data_list
)
# The longest input each target is given: what its format can reach in use,
# so faults that grow with the size (a long value, many keys) can be found.
declare -A max_len=(
  [fuzz_bmp]=1048576 [fuzz_jpeg]=1048576 [fuzz_gif]=1048576 [fuzz_png]=1048576
  [fuzz_wmf]=1048576 [fuzz_template_line]=65536 [fuzz_settings_file]=65536
  [fuzz_label_names]=4096 [fuzz_product_file]=1048576
  [fuzz_fields_file]=1048576 [fuzz_data_list]=1048576
)
targets=("$@")
((${#targets[@]})) || targets=(fuzz_bmp fuzz_jpeg fuzz_gif fuzz_png fuzz_wmf
  fuzz_template_line fuzz_settings_file fuzz_label_names fuzz_product_file
  fuzz_fields_file fuzz_data_list)

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DVELLIX_FUZZ=ON -DVELLIX_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${VELLIX_JOBS:-$(nproc)}" --target "${targets[@]}"

find_binary() { find "$build" -type f -name "$1" -perm -u+x | head -n 1; }

mkdir -p "$out"
# A large seed per target, near its -max_len, made afresh each run.
python3 "$here/tools/fuzz_large_seeds.py" "$out/large-seeds"
pids=()
for t in "${targets[@]}"; do
  binary=$(find_binary "$t")
  [ -n "$binary" ] || { echo "$t: not built" >&2; exit 1; }
  mkdir -p "$out/$t/corpus" "$out/$t/faults"
  # The seeds are only read; new inputs go to the target's own corpus.
  (cd "$out/$t/faults" &&
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len="${max_len[$t]}" -print_final_stats=1 "$out/$t/corpus" \
      "$here/tests/fixtures/fuzz/${seeds[$t]}" "$out/large-seeds/$t" \
      >"$out/$t/log" 2>&1) &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  wait "${pids[$i]}" || failed=1
done

printf '%-22s %14s %8s %8s  %s\n' target executions cov ft faults
for t in "${targets[@]}"; do
  log="$out/$t/log"
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*' || true)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*' || true)
  faults=$(find "$out/$t/faults" -maxdepth 1 -type f \
    \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  printf '%-22s %14s %8s %8s  %s\n' "$t" "${execs:-?}" "${cov:-?}" "${ft:-?}" "$faults"
  ((faults == 0)) || failed=1
done
# A fault's report, so that a run seen only through its output says why.
for t in "${targets[@]}"; do
  log="$out/$t/log"
  fault='runtime error:|==[0-9]+== ?ERROR'  # sanitizers' and libFuzzer's own
  if grep -q -E "$fault" "$log"; then
    echo
    echo "== $t: $(grep -m 1 -E "$fault" "$log")"
    grep -A 14 -m 1 -E "$fault" "$log" | tail -n +2 | grep -E '^ *#' | head -n 12 || true
    grep -E '^SUMMARY:|Test unit written to' "$log" | head -n 2 || true
  fi
done
exit "$failed"
