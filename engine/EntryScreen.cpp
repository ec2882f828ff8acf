#include "engine/EntryScreen.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "base/ByteScan.h"
#include "compute/EntryOps.h"
#include "compute/FieldKeyRule.h"
#include "engine/CalculatorRegistry.h"
#include "engine/EntryLookup.h"
#include "engine/FieldNames.h"

namespace zarn {
namespace {

constexpr std::string_view kMarkers[] = {"INCOMPLETE", "INVALID",     "BAD #",      "UN-FOUND",
                                         "UNK",        "UNAV",        "UNAVAIL",    "UNKNOWN",
                                         "BAD LIC #",  "INVALID SSN", "INVALID YOB"};

// The markers of each length below 16, at most three of a length.
constexpr std::size_t kMarkerBuckets = 16;
constexpr std::size_t kBucketSize = 3;
struct MarkersByLength {
  std::array<std::array<std::string_view, kBucketSize>, kMarkerBuckets> markers{};
  std::array<std::uint8_t, kMarkerBuckets> counts{};
};

constexpr MarkersByLength kMarkersByLength = [] {
  MarkersByLength byLength;
  for (std::string_view marker : kMarkers) {
    // A marker that fits no bucket makes the initializer fail to compile.
    if (marker.size() >= kMarkerBuckets || byLength.counts[marker.size()] == kBucketSize)
      throw "marker table";
    byLength.markers[marker.size()][byLength.counts[marker.size()]++] = marker;
  }
  return byLength;
}();

constexpr std::string_view kOutcomeCaption = "Checksum Validation:";
constexpr int kNumber = NumberValidator::kNumberField;
constexpr std::string_view kPassed = "PASSED";

// Whether a text may be a marker, at a glance: its length and its first
// character are those of a marker.
struct MarkerGlance {
  std::size_t shortest = kMarkerBuckets;
  std::size_t longest = 0;
  std::array<bool, 256> firsts{};
};

constexpr MarkerGlance kMarkerGlance = [] {
  MarkerGlance glance;
  for (std::string_view marker : kMarkers) {
    glance.shortest = std::min(glance.shortest, marker.size());
    glance.longest = std::max(glance.longest, marker.size());
    glance.firsts[static_cast<unsigned char>(marker[0])] = true;
  }
  return glance;
}();

inline bool MayBeMarkerText(std::string_view text) {
  return text.size() >= kMarkerGlance.shortest && text.size() <= kMarkerGlance.longest &&
         kMarkerGlance.firsts[static_cast<unsigned char>(text[0])];
}

// Whether the marker text in field i is other than what was typed there
// (the last input for the field), as typed or in capitals.
bool GivenMarker(const std::string& text, std::span<const FieldText> inputs, int i) {
  std::string_view in;
  for (const FieldText& input : inputs) {
    if (input.index == i) in = input.text;
  }
  return text != in && text != UpperCase(std::string(in));
}

}  // namespace

int RunOutcome::Status() const {
  if (fileError) return kExitFile;
  if (marker || bell || failedCheck) return kExitNoResult;
  return kExitResult;
}

bool IsMarkerText(std::string_view text) {
  if (text.size() >= kMarkerBuckets) return false;
  const auto& markers = kMarkersByLength.markers[text.size()];
  const std::uint8_t count = kMarkersByLength.counts[text.size()];
  for (std::size_t m = 0; m < count; ++m) {
    if (markers[m][0] == text[0] && text == markers[m]) return true;
  }
  return false;
}

EntryScreen::EntryScreen(const Entry& entry, const std::string& dataDir)
    : entry_(&entry), info_(InfoOfEntry(entry)), afterSetup_(entry.text), form_(entry.text) {
  // The screen runs many inputs on one set-up, so the files a computation
  // reads are read once.
  calculator_ = MakeCalculator(entry, dataDir, {.readDataFilesOnce = true});
  if (!calculator_) return;
  opened_ = calculator_->Setup(afterSetup_);
  if (!opened_) return;
  for (int i = 0; i < kFieldCount; ++i) {
    if (!afterSetup_.LabelVisible(i) || !afterSetup_.FieldVisible(i)) continue;
    const std::string caption = afterSetup_.Label(i);
    fields_.push_back(
        {i, caption, FieldName(caption), afterSetup_.Width(i), TypingCapacity(afterSetup_.Width(i))});
  }
  defaultEnter_ = afterSetup_.FocusedField();
  for (int i = 0; i < kFieldCount; ++i) {
    const struct MemoryForm::Label& label = afterSetup_.LabelAt(i);
    if (!label.visible) continue;
    setupRows_ |= 1u << i;
    if (IsMarkerText(afterSetup_.Text(i))) setupMarkers_ |= 1u << i;
    if (entry_->kind == EntryKind::Validator && label.caption == kOutcomeCaption) outcomeField_ = i;
  }
  form_ = afterSetup_;
  numberValidator_ = dynamic_cast<const NumberValidator*>(calculator_.get());
  for (std::size_t o = 0; o < outcomeTexts_.size(); ++o) {
    outcomeTexts_[o] = OutcomeText(static_cast<CheckOutcome>(o));
    outcomeMarkers_[o] = IsMarkerText(outcomeTexts_[o]);
  }
  constexpr int kNumber = NumberValidator::kNumberField;
  constexpr int kResult = NumberValidator::kResultField;
  numbersAlone_ = numberValidator_ != nullptr && setupRows_ == ((1u << kNumber) | (1u << kResult)) &&
                  outcomeField_ == kResult && fields_.size() == 2 && fields_[0].index == kNumber &&
                  fields_[1].index == kResult;
}

std::string EntryScreen::FileErrorMessage() const {
  const MemoryForm& form = opened_ ? form_ : afterSetup_;
  if (form.FileErrors().empty()) return "the " + std::string(entry_->text) + " screen could not open";
  const MemoryForm::FileError& e = form.FileErrors().front();
  return "File " + e.fileName + ": " + e.errorText;
}

const ScreenField* EntryScreen::FindField(std::string_view name) const {
  const std::string wanted = NormalizeFieldName(name);
  for (const ScreenField& field : fields_) {
    if (field.name == wanted) return &field;
  }
  return nullptr;
}

int TypingCapacity(int width) {
  // Printable keys go through the entry form's key rule one after another,
  // into an empty field with nothing selected, until the rule drops one.
  static const std::string kNothingSelected;
  std::string typed;
  for (;;) {
    switch (FieldKeyRule(typed, width, kNothingSelected, 'x')) {
      case FieldKeyVerdict::Discard:
        return static_cast<int>(typed.size());
      case FieldKeyVerdict::ClearThenPass:
        typed.assign(1, 'x');
        break;
      case FieldKeyVerdict::Pass:
        typed += 'x';
        break;
    }
  }
}

std::string EntryScreen::TypingError(const ScreenField& field, std::string_view text) {
  // The key rule drops a printable key once the text is as long as the
  // capacity; other keys (codes above 127) are always let through.
  if (text.size() <= static_cast<std::size_t>(field.capacity) && bytescan::AllPrintable(text)) return {};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<unsigned char>(text[i]);
    if (code < 32 || code == 127) {
      return "the control character " + std::to_string(code) + " cannot be typed into a field";
    }
    if (code < 127 && i >= static_cast<std::size_t>(field.capacity)) {
      return "the field takes at most " + std::to_string(field.capacity) +
             (field.capacity == 1 ? " character" : " characters");
    }
  }
  return {};
}

