// The names by which the command line addresses the fields of an entry
// screen: the caption in lower case, blanks as hyphens, without its colon
// ("Date of Birth:" is date-of-birth).
#pragma once

#include <string>
#include <string_view>

namespace zarn {

// The field name of a caption.
std::string FieldName(std::string_view caption);

// A caption without its trailing colon and blanks ("Last Name:" gives
// "Last Name"), as JSON output keys the fields: a part of the caption.
std::string_view CaptionKey(std::string_view caption);

// A name as written in a CSV header or after "--": blanks around it are
// dropped and it is read like a caption, so "last-name", "Last Name" and
// "LAST NAME:" all give last-name.
std::string NormalizeFieldName(std::string_view written);

}  // namespace zarn
