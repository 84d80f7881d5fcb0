#!/usr/bin/env bash
# Shared by scripts/run and scripts/test: packages, the build, a private X display.
# Sourced, not run.
set -euo pipefail

PICKORY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PICKORY_BUILD="$PICKORY_ROOT/build"

# shellcheck disable=SC2034 # read by the scripts that source this file
PICKORY_BUILD_PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev libsdl2-dev libxcb1-dev fonts-dejavu-core fonts-liberation2)
# shellcheck disable=SC2034
PICKORY_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth openbox xdotool x11-utils xclip imagemagick sox libx11-dev libxfixes-dev)

log() { printf '%s\n' "$*" >&2; }
die() { log "error: $*"; exit 1; }

# --- clean-up on exit --------------------------------------------------------
# One EXIT trap for every helper: each registers a command, run last-first.
_pickory_exit_hooks=()
_pickory_run_exit_hooks() {
  local i
  for ((i = ${#_pickory_exit_hooks[@]} - 1; i >= 0; i--)); do
    eval "${_pickory_exit_hooks[i]}" || true
  done
  _pickory_exit_hooks=()
}
on_exit() {
  if ((${#_pickory_exit_hooks[@]} == 0)); then
    trap _pickory_run_exit_hooks EXIT
    # Turn a signal into an ordinary exit so the EXIT trap still tidies up.
    trap 'exit 130' INT
    trap 'exit 143' TERM
  fi
  _pickory_exit_hooks+=("$1")
}

# Ends a process this script started: politely first, then for sure.
stop_process() {
  local pid=$1 i
  [[ -n $pid ]] || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  for ((i = 0; i < 50; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# --- packages ----------------------------------------------------------------
_pickory_apt_updated=0

as_root() {
  if ((EUID == 0)); then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    die "not root and no sudo: cannot run '$*'"
  fi
}

package_installed() {
  [[ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true)" == "install ok installed" ]]
}

# Installs only what is missing, so a machine that has everything never waits on apt.
ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    package_installed "$pkg" || missing+=("$pkg")
  done
  ((${#missing[@]})) || return 0
  log "Installing: ${missing[*]}"
  # CI has no standard input; nothing here may stop to ask.
  if ((_pickory_apt_updated == 0)); then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update </dev/null
    _pickory_apt_updated=1
  fi
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    -o DPkg::Lock::Timeout=300 "${missing[@]}" </dev/null
}

# --- build -------------------------------------------------------------------
# Ninja re-runs CMake by itself when a CMakeLists.txt changes, so configure only
# a missing or half-made build folder. A folder made with another generator keeps it.
# build_project [FOLDER [CMAKE-ARGS...]]: the default build folder unless another is named.
build_project() {
  local folder=${1:-$PICKORY_BUILD}
  (($# > 0)) && shift
  if [[ ! -f $folder/build.ninja ]]; then
    local args=(-S "$PICKORY_ROOT" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@")
    [[ -f $folder/CMakeCache.txt ]] || args+=(-G Ninja)
    cmake "${args[@]}"
  fi
  cmake --build "$folder" -j"$(nproc)"
}

# --- display -----------------------------------------------------------------
display_usable() {
  [[ -n ${DISPLAY:-} ]] && command -v xdpyinfo >/dev/null 2>&1 &&
    timeout 5 xdpyinfo >/dev/null 2>&1
}

# Qt complains about, and some of it refuses, a runtime folder that is missing or open to others.
ensure_runtime_dir() {
  if [[ -n ${XDG_RUNTIME_DIR:-} && -d $XDG_RUNTIME_DIR && -O $XDG_RUNTIME_DIR ]]; then
    return 0
  fi
  XDG_RUNTIME_DIR="$(mktemp -d "${TMPDIR:-/tmp}/pickory-runtime.XXXXXX")"
  chmod 0700 "$XDG_RUNTIME_DIR"
  export XDG_RUNTIME_DIR
  on_exit "rm -rf $(printf '%q' "$XDG_RUNTIME_DIR")"
}

_display_taken() {
  [[ -e /tmp/.X11-unix/X$1 || -e /tmp/.X$1-lock ]]
}

# Waits up to $2 tenths of a second for command "$3..." to succeed while process $1 lives.
_wait_for() {
  local pid=$1 tenths=$2 i
  shift 2
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# The lock file names the server that owns the number: an answer from another
# run's server on the same number must not count as ours.
_our_server() {
  local owner
  owner="$(tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock")" || return 1
  [[ $owner == "$2" ]] && xdpyinfo -display ":$1" >/dev/null 2>&1
}

_wm_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Uses the display the caller asked for when it answers; otherwise starts Xvfb
# with openbox (stacking and focus need a window manager) and stops both on exit.
# PICKORY_DISPLAY_DEPTH sets the new display's colour depth (24 bits unless set).
start_display() {
  ensure_runtime_dir
  export QT_QPA_PLATFORM=xcb
  if display_usable; then
    return 0
  fi
  mkdir -p "$PICKORY_BUILD"
  : >"$PICKORY_BUILD/xvfb.log"
  local n xvfb_pid="" wm_pid dpi_args=(-dpi "${PICKORY_XVFB_DPI:-96}")
  # PICKORY_XVFB_DPI=server leaves the resolution to the X server (100 dpi for Xvfb).
  [[ ${PICKORY_XVFB_DPI:-} == server ]] && dpi_args=()
  # Runs of ours started together take turns choosing a number: an Xvfb that loses
  # the race for one removes the winner's lock file on its way out, and a third
  # would then take the same number.
  exec 9>"${TMPDIR:-/tmp}/pickory-display-$(id -u).lock"
  flock -w 120 9 || die "timed out waiting for another run to start its display"
  for ((n = 90; n < 190; n++)); do
    _display_taken "$n" && continue
    # The server must not inherit the turn, or it would hold it for its whole life.
    Xvfb ":$n" -screen 0 "1024x768x${PICKORY_DISPLAY_DEPTH:-24}" "${dpi_args[@]}" -nolisten tcp >>"$PICKORY_BUILD/xvfb.log" 2>&1 9>&- &
    xvfb_pid=$!
    on_exit "stop_process $xvfb_pid"
    if _wait_for "$xvfb_pid" 100 _our_server "$n" "$xvfb_pid"; then
      break
    fi
    # A server outside our runs took the number between the check and the start.
    stop_process "$xvfb_pid"
    xvfb_pid=""
  done
  exec 9>&-
  [[ -n $xvfb_pid ]] || die "could not start Xvfb (see $PICKORY_BUILD/xvfb.log)"
  export DISPLAY=":$n"

  openbox --sm-disable >"$PICKORY_BUILD/openbox.log" 2>&1 &
  wm_pid=$!
  on_exit "stop_process $wm_pid"
  _wait_for "$wm_pid" 100 _wm_running ||
    die "openbox did not start on $DISPLAY (see $PICKORY_BUILD/openbox.log)"
  log "Display $DISPLAY: Xvfb with openbox"
}

# --- test results ------------------------------------------------------------
# Prints "PASSED FAILED" from a ctest log, or nothing when it ran no test or
# never reached its summary.
ctest_counts() {
  sed 's/\x1b\[[0-9;]*m//g' "$1" |
    sed -nE 's/^[0-9]+% tests passed, ([0-9]+) tests? failed out of ([0-9]+).*/\1 \2/p' |
    tail -n 1 | { read -r failed total || exit 0; echo "$((total - failed)) $failed"; }
}
