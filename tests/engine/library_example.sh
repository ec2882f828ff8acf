#!/usr/bin/env bash
# The library as another project uses it: this build is installed to a
# scratch prefix, which is then moved elsewhere (the package must not depend
# on where it was installed); examples/ and the program of the README's "As a
# library" section are configured against it with find_package(zarn), built
# and run, and their output is compared byte for byte with what they must
# print.
#
# library_example.sh BUILD_DIR SOURCE_DIR CMAKE GENERATOR CXX [LINKER_FLAGS]
set -euo pipefail

build=$1 source=$2 cmake=$3 generator=$4 cxx=$5 ldflags=${6:-}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/zarn-library-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "library_example: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$scratch/installed" >"$scratch/install.log" ||
  { cat "$scratch/install.log" >&2; fail "the install failed"; }
mv "$scratch/installed" "$scratch/prefix"
prefix=$scratch/prefix

[[ -f $prefix/include/zarn/zarn.h ]] || fail "no include/zarn/zarn.h"
archive=$(find "$prefix" -name libzarn.a -path "$prefix/lib*")
[[ -n $archive ]] || fail "no libzarn.a under lib"
package=$(dirname "$(find "$prefix" -name zarnConfig.cmake)")
[[ $package == "$(dirname "$archive")/cmake/zarn" ]] || fail "the package is not in lib/cmake/zarn: $package"
for file in zarnConfig.cmake zarnConfigVersion.cmake zarnTargets.cmake; do
  [[ -f $package/$file ]] || fail "no $file in $package"
done

# Configures, builds and runs a project against the installed copy; the
# program's standard output must equal the expected file.
run_project() {
  local name=$1 project=$2 program=$3 expected=$4
  local tree=$scratch/build-$name
  if ! "$cmake" -S "$project" -B "$tree" -G "$generator" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_CXX_COMPILER="$cxx" ${ldflags:+"-DCMAKE_EXE_LINKER_FLAGS=$ldflags"} >"$tree.log" 2>&1 ||
    ! "$cmake" --build "$tree" >>"$tree.log" 2>&1; then
    cat "$tree.log" >&2
    fail "$name: the project does not build against the installed package"
  fi
  "$tree/$program" >"$scratch/$name.out" || fail "$name: $program exited with status $?"
  if ! cmp -s "$expected" "$scratch/$name.out"; then
    diff "$expected" "$scratch/$name.out" >&2 || true
    fail "$name: the output differs from $expected"
  fi
}

run_project example "$source/examples" compute_licence "$source/tests/engine/library_example.expected"
run_project read "$source/examples" read_licence "$source/tests/engine/read_licence.expected"

# The README's section: its cmake lines, its program and the output it shows.
section=$scratch/readme-section.md
awk '/^## As a library$/ { on = 1; next } on && /^## / { exit } on' "$source/README.md" >"$section"
block() {  # the first fenced block of a language in the section
  awk -v fence="\`\`\`$1" '$0 == fence { on = 1; next } on && $0 == "```" { exit } on' "$section"
}
readme=$scratch/readme
mkdir -p "$readme"
block cpp >"$readme/main.cpp"
block text >"$readme/expected"
[[ -s $readme/main.cpp && -s $readme/expected ]] || fail "the README has no cpp or text block under 'As a library'"
{
  echo 'cmake_minimum_required(VERSION 3.20)'
  echo 'project(readme_example LANGUAGES CXX)'
  echo 'add_executable(app main.cpp)'
  block cmake
} >"$readme/CMakeLists.txt"
grep -q 'find_package(zarn' "$readme/CMakeLists.txt" || fail "the README's cmake block has no find_package(zarn)"
run_project readme "$readme" app "$readme/expected"
