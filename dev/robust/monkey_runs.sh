#!/usr/bin/env bash
# Random hands on the whole game: bounded monkey runs from saves at several levels, on several dates, with the team
# server up and down, two at a time (--jobs). Prints one line a run and the game time that was actually played.
#
#   dev/robust/monkey_runs.sh [--build build/release] [--seeds 3] [--seconds 300] [--chunk 60] [--jobs 2] [--out DIR]
#
# A run fails on a fault, a crash, a sanitizer report, or a dead end (a screen that offers nothing to touch for a
# minute). Every `--chunk` seconds the calendar moves on a few hours, so that day changes happen under the hands.
set -uo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

source dev/robust/common.sh
seeds=3
seconds=300
chunk=60
jobs=2
take_options seeds seconds chunk jobs -- "$@"
prepare_run "$build" monkey

dates=("2026-03-03 12:00:00" "2026-06-30 23:58:00" "2026-12-31 23:55:00" "2027-02-28 05:30:00")
servers=(up down)

# One run: writes NAME.script, NAME.out, NAME.err and NAME.result ("ok SECONDS" or "FAIL SECONDS why").
run_one() {
  local name=$1 level=$2 date=$3 server=$4 seed=$5
  local data="$out/$name.data" script="$out/$name.script"
  rm -rf "$data" && mkdir -p "$data"
  {
    echo "set GameConfig.walletData.curLevel $level"
    if ((level > 3000)); then echo "set GameConfig.walletData.isChampion true"; fi
    echo "home quiet"
    local played=0
    while ((played < seconds)); do
      echo "monkey $chunk"
      played=$((played + chunk))
      if ((played % (3 * chunk) == 0)); then echo "clock +$((played % 7 + 5))h"; fi
    done
    echo "get GameConfig.walletData.coin"
  } >"$script"
  local flags=(--data "$data" --seed "$seed" --now "$date")
  [[ $server == down ]] && flags+=(--offline)
  local rc=0
  timeout 900 "$drive" "${flags[@]}" "$script" >"$out/$name.out" 2>"$out/$name.err" || rc=$?
  # The game time before the failing line: every monkey line above it was played in full.
  local failed_at ran why=""
  failed_at=$(grep -oE '^[^ ]+:[0-9]+:' "$out/$name.err" | tail -1 | sed -E 's/.*:([0-9]+):$/\1/')
  if ((rc == 0)); then
    ran=$(grep -c '^monkey' "$script")
  else
    ran=$(head -n "$((${failed_at:-1} - 1))" "$script" | grep -c '^monkey')
    why=$(grep -m1 -E "failed:|ERROR: AddressSanitizer|runtime error:|fault|Aborted" "$out/$name.err" | cut -c1-160)
    [[ -n $why ]] || why="exit $rc"
  fi
  if ((rc == 0)) && grep -qE "ERROR: AddressSanitizer|runtime error:|LeakSanitizer" "$out/$name.err"; then rc=99; fi
  local status=ok
  ((rc == 0)) || status=FAIL
  echo "$status $((ran * chunk)) $why" >"$out/$name.result"
  [[ $status == ok ]] && rm -rf "$data"
}

pending=()
for level in "${levels[@]}"; do
  for date_index in "${!dates[@]}"; do
    for server in "${servers[@]}"; do
      for ((seed = 1; seed <= seeds; seed++)); do
        pending+=("L${level}_d${date_index}_${server}_s${seed}|$level|${dates[$date_index]}|$server|$seed")
      done
    done
  done
done

for entry in "${pending[@]}"; do
  IFS='|' read -r name level date server seed <<<"$entry"
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n; done
  run_one "$name" "$level" "$date" "$server" "$seed" &
done
wait

total=0
failures=0
printf '%-28s %-6s %8s  %s\n' run result seconds why
for entry in "${pending[@]}"; do
  name=${entry%%|*}
  read -r status ran why <"$out/$name.result"
  printf '%-28s %-6s %8s  %s\n' "$name" "$status" "$ran" "$why"
  total=$((total + ran))
  [[ $status == ok ]] || failures=$((failures + 1))
done
echo "build $build: ${#pending[@]} runs, $failures failed, $total s of game time ($((total / 60)) min); logs in $out"
((failures == 0))
