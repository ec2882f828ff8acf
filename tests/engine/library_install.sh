#!/usr/bin/env bash
# The installed library after its prefix was moved: this build is installed
# to a scratch prefix that is then moved elsewhere, and another project is
# built against the moved copy, once with find_package(zarn) (the static and
# the shared library) and once with pkg-config (the shared library, and the
# static one). Each program must find the data files of the moved copy with
# no directory given (Maryland and Michigan read THREE.DAT and MDMIMN.DAT):
# through the shared library's place, or the program's own in the prefix's
# bin/. ZARN_DATA_DIR overrides both. Last, make uninstall must remove
# everything make install put in place.
#
# library_install.sh BUILD_DIR SOURCE_DIR CMAKE GENERATOR CXX [LINKER_FLAGS]
set -euo pipefail

build=$1 source=$2 cmake=$3 generator=$4 cxx=$5 ldflags=${6:-}

# Without symbolic links in it: the library names the directories it finds
# by their real paths.
scratch=$(cd "$(mktemp -d "${TMPDIR:-/tmp}/zarn-install-XXXXXX")" && pwd -P)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "library_install: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$scratch/installed" >"$scratch/install.log" ||
  { cat "$scratch/install.log" >&2; fail "the install failed"; }
mv "$scratch/installed" "$scratch/prefix"
prefix=$scratch/prefix
data=$prefix/share/zarn

for file in include/zarn/zarn.h include/zarn/version.h lib/libzarn.a lib/libzarn.so lib/pkgconfig/zarn.pc; do
  [[ -e $prefix/$file ]] || fail "no $file in the installed copy"
done
[[ $(readlink "$prefix/lib/libzarn.so") == libzarn.so.1 ]] || fail "libzarn.so does not lead to libzarn.so.1"

# What the outside program prints, with the data directory it should use.
expected() {
  local dir=$1 licence=${2:-S-530-429-000-559}
  printf '%s\n' "version 1.0.0 1.0.0" "data $dir" "MD $licence" "MI $licence" \
    "SM$(printf '\xC3\xBC')TH S530-460-60-255" "error last-name: byte 0xFC is not UTF-8"
}

# Runs a program; its output must be expected's for the arguments that follow.
check_run() {
  local name=$1 program=$2
  shift 2
  "$program" >"$scratch/$name.out" 2>&1 || fail "$name: $program exited with status $?"
  expected "$@" >"$scratch/$name.expected"
  if ! cmp -s "$scratch/$name.expected" "$scratch/$name.out"; then
    diff "$scratch/$name.expected" "$scratch/$name.out" >&2 || true
    fail "$name: the output differs"
  fi
}

# With find_package(zarn): both programs are built, and installed into the
# moved prefix.
tree=$scratch/build-cmake
if ! "$cmake" -S "$source/tests/engine/outside_project" -B "$tree" -G "$generator" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_COMPILER="$cxx" \
  ${ldflags:+"-DCMAKE_EXE_LINKER_FLAGS=$ldflags"} >"$tree.log" 2>&1 ||
  ! "$cmake" --build "$tree" >>"$tree.log" 2>&1 ||
  ! "$cmake" --install "$tree" --prefix "$prefix" >>"$tree.log" 2>&1; then
  cat "$tree.log" >&2
  fail "the outside project does not build against the moved copy"
fi
# The shared library finds the data beside itself, wherever the program is.
check_run cmake-shared "$tree/outside_shared" "$data"
check_run cmake-shared-installed "$prefix/bin/outside_shared" "$data"
# The static library finds it beside the program in the prefix's bin/.
check_run cmake-static-installed "$prefix/bin/outside_static" "$data"

# ZARN_DATA_DIR comes first: a copy of the data files elsewhere is used, and
# a directory with THREE.DAT alone stops both at the name list MDMIMN.DAT.
copy=$scratch/copy
only=$scratch/three-only
mkdir "$copy" "$only"
cp "$data/THREE.DAT" "$data/MDMIMN.DAT" "$copy/"
cp "$data/THREE.DAT" "$only/"
ZARN_DATA_DIR=$copy check_run env-shared "$tree/outside_shared" "$copy"
ZARN_DATA_DIR=$copy check_run env-static "$prefix/bin/outside_static" "$copy"
ZARN_DATA_DIR=$only check_run env-shared-only "$tree/outside_shared" "$only" "File MDMIMN.DAT: File not found"
ZARN_DATA_DIR=$only check_run env-static-only "$tree/outside_static" "$only" "File MDMIMN.DAT: File not found"

# With pkg-config, which finds the moved prefix from the place of zarn.pc.
if command -v pkg-config >/dev/null; then
  export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
  libdir=$(pkg-config --variable=libdir zarn)
  [[ $(cd "$libdir" && pwd -P) == $(cd "$prefix/lib" && pwd -P) ]] || fail "pkg-config's libdir is $libdir"
  [[ $(pkg-config --modversion zarn) == 1.0.0 ]] || fail "pkg-config gives version $(pkg-config --modversion zarn)"
  [[ $(cd "$(pkg-config --variable=zarn_datadir zarn)" && pwd -P) == $(cd "$data" && pwd -P) ]] ||
    fail "pkg-config's zarn_datadir is not the moved data directory"
  main=$source/tests/engine/outside_project/main.cpp
  # shellcheck disable=SC2046  # the flags are words
  "$cxx" -std=c++17 -o "$scratch/pc-shared" "$main" $(pkg-config --cflags --libs zarn) \
    -Wl,-rpath,"$libdir" $ldflags 2>"$scratch/pc.log" || { cat "$scratch/pc.log" >&2; fail "pkg-config build failed"; }
  check_run pc-shared "$scratch/pc-shared" "$data"
  # The static library with the flags of --static, the program put in bin/.
  # shellcheck disable=SC2046
  "$cxx" -std=c++17 -o "$prefix/bin/pc-static" "$main" $(pkg-config --cflags zarn) \
    $(pkg-config --static --libs zarn | sed 's/-lzarn\b/-l:libzarn.a/') $ldflags 2>"$scratch/pc.log" ||
    { cat "$scratch/pc.log" >&2; fail "pkg-config --static build failed"; }
  if ldd "$prefix/bin/pc-static" | grep -q libzarn; then fail "pc-static is linked with the shared library"; fi
  check_run pc-static "$prefix/bin/pc-static" "$data"
else
  echo "library_install: no pkg-config; its part is left out" >&2
fi

# make uninstall removes all that make install put in place.
again=$scratch/again
make -s -C "$source" install BUILD="$build" PREFIX="$again" >"$scratch/make.log" 2>&1 ||
  { cat "$scratch/make.log" >&2; fail "make install failed"; }
[[ -e $again/lib/libzarn.so.1 && -e $again/lib/pkgconfig/zarn.pc ]] || fail "make install left out the library"
make -s -C "$source" uninstall BUILD="$build" >"$scratch/make.log" 2>&1 ||
  { cat "$scratch/make.log" >&2; fail "make uninstall failed"; }
left=$(find "$again" -type f -o -type l)
[[ -z $left ]] || fail "make uninstall left:"$'\n'"$left"
echo "library_install: the moved copy works with find_package and pkg-config"
