#!/usr/bin/env bash
# Installs what a Debian or Ubuntu machine lacks to build and play the engine
# ("build") or also to run every test ("tests"). Installs nothing when all is
# there; without apt-get it names the packages and fails.
#   scripts/setup.sh build|tests
set -euo pipefail

mode=${1:-build}
case "$mode" in
  build|tests) ;;
  *) echo "usage: $0 build|tests" >&2; exit 2 ;;
esac

# Debian puts the chess programs in /usr/games, which root's PATH lacks.
has() { command -v "$1" >/dev/null 2>&1 || [ -x "/usr/games/$1" ]; }

need=()
has cmake || need+=(cmake)
has g++ || need+=(g++)
has make || need+=(make)
[ -f /usr/include/gtb-probe.h ] || need+=(libgaviotatb-dev)
[ -d /usr/share/gaviotatb ] || need+=(gaviotatb)
if [ "$mode" = tests ]; then
  [ -f /usr/include/gtest/gtest.h ] || need+=(googletest libgtest-dev)
  has python3 || need+=(python3)
  # Whole games through a real GUI: xboard, with polyglot as the UCI adapter,
  # under a headless X server, against Phalanx and stockfish; Toga II is one
  # more opponent for the match runner (bench/partidas.py). stockfish is also
  # the tests' oracle of legal moves.
  for tool in stockfish xboard polyglot phalanx toga2; do
    has $tool || need+=($tool)
  done
  has Xvfb || need+=(xvfb)
fi

[ ${#need[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "setup: missing, and no apt-get to install them: ${need[*]}" >&2
  echo "setup: install these packages (Debian names) with the system's package manager" >&2
  exit 1
fi
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || {
    echo "setup: not root and no sudo; as root run: apt-get install ${need[*]}" >&2
    exit 1
  }
  sudo=(sudo)
fi
echo "setup: installing ${need[*]}"
# Another apt run on the machine holds the lock for a while: wait for it.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
"${apt[@]}" update
"${apt[@]}" install -y "${need[@]}"
