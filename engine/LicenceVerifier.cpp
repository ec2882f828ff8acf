#include "engine/LicenceVerifier.h"

#include <algorithm>

#include "calculators/LicencePositions.h"
#include "engine/JurisdictionTable.h"

namespace zarn {
namespace {

constexpr char kNumberField[] = "license-number";

struct Slice {
  std::size_t begin = 0;
  std::size_t length = 0;
};

// Where each part of the layout stands in a number of n positions; the last
// element is what follows the last part.
std::vector<Slice> LayOut(std::span<const LayoutPart> layout, std::size_t n) {
  std::vector<Slice> slices(layout.size() + 1);
  const auto rest =
      std::find_if(layout.begin(), layout.end(), [](const LayoutPart& p) { return p.length == 0; });
  std::size_t head = 0;
  std::size_t tail = 0;
  for (auto it = layout.begin(); it != layout.end(); ++it) {
    (it < rest ? head : tail) += static_cast<std::size_t>(it->length);
  }
  if (rest != layout.end() && n >= head + tail) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < layout.size(); ++i) {
      const std::size_t length =
          layout[i].length == 0 ? n - head - tail : static_cast<std::size_t>(layout[i].length);
      slices[i] = {at, length};
      at += length;
    }
    slices.back() = {n, 0};
    return slices;
  }
  // From the start, as far as the number goes.
  std::size_t at = 0;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const std::size_t begin = std::min(at, n);
    slices[i] = {begin, std::min(static_cast<std::size_t>(layout[i].length), n - begin)};
    at += static_cast<std::size_t>(layout[i].length);
  }
  slices.back() = {std::min(at, n), n > at ? n - at : 0};
  return slices;
}

std::string WithoutStars(std::string text) {
  while (!text.empty() && text.back() == '*') text.pop_back();
  return text;
}

}  // namespace

inline namespace v1 {

const char* PartResultText(PartCheck::Result result) {
  switch (result) {
    case PartCheck::Result::Same:
      return "same";
    case PartCheck::Result::Differs:
      return "differs";
    case PartCheck::Result::Missing:
      return "missing";
    case PartCheck::Result::NotGiven:
      return "not given";
    case PartCheck::Result::NotComputed:
      break;
  }
  return "not computed";
}

}  // namespace v1

std::vector<std::string> Verification::Differing() const {
  std::vector<std::string> names;
  for (const PartCheck& part : parts) {
    if (part.result != PartCheck::Result::Same && part.result != PartCheck::Result::NotComputed)
      names.push_back(part.part);
  }
  return names;
}

std::vector<PartCheck> CompareParts(std::span<const LayoutPart> layout, std::string_view given,
                                    std::string_view computed) {
  const std::vector<Slice> g = LayOut(layout, given.size());
  const std::vector<Slice> c = LayOut(layout, computed.size());
  std::vector<PartCheck> parts;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const LayoutPart& part = layout[i];
    PartCheck check;
    check.part = part.name;
    check.given = std::string(given.substr(g[i].begin, g[i].length));
    check.computed = std::string(computed.substr(c[i].begin, c[i].length));
    if (!part.computed) {
      check.result = PartCheck::Result::NotComputed;
    } else if (check.given.empty() && !check.computed.empty()) {
      check.result = PartCheck::Result::Missing;
    } else if (check.given.find(kUnknownPosition) != std::string::npos) {
      check.result = PartCheck::Result::NotGiven;
    } else if (part.starFilled ? WithoutStars(check.given) != WithoutStars(check.computed)
                               : check.given != check.computed) {
      check.result = PartCheck::Result::Differs;
    }
    parts.push_back(std::move(check));
  }
  if (g.back().length > 0) {
    parts.push_back(
        {"extra positions", std::string(given.substr(g.back().begin)), {}, PartCheck::Result::Differs});
  }
  return parts;
}

LicenceVerifier::LicenceVerifier(const Entry& entry, const std::string& dataDir) : screen_(entry, dataDir) {
  const Jurisdiction* row = FindJurisdiction(entry);
  if (row != nullptr) {
    layout_ = row->layout;
    numbers_ = row->numbers;
  }
  if (!screen_.Opened()) return;
  numberField_ = screen_.FindField(kNumberField);
  enterField_ = screen_.DefaultEnterField();
  if (numbers_.computeField != nullptr) {
    if (const ScreenField* field = screen_.FindField(numbers_.computeField)) enterField_ = field->index;
  }
}

Verification LicenceVerifier::Verify(const std::vector<FieldInput>& person, std::string_view given) {
  Verification verification;
  const RunOutcome outcome = screen_.Run(person, enterField_);
  if (outcome.fileError) {
    verification.fileError = true;
    verification.reason = screen_.FileErrorMessage();
    return verification;
  }
  verification.computed = numberField_ == nullptr ? std::string() : screen_.Form().Text(numberField_->index);
  if (outcome.marker || outcome.bell || verification.computed.empty()) {
    verification.reason = "the fields give no number" +
                          (verification.computed.empty() ? std::string() : ": " + verification.computed);
    return verification;
  }
  // Washington's last name is the number's first characters as the
  // calculator writes them, blanks and all ("VAN D").
  const bool blankDigit = numbers_.blankBeforeDigitIsZero;
  const std::size_t keptName = blankDigit ? static_cast<std::size_t>(layout_.front().length) : 0;
  verification.parts = CompareParts(layout_, LicencePositions(given, blankDigit, keptName),
                                    LicencePositions(verification.computed, blankDigit, keptName));
  verification.match = verification.Differing().empty();
  return verification;
}

}  // namespace zarn
