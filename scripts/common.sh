# Shared by ./play and ./check, which source it from the root of the repository.

step() { printf '==> %s\n' "$*" >&2; }

die() {
  printf '%s: %s\n' "${0##*/}" "$*" >&2
  exit 1
}

as_root() {
  if ((EUID == 0)); then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    die "installing packages needs root or sudo"
  fi
}

# Node from another source brings its own npm and conflicts with Debian's, so any recent enough one will do.
has_node() {
  command -v node >/dev/null && command -v npm >/dev/null &&
    (($(node --version | tr -d v | cut -d. -f1) >= 18))
}

# missing_debian_packages LIST
missing_debian_packages() {
  local wanted installed
  wanted=$(sed -E '/^[[:space:]]*(#|$)/d' "$1")
  if has_node; then wanted=$(grep -vxE 'nodejs|npm' <<<"$wanted"); fi
  installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  comm -23 <(sort -u <<<"$wanted") <(sort -u <<<"$installed")
}

# install_debian_packages LIST
install_debian_packages() {
  command -v dpkg-query >/dev/null || die "this needs Debian 12 or 13; elsewhere, see scripts/debian-packages.txt and use CMake"
  local missing
  mapfile -t missing < <(missing_debian_packages "$1")
  ((${#missing[@]} > 0)) || return 0
  step "Installing ${missing[*]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# A copy of the lock file records what was installed.
install_npm_packages() {
  local installed=content/node_modules/.installed-lock.json
  if cmp --silent content/package-lock.json "$installed"; then return; fi
  step "Installing the content baker's npm packages"
  (cd content && npm ci --ignore-scripts) ||
    die "npm could not install the packages above; behind a proxy that re-signs HTTPS, see the README's Two commands"
  cp content/package-lock.json "$installed"
}

install_dependencies() {
  install_debian_packages scripts/debian-packages.txt
  install_npm_packages
}

# One compiler per core, but no more than one per gigabyte of memory.
build_jobs() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
  echo $((cores < gigabytes ? cores : gigabytes))
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  step "Building ($preset)"
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(build_jobs)}" --target "${@:-all}"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
  # The software OpenGL driver of the offscreen tests draws on worker threads of its own, which the leak checker has to
  # stop when a test program ends; its tracer was seen to crash there, failing a test that had passed. Drawn on the
  # calling thread, the pictures are the same.
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}" \
    LP_NUM_THREADS="${LP_NUM_THREADS:-0}" ctest --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --no-tests=error --progress --preset "$@"
}

# The leak checker's own tracer has been seen to crash as a test program ends, beside the software OpenGL driver's
# threads, after every test in it passed; it prints its fatal error and fails the test. A test whose output shows that
# and no fault of its own is run once more. Any other failure fails the run at once, so that an intermittent fault is
# not passed over; the first run's log is kept beside the rerun's.
run_sanitized_tests() {
  local logs=build/sanitize/Testing/Temporary verdicts reruns
  if run_tests sanitize; then return; fi
  cp "$logs/LastTest.log" "$logs/FirstRun.log"
  if ! verdicts=$(scripts/tracer-crashes "$logs/FirstRun.log"); then
    printf '%s\n' "$verdicts" >&2
    die "tests failed by themselves (see $logs/FirstRun.log); none was run again"
  fi
  [[ -n $verdicts ]] || die "the tests failed, but $logs/FirstRun.log names no failed test"
  reruns=$(sed 's/^rerun //' <<<"$verdicts" | paste -sd, - | sed 's/,/, /g')
  step "Running again, as the leak checker's tracer crashed as they ended: $reruns"
  if ! run_tests sanitize --rerun-failed; then
    die "failed again after the leak checker's tracer crashed in their first run: $reruns (see $logs/LastTest.log)"
  fi
  step "Rerun once, as the leak checker's tracer crashed as they ended, and passed: $reruns"
}
