#!/usr/bin/env bash
# Real kills: plays with random hands and sends SIGKILL to orvane-drive at a random moment, again and again on one
# data folder. After each kill a fresh start must find every save file readable (none put aside as damaged) and a
# wallet with nothing below zero.
#
#   dev/robust/kill_runs.sh [--build build/release] [--kills 500] [--out DIR]
set -uo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

source dev/robust/common.sh
kills=500
take_options kills -- "$@"
prepare_run "$build" kills
data=$out/data
mkdir -p "$data"

check='get GameConfig.walletData.coin
get GameConfig.walletData.energy
get GameConfig.walletData.potion'
failures=0
completed=0
for ((kill = 1; kill <= kills; kill++)); do
  level=${levels[RANDOM % ${#levels[@]}]}
  {
    # Now and then the player moves on to another level, as far as the save goes.
    if ((RANDOM % 10 == 0)); then echo "set GameConfig.walletData.curLevel $level"; fi
    echo "home quiet"
    echo "monkey 600"
  } >"$out/play.script"
  flags=(--data "$data" --seed "$kill" --now "2026-0$((RANDOM % 9 + 1))-1$((RANDOM % 9)) 1$((RANDOM % 10)):00:00")
  ((RANDOM % 2)) && flags+=(--offline)
  "$drive" "${flags[@]}" "$out/play.script" >/dev/null 2>"$out/play.err" &
  pid=$!
  # Between a tenth of a second and two seconds of real time: the boot, a level, a write.
  sleep "0.$((RANDOM % 10))$((RANDOM % 10))" && sleep "$((RANDOM % 2))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if grep -qE "fault|ERROR: AddressSanitizer|runtime error:" "$out/play.err"; then
    echo "kill $kill: the play before it failed: $(grep -m1 -E "fault|ERROR|runtime error" "$out/play.err")"
    cp "$out/play.err" "$out/failed-$kill.err"
    failures=$((failures + 1))
  fi

  problem=""
  answers=$("$drive" --data "$data" --offline <<<"$check" 2>"$out/check.err") || problem="the check run failed: $(tail -2 "$out/check.err" | tr '\n' ' ')"
  while read -r value; do
    [[ $value =~ ^-?[0-9]+$ ]] && ((value >= 0)) || problem+=" a wallet value of '$value'"
  done <<<"$answers"
  # A kill that fell among the renames of files written together, whose start completed them.
  grep -q "completed now" "$out/check.err" && completed=$((completed + 1))
  damaged=$(find "$data" -name '*.damaged' -printf '%f ')
  [[ -z $damaged ]] || problem+=" damaged: $damaged"
  if [[ -n $problem ]]; then
    echo "kill $kill:$problem"
    failures=$((failures + 1))
    find "$data" -name '*.damaged' -delete
  fi
done
echo "$kills kills with SIGKILL, $failures failed, $completed fell among the renames of a batch; data in $data"
((failures == 0))
