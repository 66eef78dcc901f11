# Shared by the robustness runners, which source it from the root of the repository.

# The build the runners play, and the folder for what they write: a fresh one unless --out names one.
build=build/release
out=""

# take_options NAME... -- ARG...: each `--NAME VALUE` among the arguments sets the variable NAME, for build, out and the
# names given; any other argument, or an option without its value, ends the run.
take_options() {
  local known=" build out" option
  while (($#)) && [[ $1 != -- ]]; do known+=" $1"; shift; done
  (($#)) && shift
  while (($#)); do
    option=${1#--}
    [[ $1 == --?* && "$known " == *" $option "* ]] || { echo "unknown option $1" >&2; exit 2; }
    (($# >= 2)) || { echo "option $1 wants a value" >&2; exit 2; }
    printf -v "$option" '%s' "$2"
    shift 2
  done
}

# The saves that the runners start from: a new player, the first features, the middle, late levels and champion rounds.
levels=(1 15 50 300 3001)

# prepare_run BUILD NAME: sets `drive` to the driver of BUILD, and `out` to a fresh folder unless it is set already, in
# which case the folder is made where it is missing.
prepare_run() {
  drive=$1/bin/orvane-drive
  [[ -x $drive ]] || { echo "no $drive; build the orvane-drive target first" >&2; exit 2; }
  if [[ -n $out ]]; then mkdir -p "$out" || exit 2; else out=$(mktemp -d -t "orvane-$2.XXXXXX"); fi
}
