// Reads a licence number of one entry back into what it tells. A decoder
// keeps its working state itself, so decoders of several threads never meet.
#pragma once

#include <string>
#include <string_view>

#include "calculators/DecodedLicence.h"

namespace zarn {

class LicenceDecoder {
 public:
  virtual ~LicenceDecoder() = default;

  // Reads the data files that decoding needs. Empty, or the message of the
  // file that failed ("File THREE.DAT: File not found"); the decoder cannot
  // be used then.
  virtual std::string Open() { return {}; }

  // The number as people write it: with or without blanks and hyphens, in
  // any case, with or without the trailing positions that carry nothing
  // readable (written as the square 254 or '?' when they are unknown).
  virtual DecodedLicence Decode(std::string_view written) = 0;
  // The same into `decoded`, which it replaces whole. A decoder that reads
  // many numbers (the batch) fills one result in place and reuses its
  // strings and lists; by default it is Decode's result.
  virtual void DecodeInto(std::string_view written, DecodedLicence& decoded) { decoded = Decode(written); }

  // What the entry's numbers tell (DecodedPart bits), as every result of
  // Decode gives it in `parts`.
  virtual unsigned Parts() const = 0;
};

}  // namespace zarn
