# shellcheck shell=bash
# What ./play and ./check share. They set `root` to the checkout before they read this file.

# How many compilers and tests run side by side.
jobs=${VARROW_JOBS:-$(nproc)}
[[ $jobs =~ ^[1-9][0-9]*$ ]] || {
  printf '%s: VARROW_JOBS is a number of jobs, not "%s"\n' "${0##*/}" "$jobs" >&2
  exit 1
}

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
  # Asked once, before apt: a user whom sudo refuses is told what to run instead, and not asked again and again.
  if ((${#as_root[@]} > 0)) && ! sudo -v; then
    fail "sudo refused; as root, run: apt-get install ${missing[*]}"
  fi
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
  cmake --build "$folder" --parallel "$jobs" ${1:+--target "$@"}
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
  # Box2D's source comes unpacked, and is built with Debian's flags, by the tools of dpkg-dev.
  command -v dpkg-source >/dev/null && command -v dpkg-buildflags >/dev/null || packages+=(dpkg-dev)
  while read -r package; do
    # Box2D is built from its source instead: see build_arm64_box2d.
    [[ $package == libbox2d-dev ]] && continue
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

# Debian's arm64 Box2D is compiled with fused multiply-adds, which round once where the x86-64 build rounds twice, so
# bodies drift apart within a few steps. So the ARM build takes the source of the very version installed for this
# machine from Debian, with Debian's own patches and compiler flags, and builds it with contraction off, into
# build-arm64/box2d/ (done once for each version).
build_arm64_box2d() {
  local folder=${root:?}/build-arm64/box2d version
  version=$(dpkg-query -W -f '${Version}' "libbox2d-dev:$(dpkg --print-architecture)" 2>/dev/null) ||
    fail "libbox2d-dev is not installed"
  [[ -f $folder/installed && $(<"$folder/installed") == "$version" ]] && return 0
  say "Building Box2D $version for 64-bit ARM without fused multiply-adds, in $folder"
  rm -rf "$folder"
  mkdir -p "$folder/apt/lists/partial" "$folder/apt/cache/archives/partial" "$folder/apt/parts" "$folder/source"
  # The machine's package sources, read for source packages, with lists kept in this folder: apt's own are left alone.
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    if [[ -f $file ]]; then sed -E 's/^\s*deb\s/deb-src /; /^deb-src /!d' "$file"; fi
  done >"$folder/apt/sources.list"
  for file in /etc/apt/sources.list.d/*.sources; do
    if [[ -f $file ]]; then sed -E 's/^Types:.*/Types: deb-src/' "$file" && echo; fi
  done >"$folder/apt/parts/sources.sources"
  local apt=(apt-get -q -o "Dir::Etc::SourceList=$folder/apt/sources.list" -o "Dir::Etc::SourceParts=$folder/apt/parts"
    -o "Dir::State::Lists=$folder/apt/lists" -o "Dir::Cache=$folder/apt/cache" -o APT::Sandbox::User=root)
  "${apt[@]}" update >"$folder/apt.log" 2>&1 || true
  (cd "$folder/source" && "${apt[@]}" source "box2d=$version" >>"$folder/apt.log" 2>&1) ||
    fail "could not fetch the source of Box2D $version:"$'\n'"$(tail -5 "$folder/apt.log")"
  local source_folder
  source_folder=$(find "$folder/source" -mindepth 1 -maxdepth 1 -type d -name 'box2d-*' | head -1)
  [[ -n $source_folder ]] || fail "the source of Box2D $version did not unpack"

  local flags
  flags="$(DEB_HOST_ARCH=arm64 dpkg-buildflags --get CPPFLAGS) $(DEB_HOST_ARCH=arm64 dpkg-buildflags --get CXXFLAGS)"
  if ! {
    cmake -S "$source_folder" -B "$folder/build" -G Ninja --log-level=WARNING \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/arm64.cmake" -DCMAKE_BUILD_TYPE=None \
      -DCMAKE_CXX_FLAGS="$flags -ffp-contract=off" -DCMAKE_INSTALL_PREFIX="$folder/install" -DCMAKE_INSTALL_LIBDIR=lib \
      -DBUILD_SHARED_LIBS=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF &&
      cmake --build "$folder/build" --parallel "$jobs" && cmake --install "$folder/build"
  } >"$folder/build.log" 2>&1; then
    fail "could not build Box2D for ARM:"$'\n'"$(tail -20 "$folder/build.log")"
  fi
  echo "$version" >"$folder/installed"
}
