#!/usr/bin/env bash
# Hostile data folders: for each of the game's names in the data folder, plants something that the game did not write
# (a link out of the folder or to nothing, a FIFO, a folder, a second name, mode 000, another user's file, the same in
# a folder of mode 1777, 50 MB, garbage, a CBOR length of 2^64, a note of files written together that names files
# outside the folder or that an old draft fits, the team database torn at its header or past its first pages), then
# starts the game twice as a throw-away user: plainly, under a
# limit of 24 descriptors, of 18 (which the game's own use nearly reaches, so that saves find none left) and of a 2 GB
# address space. Each start must play a level to its end within 2 s, a decoy outside the folder must never change,
# nothing the first start saved may be missing at the second, and a plant that may pass (mode 000, or one under a
# descriptor limit that the plain run keeps) must not be moved aside as damaged. KEEP=1 keeps the folders of cases
# that pass too.
#
#   sudo dev/robust/plant_runs.sh [--build build/release] [--only REGEX] [--limits "plain nofile nofile18 as"]
#                                 [--out DIR]
#
# It makes two throw-away users (one to play, one to own what is the player's no more) and removes them at the end.
set -uo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

source dev/robust/common.sh
only=.
limits="plain nofile nofile18 as"
take_options only limits -- "$@"
((EUID == 0)) || { echo "run as root: the runs play as a throw-away user of their own" >&2; exit 2; }
prepare_run "$build" plants
drive=$(readlink -f "$drive")
chmod 755 "$out"

player=orvane-plant-$$
other=orvane-other-$$
useradd --system --no-create-home --shell /usr/sbin/nologin "$player" || exit 2
useradd --system --no-create-home --shell /usr/sbin/nologin "$other" || { userdel "$player"; exit 2; }
trap 'userdel "$player"; userdel "$other"' EXIT
trap 'exit 130' INT TERM

# as_player LIMIT COMMAND...: runs it as the player, with the limit and no environment of ours.
as_player() {
  local limit=$1
  shift
  local cap=()
  case $limit in
    nofile) cap=(prlimit --nofile=24 --) ;;
    # The driver runs with some 20 descriptors open, so that only this one leaves saves without a descriptor.
    nofile18) cap=(prlimit --nofile=18 --) ;;
    as) cap=(prlimit --as=2147483648 --) ;;
  esac
  setpriv --reuid="$player" --regid="$player" --clear-groups \
    env -i HOME="$case_dir/home" PATH=/usr/bin:/bin SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0 "${cap[@]}" "$@"
}

# A save made by play: three levels won, so that the main save, the records and the log are all there.
seed=$out/seed
mkdir -p "$seed/data" && chown "$player:" "$seed/data" && chmod 700 "$seed/data"
case_dir=$seed
printf 'level 1\nautoplay\nlevel 2\nautoplay\nhome quiet\n' >"$seed/early.script"
printf 'level 3\nautoplay\nhome quiet\n' >"$seed/late.script"
as_player plain "$drive" --data "$seed/data" "$seed/early.script" >/dev/null 2>"$seed/err" || { cat "$seed/err"; exit 1; }
cp "$seed/data/GameConfig.save" "$seed/early-GameConfig.save"
as_player plain "$drive" --data "$seed/data" "$seed/late.script" >/dev/null 2>"$seed/err" || { cat "$seed/err"; exit 1; }

saves=(GameConfig.save UserConfig.save VideoConfig.save RmbUserConfig.save AdSwitchConfig.save Preferences.save
  LevelRecordData.save pack-data.json Pass-data.json book-data.json PasterConfigs.save BoxingDuelConfig.save
  TaskConfigData.save SkyRaceConfig.save DecorConfig.save AnimalsConfigs.save MergeConfigs.save IceCreamBoard.save
  Resources/test_device.json)
targets=("${saves[@]}" GameConfig.save.tmp DecorConfig.save.tmp Resources/maps/map4.txt.tmp saves.batch saves.batch.kept
  settings.json remote-config.json events.jsonl events.old.jsonl team-server.db team-server.db-wal team-server.db-shm
  team-server.db-journal Resources Resources/maps Resources/settings.json Resources/Configs/ShopConfigs.json
  Resources/maps/map4.txt)