RunOutcome EntryScreen::NumberOutcome(CheckOutcome check, std::string_view number,
                                      const std::string_view* typedNumber,
                                      const std::string_view* typedResult) const {
  // The outcome as Run reads it from the two rows shown: a marker the user
  // typed is no marker of the compute step.
  const auto outcome = static_cast<std::size_t>(check);
  const auto typedAs = [](std::string_view text, const std::string_view* typed) {
    return typed != nullptr && (text == *typed || text == UpperCase(std::string(*typed)));
  };
  RunOutcome run;
  run.bell = check == CheckOutcome::Bad;
  run.failedCheck = check != CheckOutcome::Passed;
  run.marker = (MayBeMarkerText(number) && IsMarkerText(number) && !typedAs(number, typedNumber)) ||
               (outcomeMarkers_[outcome] && !typedAs(outcomeTexts_[outcome], typedResult));
  return run;
}

EntryScreen::NumberRun EntryScreen::RunNumber(const std::string_view* typedNumber,
                                              const std::string_view* typedResult) {
  // What the validator's compute step leaves: the number as its check
  // leaves it, the outcome's text, the bell for a bad number. The focus
  // plays no part.
  const std::string_view typed =
      typedNumber != nullptr ? *typedNumber : std::string_view(afterSetup_.Text(kNumber));
  number_.assign(typed.data(), typed.size());
  const CheckOutcome check = numberValidator_->Check(number_);
  NumberRun run;
  run.number = number_;
  run.result = outcomeTexts_[static_cast<std::size_t>(check)];
  run.outcome = NumberOutcome(check, run.number, typedNumber, typedResult);
  return run;
}

