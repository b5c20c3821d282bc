#!/usr/bin/env bash
# The same runs on the build machine's CPU and on the phone's: the desktop program built for
# each plays the same seeded sessions (scripted, autoplayed, every special fail cut-scene and
# one plain one of each group) and must write the same trace and the same save files; then each
# plays a second session on the save the other wrote, which must go as on its own save.
# Usage: SameRunOnBothCpus.sh SCRIPTS ASSETS NATIVE_PROGRAM TARGET_PROGRAM [EMULATOR ARGS...]
set -uo pipefail
scripts=$1 assets=$2 native=$3 target=$4
shift 4
emulator=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# play CPU NAME ARGS...: one headless run in $work/CPU-NAME (its data folder there too).
play() {
  local cpu=$1 name=$2
  shift 2
  local run=("$native")
  [ "$cpu" = target ] && run=("${emulator[@]}" "$target")
  mkdir -p "$work/$cpu-$name"
  # The data folder's path is the only thing a trace may hold apart.
  "${run[@]}" --headless --trace --assets "$assets" --data-dir "$work/$cpu-$name/data" "$@" \
    2>"$work/$cpu-$name/stderr" | sed "s#$work/$cpu-$name/data#DATA#g" >"$work/$cpu-$name/trace"
  local exit=${PIPESTATUS[0]}
  if [ "$exit" -ne 0 ]; then
    echo "FAIL $name: the program of the $cpu CPU exited with $exit: $(head -c 200 "$work/$cpu-$name/stderr")"
    status=1
  fi
}

# same NAME: the traces and the data folders of both CPUs' runs NAME agree.
same() {
  local name=$1 x="$work/native-$1" a="$work/target-$1"
  if ! diff "$x/trace" "$a/trace" >"$work/$name.diff"; then
    echo "FAIL $name: the traces differ ($(wc -l <"$x/trace") lines on the build machine):"
    head -n 8 "$work/$name.diff"
    status=1
    return
  fi
  if ! diff -r "$x/data" "$a/data" >"$work/$name.diff"; then
    echo "FAIL $name: the data folders differ:"
    head -n 4 "$work/$name.diff"
    status=1
    return
  fi
  echo "ok $name ($(wc -l <"$x/trace") trace lines)"
}

# both NAME ARGS...: the same run on both CPUs, compared.
both() {
  local name=$1
  shift
  play native "$name" "$@"
  play target "$name" "$@"
  same "$name"
}

session="$scripts/session.txt"
for seed in 2 4; do
  both "session-$seed" --seed "$seed" --frames 1500 --script "$session"
done
both autoplay --seed 7 --autoplay 0.9 --frames 6000

# Fail cut-scenes: each special one (the physics one included) and plain ones of groups 0, 3, 4
# and 5.
# The title and the how-to picture go, the event is forced, then taps alternate between the doors
# until one is wrong.
taps=$(for i in $(seq 0 15); do
  printf '%d.%d tap 100 480\n%d.%d tap 540 480\n' $((2 + i * 6 / 10)) $((i * 6 % 10)) \
    $((2 + (i * 6 + 3) / 10)) $(((i * 6 + 3) % 10))
done)
for event in "2 1 1" "1 0 2" "1 0 4" "0 1 4" "5 3 0" "0 1 3" "1 0 3" \
  "6 0 0" "6 0 1" "6 0 2" "6 0 3" "6 0 4" "6 0 5" "6 0 6" "0 0 0" "3 0 0" "4 2 0" "5 0 0"; do
  name="fail-${event// /-}"
  printf '0.5 tap 320 150\n1.0 tap 320 150\n1.5 tap 320 150\n1.8 failevent %s\n%s\n' \
    "$event" "$taps" >"$work/$name.txt"
  both "$name" --seed 3 --frames 1200 --script "$work/$name.txt"
done

# Each CPU's second session on the save the other wrote in session-4 (the best score, the coins,
# the seen how-to picture and the reward service's memory all steer it): both go the same way.
for cpu in native target; do
  other=target
  [ "$cpu" = target ] && other=native
  mkdir -p "$work/$cpu-second"
  cp -r "$work/$other-session-4/data" "$work/$cpu-second/data"
  play "$cpu" second --seed 5 --frames 1500 --script "$session"
done
same second
grep -q "host SetHighScore" "$work/native-second/trace" ||
  { echo "FAIL second: the second session reported no best score"; status=1; }
exit $status
