# Debian packages the project needs, and the one function that installs them.
# Sourced by run.sh and test.sh.

# What building and playing the game needs.
BUILD_PACKAGES=(
  cmake g++ make pkg-config
  libsdl2-dev libgl1-mesa-dri
  libpng-dev libjpeg62-turbo-dev zlib1g-dev
  libfreetype-dev
  libvorbis-dev libogg-dev
  libopenal-dev libopenal1
  libxml2-dev
  libsqlite3-dev
  libcurl4-openssl-dev
  xdg-utils
  fonts-dejavu-core
)

# What only the tests need on top of that.
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool imagemagick
  python3 python3-pil python3-numpy sox vorbis-tools
  clang libclang-rt-14-dev
  locales
)

# Installs whatever of the given packages is missing. As root this runs apt-get;
# otherwise it prints the exact command and stops, so nothing is half set up.
ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local cmd="apt-get install -y --no-install-recommends ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Korvanta needs these Debian packages. Install them as root, then run this again:" >&2
    echo "  apt-get update && $cmd" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # shellcheck disable=SC2086
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures build/ with the given extra CMake options and builds TARGET
# ("all" for everything): build_korvanta TARGET [option...]
build_korvanta() {
  local target="$1"
  shift
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@"
  cmake --build build -j"$(nproc)" --target "$target"
}
