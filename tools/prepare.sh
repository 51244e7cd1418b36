# shellcheck shell=bash
# What ./play and ./check share. They set `root` to the checkout before they read this file.

say() { printf '==> %s\n' "$*"; }

fail() {
  printf '%s: %s\n' "${0##*/}" "$*" >&2
  exit 1
}

# install_missing_packages [LIST]: the packages named in LIST, packages.txt unless told otherwise.
install_missing_packages() {
  local list=${1:-packages.txt}
  if ! command -v dpkg-query >/dev/null; then
    say "This is no Debian system: install the likes of packages.txt yourself if the build fails"
    return
  fi

  local package missing=()
  while read -r package; do
    [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
  done < <(sed -E 's/#.*//; /^\s*$/d' "${root:?}/$list")
  ((${#missing[@]} > 0)) || return 0

  local as_root=()
  if (($(id -u) != 0)); then
    command -v sudo >/dev/null || fail "there is no sudo here; as root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  say "Installing${as_root[*]:+ with sudo}: ${missing[*]}"
  # One unreachable source fails the update, though the others may well have what is needed.
  "${as_root[@]}" apt-get update -qq || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" ||
    fail "could not install: ${missing[*]}"
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$root/$2
  shift 2
  say "Building in $folder"
  [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build "$folder" --parallel "$(nproc)" ${1:+--target "$@"}
}

# The cross compiler, qemu-user and the 64-bit ARM form of each library in packages.txt. Apt is asked first what it
# would do, and nothing is installed when that would remove or downgrade a package this machine already has.
install_arm64_packages() {
  command -v dpkg-query >/dev/null || fail "this is no Debian system: the ARM build needs Debian's arm64 packages"
  local as_root=()
  if (($(id -u) != 0)); then
    command -v sudo >/dev/null || fail "there is no sudo here; run ./check arm64 as root"
    as_root=(sudo)
  fi
  local packages=(g++-aarch64-linux-gnu qemu-user) package
  while read -r package; do
    [[ $package == lib* || $package == *-dev ]] && packages+=("$package:arm64")
  done < <(sed -E 's/#.*//; /^\s*$/d' "${root:?}/packages.txt")

  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    say "Adding the arm64 architecture"
    "${as_root[@]}" dpkg --add-architecture arm64
    "${as_root[@]}" apt-get update -qq || true
  fi
  local plan
  plan=$(LC_ALL=C apt-get install -s --no-install-recommends "${packages[@]}" 2>&1) ||
    fail "apt cannot install the ARM packages:"$'\n'"$plan"
  if grep -qE '^Remv |DOWNGRADED' <<<"$plan"; then
    fail "installing the ARM packages would remove or downgrade what is installed, so nothing was installed:"$'\n'"$(
      grep -E '^Remv |^Inst .*\[' <<<"$plan")"
  fi
  grep -q '^Inst ' <<<"$plan" || return 0
  say "Installing${as_root[*]:+ with sudo}: $(grep '^Inst ' <<<"$plan" | cut -d' ' -f2 | tr '\n' ' ')"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${packages[@]}" ||
    fail "could not install: ${packages[*]}"
}
