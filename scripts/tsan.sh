# The ThreadSanitizer check of ./check --tsan, which sources this after common.sh.

# The programs whose code runs on more than one thread: picture decoding, the HTTP client and the stand-in server,
# and the services that call back from other threads.
tsan_programs=(test-engine test-services test-foundation test-team test-server orvane-drive)
# Journeys that talk to the stand-in server and change scenes.
tsan_journeys='^journey\.(app/win_and_go_home|home/decorate_the_first_room|merge/first_order|level/first_run|team/create_a_team|team/change_name)$'
tsan_tests="^(engine|services|foundation|team|server)\\.|$tsan_journeys"

check_tsan() {
  build tsan "${tsan_programs[@]}"
  export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1 second_deadlock_stack=1} suppressions=$PWD/scripts/tsan-suppressions.txt"
  step "Testing under ThreadSanitizer"
  run_tests tsan --tests-regex "$tsan_tests"

  # The journeys draw nothing, so the shipped pictures are decoded here, on the decoding threads.
  step "Drawing screens under ThreadSanitizer"
  printf '%s\n' 'home quiet' 'shot home.png' 'open UI/layer/MoreLives' 'shot popup.png' 'level 1' 'shot level.png' |
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy build/tsan/bin/orvane-drive --temporary-shots ||
    die "the driver failed or ThreadSanitizer reported a race while drawing"
}
