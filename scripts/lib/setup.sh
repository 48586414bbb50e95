# Shared set-up for scripts/run, scripts/package and scripts/test: the Debian
# packages each needs, installed only when missing. Sourced, not run;
# expects bash.

# The repository root, whatever the caller's current directory.
QK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# Building and running the program (scripts/run): the compiler, Qt 6,
# libjpeg-turbo, xcb, ImageMagick, which draws the icon from the board
# picture, and ccache, which every build tree compiles through (the cache is
# shared by every clone on the machine; see cmake/CompilerCache.cmake).
QK_RUN_PACKAGES=(
  cmake ninja-build g++ make pkg-config qt6-base-dev libjpeg62-turbo-dev libxcb1-dev imagemagick ccache
)

# Making the Debian package (scripts/package): dpkg-shlibdeps works out its dependencies.
QK_PACKAGE_PACKAGES=(
  dpkg-dev
)

# The layout of the C++ (scripts/format, and its check in scripts/test).
QK_FORMAT_PACKAGES=(
  clang-format-14
)

# Every C++ source and header of the repository, relative to its root: the
# files git keeps, or in a copy without git, those outside the build trees.
qk_cpp_sources() {
  if git -C "$QK_ROOT" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$QK_ROOT" ls-files -- '*.cpp' '*.h'
  else
    (cd "$QK_ROOT" && find . \( -name 'build*' -o -name '.git' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print |
      sed 's|^\./||' | sort)
  fi
}

# Everything else the test run needs (scripts/test).
QK_TEST_PACKAGES=(
  # unit tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # Qt's private headers: the widget tests switch Qt's accessibility on as a screen reader does
  qt6-base-private-dev
  # fuzzing: clang, and libclang-rt-14-dev for libFuzzer and the sanitizer runtimes
  clang libclang-rt-14-dev
  # end-to-end tests: a virtual X server, two window managers, input and screenshots,
  # and xrandr to split the screen into monitors
  xvfb openbox metacity xdotool x11-utils x11-xkb-utils xclip x11-xserver-utils
  # the Wayland sessions: a compositor (headless, or nested on the X
  # server), its X server for X programs, and Qt's Wayland platform
  weston xwayland qt6-wayland
  # the screen reader's road: a private session bus, the accessibility bus
  # and an AT-SPI client in Python
  dbus at-spi2-core python3-gi gir1.2-atspi-2.0
  # what a blind user hears: the Orca screen reader, its speech sent to a
  # null audio output (speech-dispatcher's libao output)
  orca speech-dispatcher speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins
  # the drawings of a window as the X server reports them (DAMAGE), for
  # the first frame's test and scripts/bench
  python3-xlib
  # fonts, so text renders the same everywhere
  fonts-dejavu-core fonts-liberation
  # the validators of the menu entry and the AppStream metainfo
  desktop-file-utils appstream
)

# Colour only for a person at a terminal; CI logs get plain text.
if [[ -t 1 && "${CI:-}" != "true" ]]; then
  qk_bold=$'\e[1m' qk_red=$'\e[31m' qk_reset=$'\e[0m'
else
  qk_bold='' qk_red='' qk_reset=''
fi

qk_step() { printf '%s==> %s%s\n' "$qk_bold" "$*" "$qk_reset"; }
qk_die() { printf '%serror: %s%s\n' "$qk_red" "$*" "$qk_reset" >&2; exit 1; }

# Runs a command as root: directly when we are root, through sudo otherwise.
qk_as_root() {
  if [[ $(id -u) -eq 0 ]]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    qk_die "need root to run '$*', and sudo is not installed"
  fi
}

# Prints the packages named as arguments that are not installed.
qk_missing_packages() {
  local package status
  for package in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || printf '%s\n' "$package"
  done
}

# Installs those of the packages named as arguments that are missing.
qk_ensure_packages() {
  command -v dpkg-query >/dev/null || qk_die "dpkg-query not found: these scripts expect Debian 12"
  local missing
  mapfile -t missing < <(qk_missing_packages "$@")
  if [[ ${#missing[@]} -eq 0 ]]; then
    return
  fi
  qk_step "installing missing Debian packages: ${missing[*]}"
  qk_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q \
    || qk_die "apt-get update failed"
  qk_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o Dpkg::Use-Pty=0 --no-install-recommends "${missing[@]}" \
    || qk_die "could not install: ${missing[*]}"
}

qk_jobs() { nproc 2>/dev/null || echo 2; }

# Configures the build tree given, with the cmake arguments that follow, for
# Ninja, which keeps every core busy to the end of a build where make leaves
# one idle between targets. A tree configured earlier for another generator
# is configured anew, as CMake cannot switch a tree's generator.
qk_configure() {
  local build=$1
  shift
  if [[ -f "$build/CMakeCache.txt" ]] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  fi
  cmake -G Ninja -S "$QK_ROOT" -B "$build" "$@"
}

# Configures and builds the program alone, without tests or benchmarks, in
# the build tree given; scripts/test keeps its own tree, build/.
qk_build_program() {
  local build=$1
  qk_step "configuring $build"
  qk_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQK_TESTS=OFF -DQK_BENCH=OFF
  qk_step "building Settings in $build (a first build takes a few minutes)"
  cmake --build "$build" --target Settings -j "$(qk_jobs)"
}
