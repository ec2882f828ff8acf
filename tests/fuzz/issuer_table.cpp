// The issuer table IIN.DAT read from any bytes, and the lines of the input's
// tail looked up in it as IINs and as codes. A table that reads holds only
// sound rows: six-digit IINs, each once, and sources that the table gives;
// a table that does not read holds nothing.
//
// Input: the bytes of IIN.DAT, a NUL byte, then words to look up, one a line
// (see FuzzSupport.h).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "validators/IssuerTable.h"

namespace {

constexpr std::size_t kMaxLookups = 16;

bool SixDigits(const std::string& iin) {
  if (iin.size() != 6) return false;
  for (const char c : iin) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const zarn::fuzz::FileAndLines input = zarn::fuzz::SplitFileAndLines(data, size);
  zarn::IssuerTable table;
  const std::string error = table.Parse(input.file);
  if (!error.empty()) {
    if (error.rfind("line ", 0) != 0) __builtin_trap();
    if (!table.Issuers().empty() || !table.Sources().empty()) __builtin_trap();
    return 0;
  }
  for (const zarn::IssuerSource& source : table.Sources()) {
    if (source.key.empty() || source.url.empty() || source.title.empty()) __builtin_trap();
  }
  for (const zarn::Issuer& issuer : table.Issuers()) {
    if (!SixDigits(issuer.iin) || issuer.code.size() != 2 || issuer.sources.empty()) __builtin_trap();
    if (table.Find(issuer.iin) != &issuer || table.FindCode(issuer.code) == nullptr) __builtin_trap();
    for (const std::string& key : issuer.sources) {
      bool given = false;
      for (const zarn::IssuerSource& source : table.Sources()) given = given || source.key == key;
      if (!given) __builtin_trap();
    }
  }
  for (std::size_t k = 0; k < input.lines.size() && k < kMaxLookups; ++k) {
    const std::string& word = input.lines[k];
    if (const zarn::Issuer* issuer = table.Find(word); issuer != nullptr && issuer->iin != word)
      __builtin_trap();
    if (const zarn::Issuer* issuer = table.FindCode(word); issuer != nullptr && issuer->code != word)
      __builtin_trap();
  }
  return 0;
}