EntryScreen::TypedNumberRun EntryScreen::RunTypedNumber(std::string_view typed, char* out,
                                                        std::size_t& size) {
  const CheckOutcome check = numberValidator_->CheckInto(typed, out, size);
  TypedNumberRun run;
  run.result = outcomeTexts_[static_cast<std::size_t>(check)];
  run.outcome = NumberOutcome(check, std::string_view(out, size), &typed, nullptr);
  return run;
}

RunOutcome EntryScreen::Run(const std::vector<FieldInput>& inputs, int enterField) {
  std::array<FieldText, kFieldCount> some{};
  std::vector<FieldText> many;  // for more inputs than fields, each applied in turn
  if (inputs.size() > some.size()) many.resize(inputs.size());
  const std::span<FieldText> texts =
      many.empty() ? std::span<FieldText>(some.data(), inputs.size()) : std::span<FieldText>(many);
  for (std::size_t i = 0; i < inputs.size(); ++i) texts[i] = {inputs[i].index, inputs[i].text};
  return Run(std::span<const FieldText>(texts), enterField);
}

RunOutcome EntryScreen::Run(std::span<const FieldText> inputs, int enterField) {
  std::uint32_t givenFields = 0;
  for (const FieldText& input : inputs) {
    if (input.index >= 0 && input.index < kFieldCount) givenFields |= 1u << input.index;
  }
  form_.ResetTo(afterSetup_, givenFields);
  for (const FieldText& input : inputs) form_.AssignText(input.index, input.text);
  form_.SetFocus(enterField);
  // Enter in the field completes the input; the calculator takes it and
  // computes, then the text of the focused field is selected.
  RunOutcome outcome;
  outcome.fileError = !calculator_->Compute(form_);
  if (!outcome.fileError) SelectActiveText(form_);
  // For now the outcome comes from the flags alone: a failed data file, else
  // Computed (markers, the bell and a failed check stay flags beside it)
  // until the compute steps hand over their own.
  if (outcome.fileError) outcome.outcome = Outcome::DataFileError;
  outcome.bell = form_.Bells() > afterSetup_.Bells();
  // A marker the user typed is no marker of the compute step.
  const auto computedMarker = [&](int i) {
    const std::string& text = form_.Text(i);
    if (!MayBeMarkerText(text) || !IsMarkerText(text)) return false;
    if ((givenFields >> i & 1) == 0) return true;
    return GivenMarker(text, inputs, i);
  };
  if (form_.ChangedLabels() == 0) {
    // The rows shown and their captions are those of set-up, and a field
    // that did not change holds its text of set-up.
    const std::uint32_t changed = form_.ChangedFields();
    for (std::uint32_t rows = setupRows_; rows != 0; rows &= rows - 1) {
      const int i = std::countr_zero(rows);
      if ((changed >> i & 1) != 0 ? computedMarker(i) : (setupMarkers_ >> i & 1) != 0) outcome.marker = true;
    }
    if (outcomeField_ != kNoField) outcome.failedCheck = form_.Text(outcomeField_) != kPassed;
    return outcome;
  }
  for (int i = 0; i < kFieldCount; ++i) {
    const struct MemoryForm::Label& label = form_.LabelAt(i);
    if (!label.visible) continue;
    if (computedMarker(i)) outcome.marker = true;
    if (entry_->kind == EntryKind::Validator && label.caption == kOutcomeCaption) {
      outcome.failedCheck = form_.Text(i) != kPassed;
    }
  }
  return outcome;
}

}  // namespace zarn
