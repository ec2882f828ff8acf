#include "validators/CardValidator.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "app/Globals.h"
#include "app/HelpStack.h"
#include "validators/Luhn.h"

namespace zarn {
namespace {

constexpr std::size_t kMinDigits = 11;
constexpr std::size_t kMaxDigits = 16;

// The characters from position start (counted from 1) on, at most count of
// them; empty beyond the end of the text.
std::string Mid(const std::string& text, std::size_t start, std::size_t count) {
  if (start < 1 || start > text.size()) return {};
  return text.substr(start - 1, count);
}

// The last count characters, or the whole text when it is shorter.
std::string Right(const std::string& text, std::size_t count) {
  return count >= text.size() ? text : text.substr(text.size() - count);
}

// The text cut into the groups by position, a dash at each boundary.
std::string Grouped(const std::string& text, const std::array<int, 4>& groups) {
  std::string out;
  std::size_t start = 1;
  for (int size : groups) {
    if (size <= 0) break;
    if (!out.empty()) out += '-';
    out += Mid(text, start, static_cast<std::size_t>(size));
    start += static_cast<std::size_t>(size);
  }
  return out;
}

// The characters at the digit positions of a grouped text: each group starts
// one position after the end of the one before, the delimiter between them
// being dropped whatever it is. Only the first groupCount groups are read.
std::string ReadGroups(const std::string& text, const std::array<int, 4>& groups, int groupCount) {
  std::string digits;
  std::size_t start = 1;
  for (int g = 0; g < groupCount && groups[static_cast<std::size_t>(g)] > 0; ++g) {
    const auto size = static_cast<std::size_t>(groups[static_cast<std::size_t>(g)]);
    digits += Mid(text, start, size);
    start += size + 1;
  }
  return digits;
}

bool IsCardChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == ' '; }

bool HasDelimiter(const std::string& text) { return text.find_first_of("- ") != std::string::npos; }

// How the digits are read from the number once its layout is accepted.
enum class Reading {
  Brand,      // the brand's own groups
  VisaShort,  // Visa 13 digits: groups 4-3-3 by position and the last three characters
};

}  // namespace

CheckOutcome CheckCardNumber(const CardBrand* brand, std::string& number) {
  const std::string typed = number;
  const std::size_t length = typed.size();

  for (char c : typed) {
    if (!IsCardChar(c)) return CheckOutcome::Bad;
  }
  if (brand == nullptr) return CheckOutcome::Bad;

  Reading reading = Reading::Brand;
  const bool delimited = HasDelimiter(typed);
  if (length == static_cast<std::size_t>(brand->GroupedLength())) {
    // Accepted as typed.
  } else if (length == static_cast<std::size_t>(brand->PlainLength()) && !(brand->visa && delimited)) {
    number = Grouped(typed, brand->groups);
  } else if (brand->visa && length == 13) {
    number = Grouped(typed, kVisaShortGroups);
    reading = Reading::VisaShort;
  } else if (brand->visa && delimited) {
    reading = Reading::VisaShort;
  } else {
    return CheckOutcome::Bad;
  }

  if (brand->firstChar != '\0' && (number.empty() || number.front() != brand->firstChar)) {
    return CheckOutcome::Bad;
  }

  const std::string digits = reading == Reading::Brand
                                 ? ReadGroups(number, brand->groups, brand->GroupCount())
                                 : ReadGroups(number, kVisaShortGroups, 3) + Right(number, 3);

  if (number.starts_with("511")) return CheckOutcome::NotRequired;

  if (digits.size() < kMinDigits || digits.size() > kMaxDigits) return CheckOutcome::Bad;
  // At most 16 characters, each adding at most 9: the total fits 16 bits.
  const auto total = static_cast<int16_t>(LuhnTotal(digits));
  return total % 10 == 0 ? CheckOutcome::Passed : CheckOutcome::Failed;
}

bool CardValidator::Setup(EntryFields& form) {
  const std::string entry = form.SelectedEntry();
  form.SetInfoVisible(false);
  form.SetTitle(entry);

  form.SetLabelVisible(0, false);
  form.SetLabel(kNumberField, "Credit Card Number:");
  form.SetLabelVisible(kNumberField, true);
  form.SetLabel(kResultField, "Checksum Validation:");
  form.SetLabelVisible(kResultField, true);
  for (int i = 3; i < kFieldCount; ++i) form.SetLabelVisible(i, false);

  form.SetLabelTop(kInstructionsLabel, 11);
  form.SetLabelHeight(kInstructionsLabel, 5);
  form.SetLabelVisible(kInstructionsLabel, true);
  form.SetLabel(kInstructionsLabel, " Enter a " + entry +
                                        " number to perform a checksum validation.\n"
                                        " You may use spaces or dashes as delimiters, or you may enter\n"
                                        " the number without delimiters.");

  form.SetFieldVisible(0, false);
  form.SetFieldVisible(kNumberField, true);
  form.SetFieldVisible(kResultField, true);
  form.SetWidth(kResultField, 7);
  for (int i = 3; i < kFieldCount; ++i) form.SetFieldVisible(i, false);

  // A brand code no brand has (never chosen from the list) keeps the design
  // width and pushes no help file; every run then reports "BAD #".
  if (const CardBrand* brand = FindCardBrand(DatFile)) {
    form.SetWidth(kNumberField, brand->fieldWidth);
    PushHelp(brand->helpFile);
  }

  form.ShowForm();
  return true;
}

bool CardValidator::Compute(EntryFields& form) {
  std::string number = form.Text(kNumberField);
  const CheckOutcome outcome = CheckCardNumber(FindCardBrand(DatFile), number);
  // A rewrite always changes the length, so a changed text is a rewritten one.
  if (number != form.Text(kNumberField)) form.SetText(kNumberField, number);
  WriteOutcome(form, outcome, kNumberField, kResultField);
  return true;
}

}  // namespace zarn
