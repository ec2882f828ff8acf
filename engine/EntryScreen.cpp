#include "engine/EntryScreen.h"

#include <cstdint>

#include "base/ByteScan.h"
#include "compute/EntryOps.h"
#include "compute/FieldKeyRule.h"
#include "compute/OutcomeMarker.h"
#include "engine/CalculatorRegistry.h"
#include "engine/EntryLookup.h"
#include "engine/FieldNames.h"

namespace zarn {
namespace {

constexpr std::string_view kOutcomeCaption = "Checksum Validation:";
constexpr int kNumber = NumberValidator::kNumberField;

}  // namespace

int RunOutcome::Status() const {
  if (fileError) return kExitFile;
  if (marker || bell || failedCheck) return kExitNoResult;
  return kExitResult;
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
  std::uint32_t rows = 0;  // the rows shown, one bit each
  int outcomeField = kNoField;
  for (int i = 0; i < kFieldCount; ++i) {
    const struct MemoryForm::Label& label = afterSetup_.LabelAt(i);
    if (!label.visible) continue;
    rows |= 1u << i;
    if (entry_->kind == EntryKind::Validator && label.caption == kOutcomeCaption) outcomeField = i;
  }
  form_ = afterSetup_;
  numberValidator_ = dynamic_cast<const NumberValidator*>(calculator_.get());
  constexpr int kResult = NumberValidator::kResultField;
  numbersAlone_ = numberValidator_ != nullptr && rows == ((1u << kNumber) | (1u << kResult)) &&
                  outcomeField == kResult && fields_.size() == 2 && fields_[0].index == kNumber &&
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

RunOutcome EntryScreen::CheckRunOutcome(Outcome check) {
  RunOutcome run;
  run.outcome = check;
  run.bell = check == Outcome::BadNumber;
  run.marker = WritesMarker(check);
  run.failedCheck = check != Outcome::Passed;
  return run;
}

EntryScreen::NumberRun EntryScreen::RunNumber(const std::string_view* typedNumber,
                                              const std::string_view* /*typedResult*/) {
  // What the validator's compute step leaves: the number as its check
  // leaves it, the outcome's text, the bell for a bad number. The focus
  // plays no part.
  const std::string_view typed =
      typedNumber != nullptr ? *typedNumber : std::string_view(afterSetup_.Text(kNumber));
  const NumberCheck check = numberValidator_->CheckNumber(typed);
  const std::string_view number = check.Number(typed);
  number_.assign(number.data(), number.size());
  NumberRun run;
  run.number = number_;
  run.result = OutcomeText(check.outcome);
  run.outcome = CheckRunOutcome(check.outcome);
  return run;
}

EntryScreen::TypedNumberRun EntryScreen::RunTypedNumber(std::string_view typed, char* out,
                                                        std::size_t& size) {
  const Outcome check = numberValidator_->CheckInto(typed, out, size);
  TypedNumberRun run;
  run.result = OutcomeText(check);
  run.outcome = CheckRunOutcome(check);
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
  // The compute step has recorded its outcome on the form.
  outcome.outcome = outcome.fileError ? Outcome::DataFileError : form_.LastOutcome();
  outcome.marker = WritesMarker(outcome.outcome);
  outcome.failedCheck = entry_->kind == EntryKind::Validator && outcome.outcome != Outcome::Passed;
  return outcome;
}

}  // namespace zarn
