#!/usr/bin/env bash
# Builds the Debian package from a build tree, unpacks it into a scratch root
# with dpkg -x, checks its files and its declared dependencies, then starts
# the unpacked program on a private Xvfb display with openbox, as on a
# Wayland desktop that left QT_QPA_PLATFORM unset, and waits for its main
# window "Setup" and its help window, each with the program's icon and of
# the window class that the menu entry names.
#
# usage: installed_package_test.sh BUILD_DIR SCRATCH_DIR PROGRAM EXPECTED_FILE...
set -euo pipefail

fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }
[[ $# -ge 4 ]] || fail "usage: $0 BUILD_DIR SCRATCH_DIR PROGRAM EXPECTED_FILE..."
build=$1 scratch=$2 program=$3
shift 3
expected_files=("$@")

for tool in cpack dpkg dpkg-deb dpkg-shlibdeps Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || fail "'$tool' is not installed (scripts/test installs it)"
done
[[ -f "$build/CPackConfig.cmake" ]] || fail "$build/CPackConfig.cmake is missing: is $build a configured build tree?"

rm -rf "$scratch"
mkdir -p "$scratch/out" "$scratch/root"

build_package() {
  cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
    || { cat "$scratch/cpack.log" >&2; fail "cpack could not build the package"; }
  local debs=("$scratch"/out/*.deb)
  [[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "cpack made no single .deb in $scratch/out"
  deb=${debs[0]}
  echo "built $(basename "$deb")"
}

check_files() {
  dpkg -x "$deb" "$scratch/root"
  local actual wanted
  actual=$(cd "$scratch/root" && find . -type f | sed 's#^\./#/#' | sort)
  wanted=$(printf '%s\n' "${expected_files[@]}" | sort)
  [[ "$actual" == "$wanted" ]] \
    || fail "the package's files differ from the expected ones:"$'\n'"$(diff <(echo "$wanted") <(echo "$actual") || true)"
  [[ -x "$scratch/root/usr/bin/$program" ]] || fail "/usr/bin/$program is not executable in the package"
}

# Each library package the program links must be declared, not merely present here.
check_fields() {
  local depends names section maintainer
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  # The package names alone, one a line, without their versions.
  names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
  for package in libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo libxcb1 libc6 libstdc++6; do
    grep -Fxq "$package" <<<"$names" || fail "Depends does not name $package: $depends"
  done
  # XWayland shows the program best on a Wayland desktop; Qt's Wayland
  # platform shows it where there is none.
  [[ "$(dpkg-deb -f "$deb" Recommends)" == "xwayland" ]] \
    || fail "Recommends is not xwayland: '$(dpkg-deb -f "$deb" Recommends)'"
  [[ "$(dpkg-deb -f "$deb" Suggests)" == "qt6-wayland" ]] \
    || fail "Suggests is not qt6-wayland: '$(dpkg-deb -f "$deb" Suggests)'"
  section=$(dpkg-deb -f "$deb" Section)
  [[ -n "$section" ]] || fail "the package declares no Section"
  maintainer=$(dpkg-deb -f "$deb" Maintainer)
  [[ "$maintainer" == *@* ]] || fail "the Maintainer field has no address: '$maintainer'"
  [[ -n "$(dpkg-deb -f "$deb" Description)" ]] || fail "the package has no Description"
}

pids=()
stop_all() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop_all EXIT

# A home of its own, so no settings of the caller's desktop take part.
start_desktop() {
  export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime"
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -noreset -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
  pids+=($!)
  local number
  read -r -t 20 number <&"$fd" || fail "Xvfb did not start (see $scratch/xvfb.log)"
  export DISPLAY=":$number"
  openbox >"$scratch/openbox.log" 2>&1 &
  pids+=($!)
}

# Prints the id of the shown window titled exactly $1, waiting up to 30 s.
wait_for_window() {
  local id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [[ -n "$id" ]] && { echo "$id"; return; }
    kill -0 "$app" 2>/dev/null || fail "the program ended before showing \"$1\" (see $scratch/program.log)"
    sleep 0.1
  done
  fail "no window titled \"$1\" within 30 s (see $scratch/program.log)"
}

# The icon goes on at the program's first idle moment, after the first
# windows' first frames: waits up to 10 s for it.
check_icon() {
  local icon
  for _ in $(seq 100); do
    icon=$(xprop -id "$2" _NET_WM_ICON) || fail "xprop could not read the icon of the window \"$1\""
    [[ "$icon" == "_NET_WM_ICON(CARDINAL) = "* ]] && return
    sleep 0.1
  done
  fail "the window \"$1\" has no icon: ${icon:0:200}"
}

# A dock groups a window under the menu entry whose StartupWMClass is the
# class in the window's WM_CLASS (the second of its two strings).
check_window_class() {
  local entry wanted class
  entry=$(find "$scratch/root/usr/share/applications" -name '*.desktop' | head -n 1)
  wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
  [[ -n "$wanted" ]] || fail "the menu entry $(basename "$entry") names no StartupWMClass"
  class=$(xprop -id "$2" WM_CLASS) || fail "xprop could not read the class of the window \"$1\""
  [[ "$class" == *", \"$wanted\"" ]] || fail "the window \"$1\" is not of the entry's class \"$wanted\": $class"
}

run_program() {
  start_desktop
  env -u QT_QPA_PLATFORM WAYLAND_DISPLAY=wayland-qk-absent XDG_SESSION_TYPE=wayland \
    "$scratch/root/usr/bin/$program" >"$scratch/program.log" 2>&1 &
  app=$!
  pids=("$app" "${pids[@]}")
  local title window
  for title in "Setup" "Instructions for Settings utility"; do
    window=$(wait_for_window "$title")
    check_icon "$title" "$window"
    check_window_class "$title" "$window"
    echo "window \"$title\" is up, with its icon and the menu entry's class"
  done
}

build_package
check_files
check_fields
run_program
echo "PASS"
