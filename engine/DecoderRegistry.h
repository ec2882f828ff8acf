// Which decoder reads back the licence numbers of an entry.
#pragma once

#include <memory>
#include <string>

#include "calculators/LicenceDecoder.h"
#include "compute/EntryTable.h"

namespace zarn {

// The decoder of an entry whose numbers can be read back (Florida,
// Wisconsin, Illinois, Maryland, Michigan, Minnesota, New Hampshire, and the
// decoding directions of Washington, Colorado and Nevada), its data files
// read from dataDir (empty: the current directory); null for any other entry.
// Open() it before use.
std::unique_ptr<LicenceDecoder> MakeDecoder(const Entry& entry, const std::string& dataDir = {});

// Whether MakeDecoder gives a decoder for the entry.
bool HasDecoder(const Entry& entry);

}  // namespace zarn
