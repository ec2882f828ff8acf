#include "validators/ElementNames.h"

#include <zarn/scan.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace zarn {
namespace {

struct ElementRow {
  std::string_view id;
  const char* name;
};

// In the order of the identifiers, for the binary search.
constexpr ElementRow kElements[] = {
    {"DAA", "customer full name"},
    {"DAB", "customer last name"},
    {"DAC", "customer first name"},
    {"DAD", "customer middle name"},
    {"DAE", "name suffix"},
    {"DAF", "name prefix"},
    {"DAG", "address - street 1"},
    {"DAH", "address - street 2"},
    {"DAI", "address - city"},
    {"DAJ", "address - jurisdiction code"},
    {"DAK", "address - postal code"},
    {"DAL", "residence street address 1"},
    {"DAM", "residence street address 2"},
    {"DAN", "residence city"},
    {"DAO", "residence jurisdiction code"},
    {"DAP", "residence postal code"},
    {"DAQ", "customer id number"},
    {"DAR", "license classification code"},
    {"DAS", "license restriction code"},
    {"DAT", "license endorsements code"},
    {"DAU", "physical description - height"},
    {"DAV", "height in centimeters"},
    {"DAW", "physical description - weight (pounds)"},
    {"DAX", "physical description - weight (kilograms)"},
    {"DAY", "physical description - eye color"},
    {"DAZ", "hair color"},
    {"DBA", "document expiration date"},
    {"DBB", "date of birth"},
    {"DBC", "physical description - sex"},
    {"DBD", "document issue date"},
    {"DBE", "issue timestamp"},
    {"DBF", "number of duplicates"},
    {"DBG", "alias / aka given name"},
    {"DBH", "organ donor"},
    {"DBI", "non-resident indicator"},
    {"DBJ", "unique customer identifier"},
    {"DBK", "social security number"},
    {"DBL", "alias / aka date of birth"},
    {"DBM", "alias / aka social security number"},
    {"DBN", "alias / aka family name"},
    {"DBO", "alias / aka last name"},
    {"DBP", "alias / aka first name"},
    {"DBQ", "alias / aka middle name"},
    {"DBR", "alias / aka suffix"},
    {"DBS", "alias / aka suffix name"},
    {"DCA", "jurisdiction-specific vehicle class"},
    {"DCB", "jurisdiction-specific restriction codes"},
    {"DCD", "jurisdiction-specific endorsement codes"},
    {"DCE", "physical description - weight range"},
    {"DCF", "document discriminator"},
    {"DCG", "country identification"},
    {"DCH", "federal commercial vehicle codes"},
    {"DCI", "place of birth"},
    {"DCJ", "audit information"},
    {"DCK", "inventory control number"},
    {"DCL", "race / ethnicity"},
    {"DCM", "standard vehicle classification"},
    {"DCN", "standard endorsement code"},
    {"DCO", "standard restriction code"},
    {"DCP", "jurisdiction-specific vehicle classification description"},
    {"DCQ", "jurisdiction-specific endorsement code description"},
    {"DCR", "jurisdiction-specific restriction code description"},
    {"DCS", "customer family name"},
    {"DCT", "customer given names"},
    {"DCU", "name suffix"},
    {"DDA", "compliance type"},
    {"DDB", "card revision date"},
    {"DDC", "hazmat endorsement expiration date"},
    {"DDD", "limited duration document indicator"},
    {"DDE", "family name truncation"},
    {"DDF", "first name truncation"},
    {"DDG", "middle name truncation"},
    {"DDH", "under 18 until"},
    {"DDI", "under 19 until"},
    {"DDJ", "under 21 until"},
    {"DDK", "organ donor indicator"},
    {"DDL", "veteran indicator"},
    {"PAA", "permit classification code"},
    {"PAB", "permit expiration date"},
    {"PAC", "permit identifier"},
    {"PAD", "permit issue date"},
    {"PAE", "permit restriction code"},
    {"PAF", "permit endorsement code"},
};

static_assert(std::is_sorted(std::begin(kElements), std::end(kElements),
                             [](const ElementRow& a, const ElementRow& b) { return a.id < b.id; }));

// An identifier of three bytes as one number that sorts as the text does.
constexpr std::uint32_t IdCode(std::string_view id) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(id[0])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(id[1])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(id[2]));
}

// The identifiers of kElements as numbers, in the same order: the search
// compares numbers, not texts (the payload reader asks for every element).
constexpr std::array<std::uint32_t, std::size(kElements)> kCodes = [] {
  std::array<std::uint32_t, std::size(kElements)> codes{};
  for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = IdCode(kElements[i].id);
  return codes;
}();

}  // namespace

const char* CardElementName(std::string_view id) {
  if (id.size() != 3) return nullptr;
  const std::uint32_t code = IdCode(id);
  const auto* at = std::lower_bound(kCodes.begin(), kCodes.end(), code);
  if (at == kCodes.end() || *at != code) return nullptr;
  return kElements[static_cast<std::size_t>(at - kCodes.begin())].name;
}

inline namespace v1 {

const char* ElementName(std::string_view id) { return CardElementName(id); }

}  // namespace v1
}  // namespace zarn
