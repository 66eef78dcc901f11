# The 64-bit ARM check of ./check --arm64, which sources this after common.sh.

arm64_sysroot=$PWD/build/arm64-sysroot

# Unpacks the arm64 builds of the project's libraries. apt gets a state of its own, so the machine's stays as it is.
make_arm64_sysroot() {
  local libraries
  mapfile -t libraries < <(grep -E -- '-dev$' scripts/debian-packages.txt)
  if [[ $(cat "$arm64_sysroot/.packages" 2>/dev/null) == "${libraries[*]}" ]]; then return; fi

  step "Fetching the arm64 libraries"
  local state=$PWD/build/arm64-apt
  rm -rf "$state" "$arm64_sysroot"
  mkdir -p "$state"/{lists,archives}/partial "$arm64_sysroot"
  touch "$state/status"
  local apt=(apt-get --quiet -o APT::Architecture=arm64 -o APT::Architectures=arm64 -o Debug::NoLocking=true
    -o APT::Sandbox::User="$(id --user --name)" -o Dir::State="$state" -o Dir::State::status="$state/status"
    -o Dir::Cache="$state")
  # The C++ library that goes with the release's cross compiler: 12 on Debian 12, 14 on Debian 13.
  local compiler
  compiler=$(aarch64-linux-gnu-g++ -dumpversion | cut -d. -f1)
  "${apt[@]}" update
  "${apt[@]}" install --yes --download-only --no-install-recommends "libstdc++-$compiler-dev" "${libraries[@]}"

  step "Unpacking them"
  local package link
  for package in "$state"/archives/*.deb; do dpkg-deb --extract "$package" "$arm64_sysroot"; done
  while IFS= read -r -d '' link; do
    ln --symbolic --force --no-dereference --relative "$arm64_sysroot$(readlink "$link")" "$link"
  done < <(find "$arm64_sysroot" -type l -lname '/*' -print0)
  rm -rf "$state"
  echo "${libraries[*]}" >"$arm64_sysroot/.packages"
}

check_arm64() {
  install_debian_packages scripts/debian-packages-arm64.txt
  make_arm64_sysroot
  build arm64
  step "Testing under qemu-user"
  run_tests arm64 --exclude-regex '^(journey\.|content\.|window)'
  step "Playing a level under qemu-user"
  [[ $(printf 'level 1\nautoplay\n' | qemu-aarch64 -L "$arm64_sysroot" build/arm64/bin/orvane-drive) == won ]] ||
    die "level 1 was not won"
}
