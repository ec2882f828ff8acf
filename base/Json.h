// JSON text for the command line's output.
#pragma once

#include <string>
#include <string_view>

namespace zarn {

// Appends a JSON string: the text in double quotes, with the quote, the
// backslash and every control character escaped. Other bytes pass as they are
// (the text is UTF-8, or code page 437 bytes with --raw).
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace zarn
