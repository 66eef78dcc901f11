#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while, one at a time.
#
#   dev/fuzz/run.sh [SECONDS] [TARGET...]     # 120 s each, every target by default
#
# A finding is written to build/fuzz/findings/TARGET/crash-*; replay one with `build/fuzz/bin/TARGET FILE`.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
seconds=${1:-120}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(fuzz-save fuzz-level fuzz-table fuzz-reply fuzz-png)

dev/fuzz/build.sh

# Seeds: the shipped levels, tables and test saves, and some replies of the stand-in server.
seeds() {
  case $1 in
    fuzz-level) find content/levels tests/fixtures/levels -name '*.json' 2>/dev/null | head -200 ;;
    fuzz-table) find content -path '*/node_modules' -prune -o \( -name '*.txt' -o -name '*.csv' -o -name '*.json' \) \
      -size -64k -print 2>/dev/null | head -200 ;;
    fuzz-save | fuzz-reply) find tests/fixtures -type f -size -64k 2>/dev/null | head -100 ;;
    fuzz-png) find build/content -name '*.png' -size -16k 2>/dev/null | head -40 ;;
  esac
}

for target in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$target findings=build/fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  { seeds "$target" || true; } | while read -r file; do cp "$file" "$corpus/$(sha1sum <"$file" | cut -c1-16)"; done
  echo "== $target for $seconds s"
  "build/fuzz/bin/$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" 2>&1 | tail -15 || true
done
