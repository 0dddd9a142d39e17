# Shared by ./run and ./test: install what the build needs, then configure and build into build/.
# Sourced, not run.

zep_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

zep_install_packages() {
  local missing=()
  local pkg
  while read -r pkg; do
    case "$pkg" in ''|'#'*) continue;; esac
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done < "$zep_root/tools/debian-packages.txt"
  [ ${#missing[@]} -eq 0 ] && return 0
  local cmd="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root, then start again:" >&2
    echo "  sudo sh -c '$cmd'" >&2
    exit 1
  fi
  echo "Installing ${missing[*]} ..."
  sh -c "$cmd" || { echo "Package installation failed." >&2; exit 1; }
}

zep_build() {
  local dir="$zep_root/build"
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$zep_root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo || exit 1
  fi
  cmake --build "$dir" -- -j"$(nproc)" || exit 1
}
