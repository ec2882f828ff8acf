#include "validators/SinValidator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "validators/Luhn.h"
#include "validators/SinCheckDigit.h"

namespace zarn {
namespace {

// What each byte may stand for in a grouped number: a digit, or the dash or
// slash between groups.
constexpr unsigned kSinDigit = 1;
constexpr unsigned kSinDelimiter = 2;
constexpr auto kSinCharKinds = [] {
  std::array<std::uint8_t, 256> kinds{};
  for (int c = '0'; c <= '9'; ++c) kinds[static_cast<std::size_t>(c)] = kSinDigit;
  kinds['-'] = kSinDelimiter;
  kinds['/'] = kSinDelimiter;
  return kinds;
}();

}  // namespace

Outcome CheckSinInto(std::string_view typed, char* out, std::size_t& size) {
  if (typed.size() == 9) {
    const std::string_view n = typed;
    const char grouped[11] = {n[0], n[1], n[2], '-', n[3], n[4], n[5], '-', n[6], n[7], n[8]};
    std::memcpy(out, grouped, sizeof grouped);
    size = sizeof grouped;
  } else {
    size = std::min(typed.size(), kMaxCheckedLength);
    std::memcpy(out, typed.data(), size);
    if (typed.size() != 11) return Outcome::BadNumber;
  }
  // Characters 1-3, 5-7 and 9-11 are the digits, the dash or slash at 4 and
  // 8 the delimiters: an entry with its delimiters elsewhere would be
  // checked on other digits than the ones typed.
  const std::string_view n(out, size);
  unsigned laidOut = 1;
#pragma GCC unroll 11
  for (std::size_t i = 0; i < 11; ++i) {
    const unsigned wanted = i == 3 || i == 7 ? kSinDelimiter : kSinDigit;
    laidOut &= (kSinCharKinds[static_cast<unsigned char>(n[i])] & wanted) != 0;
  }
  if (!laidOut) return Outcome::BadNumber;
  const char digits[9] = {n[0], n[1], n[2], n[4], n[5], n[6], n[8], n[9], n[10]};
  const int16_t expected = SinExpectedCheckDigit(std::string_view(digits, sizeof digits));
  return expected == CheckCharValue(n.back()) ? Outcome::Passed : Outcome::Failed;
}

NumberCheck CheckSin(std::string_view number) { return CheckWith(number, CheckSinInto); }

const FormLayout& SinValidator::Layout() {
  static const FormLayout kLayout{
      .rows = {{kNumberField, "Social Insurance Number:", 12}, {kResultField, "Checksum Validation:", 6}},
      .instructionsTop = 12,
      .instructionsHeight = 4,
      .instructions =
          " Enter a Canadial Social Insurance Number to perform checksum\n"
          " validation."};
  return kLayout;
}

bool SinValidator::Setup(EntryFields& form) {
  ApplyFormLayout(form, Layout());
  form.ShowForm();
  return true;
}

}  // namespace zarn
