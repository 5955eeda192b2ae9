#!/usr/bin/env bash
# Start-up time: from starting the release program to the app root being attached (the log's
# "App launched successfully"), with an empty home folder each run, and the resident memory
# half a second later. Prints each run and the medians. Usage: bench/startup.sh [runs]   (build the release preset first)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-10}"
program=build/release/bin/pelnari_chat
[ -x "$program" ] || { echo "build the release preset first: cmake --build --preset release" >&2; exit 1; }

times=()
memory=()
for ((i = 0; i < runs; i++)); do
  home="$(mktemp -d)"
  start="$(date +%s.%N)"
  HOME="$home" QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$program" >/dev/null 2>&1 &
  app=$!
  log=""
  for ((wait = 0; wait < 1000; wait++)); do
    log="$(cat "$home"/Documents/PelnariChat/.logs/.app_log_* 2>/dev/null || true)"
    grep -q "App launched successfully" <<<"$log" && break
    sleep 0.01
  done
  sleep 0.5
  rss_kb="$(awk '/^VmRSS/ {print $2}' "/proc/$app/status" 2>/dev/null || echo 0)"
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  stamp="$(grep "App launched successfully" <<<"$log" | cut -c2-24)"
  rm -rf "$home"
  [ -n "$stamp" ] || { echo "run $i: the app did not launch" >&2; exit 1; }
  times+=("$(python3 -c "from datetime import datetime as d; print(round(d.strptime('$stamp', '%Y-%m-%d %H:%M:%S.%f').timestamp() - $start, 3))")")
  memory+=("$((rss_kb / 1024))")
  echo "run $i: ${times[-1]} s, ${memory[-1]} MiB resident"
done
printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print "median start-up: " a[int((NR+1)/2)] " s (goal 0.2 s)"}'
printf '%s\n' "${memory[@]}" | sort -n | awk '{a[NR]=$1} END {print "median resident memory: " a[int((NR+1)/2)] " MiB"}'