plants=(link dangling fifo folder hardlink mode000 other other1777 big garbage cbor torn-header torn-pages)
note_plants=(note-dotdot note-absolute note-through-link note-old-draft)

# What each plant leaves at "$data/$target".
plant() {
  local kind=$1 data=$2 target=$3
  local place=$data/$target
  mkdir -p "$(dirname "$place")"
  chown -R "$player:" "$data"
  rm -rf "$place"
  # Beside the decoy, a folder outside with what the game could take from a link to it.
  mkdir -p "$case_dir/outside/maps" && echo decoy >"$case_dir/outside/maps/map4.txt" &&
    echo '{}' >"$case_dir/outside/settings.json" && chown -R "$player:" "$case_dir/outside"
  local folder=0
  [[ $target == Resources || $target == Resources/maps ]] && folder=1
  case $kind in
    link) if ((folder)); then ln -s "$case_dir/outside" "$place"; else ln -s "$case_dir/decoy" "$place"; fi ;;
    dangling) ln -s "$case_dir/nothing" "$place" ;;
    fifo) mkfifo "$place" ;;
    folder) mkdir "$place" && echo inside >"$place/file" ;;
    hardlink) ln "$case_dir/decoy" "$place" ;;
    mode000 | other | other1777)
      if ((folder)); then mkdir "$place" && echo '{}' >"$place/settings.json"; else cp "$seed/data/GameConfig.save" "$place"; fi
      if [[ $kind == mode000 ]]; then chown -R "$player:" "$place" && chmod 000 "$place"; else chmod 755 "$place"; fi ;;
    big) head -c 50M /dev/zero >"$place" ;;
    garbage) head -c 3000 /dev/urandom >"$place" ;;
    cbor) printf '\x9b\xff\xff\xff\xff\xff\xff\xff\xff\x00' >"$place" ;;
    # The database of play with its header, or its pages after the first two, overwritten.
    torn-header | torn-pages)
      cp "$seed/data/$target" "$place"
      head -c 3000 /dev/urandom | dd of="$place" bs=1 seek=$([[ $kind == torn-header ]] && echo 28 || echo 8192) \
        conv=notrunc status=none ;;
  esac
  [[ $kind == link || $kind == dangling ]] && chown -h "$player:" "$place"
  [[ $kind == other* ]] && chown -R "$other:" "$place"
  [[ $kind == mode000 || $kind == other* || $kind == hardlink ]] || [[ -L $place ]] || chown -R "$player:" "$place"
  if [[ $kind == other1777 ]]; then
    chown root: "$data" && chmod 1777 "$data"
  fi
  # The older log is taken only when the log is full, as here: 530 KiB of the seed's first line.
  if [[ $target == events.old.jsonl ]]; then
    local line
    line=$(head -1 "$seed/data/events.jsonl")
    for ((i = 0; i < 530 * 1024 / (${#line} + 1); i++)); do printf '%s\n' "$line"; done >"$data/events.jsonl"
  fi
  return 0
}

# A note of files written together, "orvane batch 1", "DIGEST SIZE NAME" lines and the digest of all that.
write_note() {
  local note=$1
  shift
  local body
  body=$(printf 'orvane batch 1\n'; for line in "$@"; do printf '%s\n' "$line"; done)
  body+=$'\n'
  printf '%send %s\n' "$body" "$(printf '%s' "$body" | sha256sum | cut -d' ' -f1)" >"$note"
}
noted() { echo "$(sha256sum <"$1" | cut -d' ' -f1) $(stat -c %s "$1") $2"; }

plant_note() {
  local kind=$1 data=$2
  case $kind in
    note-dotdot)
      # A draft of the decoy beside it, which the note says completes it.
      echo changed >"$case_dir/decoy.tmp"
      write_note "$data/saves.batch" "$(noted "$case_dir/decoy.tmp" ../decoy)" \
        "$(noted "$case_dir/decoy.tmp" Resources/../../decoy)" ;;
    note-absolute)
      echo changed >"$case_dir/decoy.tmp"
      write_note "$data/saves.batch" "$(noted "$case_dir/decoy.tmp" "$case_dir/decoy")" ;;
    note-through-link)
      # Resources is a link out of the folder, to a folder that holds a draft of a level.
      mkdir -p "$case_dir/outside/maps" && echo changed >"$case_dir/outside/maps/map4.txt.tmp"
      echo decoy >"$case_dir/outside/maps/map4.txt"
      chown -R "$player:" "$case_dir/outside"
      ln -s "$case_dir/outside" "$data/Resources" && chown -h "$player:" "$data/Resources"
      write_note "$data/saves.batch" "$(noted "$case_dir/outside/maps/map4.txt.tmp" Resources/maps/map4.txt)" ;;
    note-old-draft)
      # The main save of an earlier play left as a draft, and a whole note that this draft fits.
      cp "$seed/early-GameConfig.save" "$data/GameConfig.save.tmp"
      write_note "$data/saves.batch" "$(noted "$data/GameConfig.save.tmp" GameConfig.save)" ;;
  esac
  chown -R "$player:" "$data"
  chmod 600 "$data/saves.batch"
  [[ ! -e $data/GameConfig.save.tmp ]] || chmod 600 "$data/GameConfig.save.tmp"
}

