# What ./play, ./check and CI share. Source it from the project's root.

# Installs whatever is missing of the named sections of tools/packages.txt.
install_packages() {
  local package missing=() installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
  for package in $(awk -v wanted=" $* " '/^#/ { next } /^\[/ { on = index(wanted, " " substr($0, 2, length - 2) " "); next } on' tools/packages.txt); do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing the missing Debian packages: ${missing[*]}"
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds a preset: all of it, or the targets named after it.
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level WARNING
  cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
