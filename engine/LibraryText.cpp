#include "engine/LibraryText.h"

#include <utility>

#include "base/Cp437Utf8.h"

namespace zarn {

// Text given in `encoding`, as code page 437; throws BadText naming the field.
std::string InsideText(std::string_view text, TextEncoding encoding, const std::string& field) {
  if (encoding == TextEncoding::Cp437) return std::string(text);
  std::string cp437;
  std::string why;
  if (Utf8ToCp437Text(text, cp437, why) != Utf8Fault::None)
    throw Error(ErrorCode::BadText, field + ": " + why);
  return cp437;
}

// Code page 437 text in `encoding`, in place.
void OutsideText(std::string& text, TextEncoding encoding) {
  if (encoding == TextEncoding::Cp437) return;
  std::string utf8;
  AppendCp437AsUtf8(utf8, text);
  text = std::move(utf8);
}

}  // namespace zarn
