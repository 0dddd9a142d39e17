# Shared by ./run and ./test: install what the build needs, then configure and build into build/
# (and, for ./test, the sanitizer tree build-asan/). Sourced, not run.

zep_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The compiler cache (used when installed) keys on paths relative to the checkout, so a second
# clone or worktree of the same sources reuses what the first compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$zep_root}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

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

# zep_build [CMAKE_OPTION...]: the main tree build/ (gcc). Options given are set on every call,
# so that ./test can turn warnings into errors; without options the tree keeps its settings.
zep_build() {
  local dir="$zep_root/build"
  if [ ! -f "$dir/build.ninja" ] || [ $# -gt 0 ]; then
    cmake -S "$zep_root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null || exit 1
  fi
  cmake --build "$dir" -- -j"$(nproc)" || exit 1
}

# The sanitizer tree build-asan/: clang with AddressSanitizer and UndefinedBehaviorSanitizer,
# -O1 to keep the build short, no benchmarks, and the fuzz targets of the scan data readers.
zep_build_sanitized() {
  local dir="$zep_root/build-asan"
  cmake -S "$zep_root" -B "$dir" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DZEP_SANITIZE=ON -DZEP_BENCHMARKS=OFF -DZEP_FUZZ=ON \
    -DZEP_WERROR=ON >/dev/null || exit 1
  cmake --build "$dir" -- -j"$(nproc)" || exit 1
}

# The sanitizers' settings for every program the tests start: stop at the first finding, look
# for leaks at exit, and leave alone only the leaks listed in tools/lsan-suppressions.txt.
zep_sanitizer_environment() {
  # Abort rather than exit: a finding in a zeptool run must not pass for the exit status 1
  # that a black-box test expects of a refused file.
  export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
  export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$zep_root/tools/lsan-suppressions.txt:print_suppressions=0"
}
