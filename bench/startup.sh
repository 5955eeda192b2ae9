#!/usr/bin/env bash
# Start-up of the release program against the fake backend, beside a baseline started in the
# same run: a bare Qt Quick window showing one text (bench/bare_window). Each run starts the
# baseline and then the app, each with an empty home folder, and reads:
# - the time from starting the program to its first frame: for the app, the sign-in page's
#   first frame (the log's "Sign-in page shown", after the splash's start checks); for the
#   baseline, its printed "first frame";
# - the private memory (Private_Clean + Private_Dirty of /proc/<pid>/smaps_rollup) half a
#   second after that frame;
# - for the app also the time to the app root ("App launched successfully").
# Prints each run, the medians, and the app against the goals: within 25 % of the baseline's
# time and 15 MB of its private memory. Then bench/tour (pelnari_bench_tour) adds the time from
# pressing sign-in to the inbox's first rows with the seeded world, and the private memory at
# the inbox after one tour of every area and after ten (goal: at most 10 % growth).
# Usage: bench/startup.sh [runs]   (builds pelnari_chat, the fake backend and the baseline)
#        bench/startup.sh --smoke BUILD_DIR   (one run and one tour of the programs already
#        built in BUILD_DIR: the test run's proof that the benchmark still runs)
set -euo pipefail
cd "$(dirname "$0")/.."
tour_args=()
# How long a run may wait for a frame, in 5 ms polls: a smoke run shares a loaded machine with
# the whole suite, so it waits a minute or two before it calls a start failed.
patience=1
if [ "${1:-}" = "--smoke" ]; then
  runs=1
  patience=12
  bin="$2/bin"
  tour_args=(--smoke)
else
  runs="${1:-10}"
  bin=build/release/bin
  cmake --build --preset release --target pelnari_chat app pelnari_fake_backend \
      pelnari_bare_window pelnari_bench_tour >/dev/null
fi
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# A free port unless PELNARI_BENCH_PORT names one: the backend says where it listens.
backend_out="$(mktemp)"
"$bin/pelnari_fake_backend" --port "${PELNARI_BENCH_PORT:-0}" --seed tools/fake_backend/seed \
    >"$backend_out" 2>&1 &
backend=$!
trap 'kill "$backend" 2>/dev/null || true; rm -f "$backend_out"' EXIT
backend_url=""
while [ -z "$backend_url" ]; do
  kill -0 "$backend" 2>/dev/null || { echo "the fake backend did not start:" >&2; cat "$backend_out" >&2; exit 1; }
  backend_url="$(awk '/^listening on / {print $3; exit}' "$backend_out")"
  [ -n "$backend_url" ] || sleep 0.05
done

now_ms() { date +%s%3N; }
private_mib() {
  awk '/^Private_(Clean|Dirty):/ {kb += $2} END {printf "%.1f", kb / 1024}' "/proc/$1/smaps_rollup"
}
log_ms() {  # the log's local time stamp of the first line holding $2, in ms since the epoch
  local stamp
  stamp="$(grep -m1 "$2" <<<"$1" | cut -c2-24)"
  [ -n "$stamp" ] || return 1
  python3 -c "from datetime import datetime as d; print(int(d.strptime('$stamp', '%Y-%m-%d %H:%M:%S.%f').timestamp() * 1000))"
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

base_times=(); base_memory=(); app_times=(); app_memory=(); root_times=()
for ((i = 0; i < runs; i++)); do
  # Baseline.
  out="$(mktemp)"
  home="$(mktemp -d)"
  start="$(now_ms)"
  HOME="$home" "$bin/pelnari_bare_window" >"$out" 2>/dev/null &
  bare=$!
  for ((wait = 0; wait < 1000 * patience; wait++)); do grep -q "first frame" "$out" && break; sleep 0.005; done
  frame="$(awk '/first frame/ {print $3; exit}' "$out")"
  [ -n "$frame" ] || { echo "run $i: the baseline showed no frame" >&2; exit 1; }
  sleep 0.5
  base_memory+=("$(private_mib "$bare")")
  kill "$bare" 2>/dev/null || true; wait "$bare" 2>/dev/null || true
  base_times+=("$((frame - start))")
  rm -rf "$out" "$home"

  # The app, up to the sign-in page.
  home="$(mktemp -d)"
  start="$(now_ms)"
  HOME="$home" PELNARI_BACKEND_URL="$backend_url" "$bin/pelnari_chat" >/dev/null 2>&1 &
  app=$!
  log=""
  for ((wait = 0; wait < 2000 * patience; wait++)); do
    log="$(cat "$home"/Documents/PelnariChat/.logs/.app_log_* 2>/dev/null || true)"
    grep -q "Sign-in page shown" <<<"$log" && break
    sleep 0.005
  done
  sleep 0.5
  app_memory+=("$(private_mib "$app")")
  kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true
  shown="$(log_ms "$log" "Sign-in page shown")" || { echo "run $i: no sign-in page" >&2; exit 1; }
  launched="$(log_ms "$log" "App launched successfully")"
  app_times+=("$((shown - start))")
  root_times+=("$((launched - start))")
  rm -rf "$home"
  echo "run $i: baseline ${base_times[-1]} ms, ${base_memory[-1]} MiB private;" \
       "sign-in page ${app_times[-1]} ms (app root ${root_times[-1]} ms), ${app_memory[-1]} MiB private"
done

bt="$(printf '%s\n' "${base_times[@]}" | median)"
bm="$(printf '%s\n' "${base_memory[@]}" | median)"
at="$(printf '%s\n' "${app_times[@]}" | median)"
am="$(printf '%s\n' "${app_memory[@]}" | median)"
rt="$(printf '%s\n' "${root_times[@]}" | median)"
echo "median baseline: ${bt} ms to the first frame, ${bm} MiB private"
echo "median app: ${at} ms to the sign-in page's first frame (${rt} ms to the app root), ${am} MiB private"
python3 - "$bt" "$at" "$bm" "$am" <<'PY'
import sys
bt, at, bm, am = (float(x) for x in sys.argv[1:])
ratio = at / bt if bt else float("inf")
print(f"time: {ratio:.2f} x the baseline (goal at most 1.25): {'met' if ratio <= 1.25 else 'not met'}")
extra = am - bm
print(f"private memory: {extra:+.1f} MiB over the baseline (goal at most 15): {'met' if extra <= 15 else 'not met'}")
PY

# Sign-in to the inbox and the memory over repeated tours: in one process with its own backend
# on the same seed.
tour_log="$(mktemp)"
if QT_QUICK_BACKEND="${QT_QUICK_BACKEND:-software}" "$bin/pelnari_bench_tour" "${tour_args[@]}" \
    2>"$tour_log"; then
  rm -f "$tour_log"
else
  echo "the tour bench failed:" >&2; tail -n 20 "$tour_log" >&2; rm -f "$tour_log"; exit 1
fi