# The state of everything outside the data folder in the case's own folder.
outside() { (cd "$case_dir" && find . -path ./data -prune -o -path ./home -prune -o -path ./logs -prune -o \
  -type f -print0 | sort -z | xargs -0 -r sha256sum; find . -path ./data -prune -o -path ./logs -prune -o -printf '%p %y %m %U\n' | sort); }
# The files in the data folder that hold something, by name, and nothing that the game puts aside.
kept() { (cd "$1" && find . -type f ! -name '*.damaged*' ! -name '*.tmp' ! -name saves.batch ! -name saves.batch.kept -size +0 -printf '%P\n' | sort); }

# The first start plays level 4, the next of the seed's; the second starts where that left it and plays level 5.
first_script='get GameConfig.walletData.curLevel
home quiet
level 4
autoplay'
second_script='get GameConfig.walletData.curLevel
home quiet
level 5
autoplay'

cases=0
failures=0
declare -A failed_by_limit
run_case() {
  local limit=$1 kind=$2 target=$3
  local name=${limit}_${kind}_${target//\//_}
  [[ $name =~ $only ]] || return 0
  cases=$((cases + 1))
  case_dir=$out/$name
  rm -rf "$case_dir" && mkdir -p "$case_dir/home" "$case_dir/logs" && chmod 755 "$case_dir"
  chown "$player:" "$case_dir/home"
  echo decoy >"$case_dir/decoy" && chown "$player:" "$case_dir/decoy" && chmod 600 "$case_dir/decoy"
  local data=$case_dir/data logs=$case_dir/logs
  cp -a "$seed/data" "$data"
  if [[ $kind == note-* ]]; then plant_note "$kind" "$data"; else plant "$kind" "$data" "$target"; fi
  local before problem="" answer1 answer2 start
  before=$(outside)
  # The first start plays a level; the second reads what the first saved, then plays too.
  start=$(date +%s%N)
  answer1=$(as_player "$limit" "$drive" --data "$data" <<<"$first_script" 2>"$logs/first.err") ||
    problem+=" the first start failed: $(grep -m1 -E 'failed|fault|terminate|Abort' "$logs/first.err" | cut -c1-200)"
  local first_ms=$((($(date +%s%N) - start) / 1000000))
  local kept1
  kept1=$(kept "$data")
  start=$(date +%s%N)
  answer2=$(as_player "$limit" "$drive" --data "$data" <<<"$second_script" 2>"$logs/second.err") ||
    problem+=" the second start failed: $(grep -m1 -E 'failed|fault|terminate|Abort' "$logs/second.err" | cut -c1-200)"
  local second_ms=$((($(date +%s%N) - start) / 1000000))
  # A level override that cannot be read is refused, with an error that names it, and the level is not played.
  local refused=0
  [[ $target == Resources/maps/map4.txt && $kind =~ ^(big|garbage|cbor)$ ]] && refused=1
  if ((refused)); then
    problem=${problem/ the first start failed: */}
    grep -q 'maps/map4' "$logs/first.err" || problem+=" the refused level is not named"
  else
    grep -q '^won$' <<<"$answer1" || problem+=" the first start did not win ($(tail -1 <<<"$answer1"))"
  fi
  grep -q '^won$' <<<"$answer2" || problem+=" the second start did not win ($(tail -1 <<<"$answer2"))"
  # A main save that the player may not read or replace is not played on: each start is a first one.
  local level=$((5 - refused))
  [[ $target == GameConfig.save && $kind =~ ^(mode000|other1777)$ ]] && level=1
  # Nor is one whose draft another user holds in a shared folder: the seed's progress stays as it was.
  [[ $target == GameConfig.save.tmp && $kind == other1777 ]] && level=4
  [[ $(head -1 <<<"$answer2") -ge $level ]] 2>/dev/null ||
    problem+=" the second start is at level $(head -1 <<<"$answer2")"
  grep -qE 'fault|runtime error|ERROR: AddressSanitizer' "$logs/first.err" "$logs/second.err" &&
    problem+=" a fault: $(grep -m1 -hE 'fault|runtime error' "$logs/first.err" "$logs/second.err" | cut -c1-200)"
  [[ $(outside) == "$before" ]] || problem+=" something outside the folder changed"
  # A database that the first start could not read is set aside by it, and the second serves the teams.
  grep -qE 'Team server: .* failed|cannot start.*database:' "$logs/second.err" &&
    problem+=" the second start has no team server: $(grep -m1 -E 'Team server|cannot start' "$logs/second.err" | cut -c1-200)"
  local missing
  missing=$(comm -23 <(echo "$kept1") <(kept "$data") | tr '\n' ' ')
  [[ -z $missing ]] || problem+=" missing at the second start: $missing"
  # Two plays of a level each: the boot is a small part of it, so the whole run must stay within the bound.
  ((first_ms <= 2000 && second_ms <= 2000)) || problem+=" starts took ${first_ms} ms and ${second_ms} ms"
  local aside
  aside=$(find "$data" -name '*.damaged*' -printf '%P ')
  if [[ -n $aside ]]; then
    if [[ $kind == mode000 || $limit == nofile* && $kind == other1777 ]]; then
      problem+=" set aside although it may pass: $aside"
    elif [[ $limit == nofile* && $kind != note-* ]]; then
      # Under the descriptor limits only the plant itself may be set aside, as it is in the plain run.
      local entry
      for entry in $aside; do
        [[ $entry =~ ^${target//./\\.}(\.tmp)?\.damaged ]] || problem+=" set aside under the descriptor limit: $entry"
      done
    fi
  fi
  if [[ -n $problem ]]; then
    failures=$((failures + 1))
    failed_by_limit[$limit]=$((${failed_by_limit[$limit]:-0} + 1))
    echo "FAIL $name:$problem"
  else
    echo "ok   $name ${first_ms}/${second_ms} ms"
    [[ -n ${KEEP:-} ]] || rm -rf "$case_dir"
  fi
}

for limit in $limits; do
  for target in "${targets[@]}"; do
    for kind in "${plants[@]}"; do
      # A CBOR length means something to the CBOR saves and drafts only; elsewhere it is one more garbage. A database
      # is torn only where there is one.
      [[ $kind == torn-* && $target != team-server.db ]] || run_case "$limit" "$kind" "$target"
    done
  done
  for kind in "${note_plants[@]}"; do run_case "$limit" "$kind" saves.batch; done
done
summary=""
for limit in $limits; do summary+=" $limit: ${failed_by_limit[$limit]:-0} failed;"; done
echo "$cases cases,$summary $failures failed in all; cases in $out"
((failures == 0))
