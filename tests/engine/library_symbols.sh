#!/usr/bin/env bash
# The libraries export the public interface and nothing else of theirs:
# every name of libzarn.a and libzarn.so that a program can link to and
# that names anything of zarn:: names it in the public version namespace
# zarn::v1::, and never the Engine's workings or the window system's code
# page table; the shared library exports nothing of the image libraries. The
# archive is one object.
#
# library_symbols.sh BUILD_DIR MAJOR_VERSION
set -euo pipefail

build=$1 major=$2
static=$build/libzarn.a
shared=$build/libzarn.so

fail() {
  echo "library_symbols: $*" >&2
  exit 1
}

[[ -f $static && -f $shared ]] || fail "no libzarn.a or libzarn.so in $build"

# Checks the exported names of one library, given as nm -C lines.
check() {
  local library=$1 names=$2
  # Every public function is there, so that the check below is not passed by
  # a list that is empty or unreadable.
  for name in 'zarn::v1::Version()' 'zarn::v1::ListEntries()' 'zarn::v1::DefaultDataDirectory' \
    'zarn::v1::Engine::Compute(' 'zarn::v1::Engine::Engine(' 'zarn::v1::Result::Text' \
    'zarn::v1::Compute(' 'typeinfo for zarn::v1::Error'; do
    grep -qF -- "$name" <<<"$names" || fail "$library does not export $name"
  done
  local leaked
  leaked=$(grep -E 'zarn::|winsys::' <<<"$names" | sed 's/zarn::v1:://g' | grep -E 'zarn::|winsys::' || true)
  [[ -z $leaked ]] || fail "$library exports names that are not public:"$'\n'"$leaked"
  leaked=$(grep -F 'Engine::Impl' <<<"$names" || true)
  [[ -z $leaked ]] || fail "$library exports the Engine's workings:"$'\n'"$leaked"
}

check libzarn.a "$(nm -C --defined-only --extern-only "$static")"
check libzarn.so "$(nm -C -D --defined-only "$shared")"

# The shared library links the image libraries (zxing-cpp, libpng, libjpeg)
# and gives none of their names, nor the copies of their inline functions it
# holds, to the programs that link it.
leaked=$(nm -C -D --defined-only "$shared" | sed 's/^[0-9a-f]* [A-Za-z] //' | grep -E '^(ZXing::|png_|jpeg_)' || true)
[[ -z $leaked ]] || fail "libzarn.so exports names of the image libraries:"$'\n'"$leaked"

members=$(ar t "$static" | wc -l)
[[ $members -eq 1 ]] || fail "libzarn.a holds $members objects, not one"

soname=$(readelf -d "$shared" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
[[ $soname == "libzarn.so.$major" ]] || fail "the SONAME is '$soname', not libzarn.so.$major"
echo "library_symbols: both libraries export the public names only"
