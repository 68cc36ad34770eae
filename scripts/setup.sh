# Sourced by ./play and ./check from the project's folder: installs what is missing, and builds.

step() { printf '\n== %s\n' "$*"; }

fail() {
  printf '%s: %s\n' "$(basename "$0")" "$*" >&2
  exit 1
}

is_installed() {
  # Debian's npm conflicts with a Node.js from anywhere else, and any npm will do.
  if [[ $1 == npm ]] && command -v npm >/dev/null; then return 0; fi
  [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system: going on with what is installed (see scripts/packages.txt)."
    return
  fi
  local package missing=() as_root=()
  while read -r package; do
    is_installed "$package" || missing+=("$package")
  done < <(grep -Ev '^(#|$)' scripts/packages.txt)
  ((${#missing[@]} > 0)) || return 0

  step "Installing ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  # One unreachable source need not stop the others from serving.
  "${as_root[@]}" apt-get update </dev/null || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" \
    </dev/null || fail "the packages could not be installed"
}

# As many as there are cores, or as the memory feeds at a gigabyte each.
job_count() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemTotal/ { print int($2 / 1000000) }' /proc/meminfo)
  echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  step "Building ($preset)"
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" --parallel "$(job_count)" ${1:+--target "$@"}
}
