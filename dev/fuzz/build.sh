#!/usr/bin/env bash
# Builds the libFuzzer targets into build/fuzz/: the fuzzer and the readers it aims at are compiled by clang with
# coverage, ASan and UBSan; the rest of the engine comes from the release build.
#
#   dev/fuzz/build.sh            # needs `cmake --build build/release --target engine` first
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
clang=$(command -v clang++-14 || command -v clang++)
engine=build/release/libengine.a
[[ -f $engine ]] || { echo "no $engine; build the engine target of the release preset first" >&2; exit 2; }
mkdir -p build/fuzz/obj build/fuzz/bin

flags=(-std=c++20 -g -O1 -D_GLIBCXX_ASSERTIONS -Isrc -I. -fno-omit-frame-pointer
       -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined $(pkg-config --cflags fmt spdlog sdl2 SDL2_image))
libraries=($(pkg-config --libs sdl2 SDL2_image SDL2_ttf SDL2_mixer libcurl libcrypto libdeflate fmt spdlog) -pthread)

# A source is compiled once, however many targets read with it.
object() {
  local source=$1 object=build/fuzz/obj/${1//\//_}.o
  if [[ ! -f $object || $source -nt $object ]]; then "$clang" "${flags[@]}" -c "$source" -o "$object"; fi
  echo "$object"
}

storage=(src/engine/storage/json_value.cpp src/engine/storage/json_codec.cpp src/engine/storage/record.cpp)
declare -A sources=(
  [fuzz-save]="dev/fuzz/save_fuzz.cpp src/foundation/save/save_data.cpp ${storage[*]}"
  [fuzz-level]="dev/fuzz/level_fuzz.cpp src/board/model/level_text.cpp ${storage[*]}"
  [fuzz-table]="dev/fuzz/table_fuzz.cpp src/merge/shared/data_table_parser.cpp ${storage[*]}"
  [fuzz-reply]="dev/fuzz/reply_fuzz.cpp src/foundation/team/team_reply.cpp src/foundation/team/team_records.cpp src/foundation/team/value_check.cpp ${storage[*]}"
  [fuzz-png]="dev/fuzz/png_fuzz.cpp src/engine/render/bitmap.cpp src/engine/core/read_file.cpp"
)
for target in "${!sources[@]}"; do
  objects=()
  for source in ${sources[$target]}; do objects+=("$(object "$source")"); done
  "$clang" -fsanitize=fuzzer,address,undefined "${objects[@]}" -Wl,--gc-sections "$engine" "${libraries[@]}" \
    -o "build/fuzz/bin/$target"
  echo "built build/fuzz/bin/$target"
done
