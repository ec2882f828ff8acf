// The data elements of the card design's barcode, by their three-letter
// identifiers, with the name of each in lower case. The table holds the
// elements of every version from 01 on; where a later version renamed an
// element, the current name is given.
#pragma once

#include <string_view>

namespace zarn {

// The name of an element identifier ("customer id number" for DAQ); null for
// an identifier that no version of the card design defines. The identifier
// is matched exactly, in capitals.
const char* CardElementName(std::string_view id);

}  // namespace zarn
