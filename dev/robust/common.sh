# Shared by the robustness runners, which source it from the root of the repository.

# The saves that the runners start from: a new player, the first features, the middle, late levels and champion rounds.
levels=(1 15 50 300 3001)

# prepare_run BUILD NAME: sets `drive` to the driver of BUILD, and `out` to a fresh folder unless it is set already.
prepare_run() {
  drive=$1/bin/orvane-drive
  [[ -x $drive ]] || { echo "no $drive; build the orvane-drive target first" >&2; exit 2; }
  [[ -n $out ]] || out=$(mktemp -d -t "orvane-$2.XXXXXX")
}
