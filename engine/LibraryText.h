// Text at the library's border: what a program gives in its encoding made
// code page 437, and code page 437 made the program's encoding again.
#pragma once

#include <zarn/zarn.h>

#include <string>
#include <string_view>

namespace zarn {

// Text given in `encoding`, as code page 437; throws BadText naming the field.
std::string InsideText(std::string_view text, TextEncoding encoding, const std::string& field);

// Code page 437 text in `encoding`, in place.
void OutsideText(std::string& text, TextEncoding encoding);

}  // namespace zarn
