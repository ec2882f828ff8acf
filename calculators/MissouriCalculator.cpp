#include "calculators/MissouriCalculator.h"

#include <cmath>

#include "base/NumericValue.h"
#include "base/TextSlice.h"
#include "calculators/LetterTable.h"
#include "calculators/NameForm.h"

namespace zarn {
namespace {

constexpr int kLastName = 0;
constexpr int kFirstName = 1;
constexpr int kMiddleInitial = 2;
constexpr int kBirthDate = 3;
constexpr int kSex = 4;
constexpr int kResult = 5;

constexpr const char* kInstructions =
    " Enter a Name and Date of Birth (in the format mm/dd/yy) to\n obtain a Missouri Driver License number.";

// The weight of one character position: for the letter index j the term is
// j * own + (j - 1) * previous, so a blank (j = 0) at a position with a
// previous weight adds a negative term.
struct PositionWeight {
  int field;
  std::size_t position;  // from 1
  double own;
  double previous;
};

constexpr PositionWeight kWeights[] = {
    {kLastName, 2, 9646219883.0, 371538440.0},
    {kLastName, 3, 357758857.0, 13779584.0},
    {kLastName, 4, 13269231.0, 510354.0},
    {kLastName, 5, 510355.0, 0.0},
    {kFirstName, 1, 18929.0, 728.0},
    {kFirstName, 2, 703.0, 26.0},
    {kFirstName, 3, 27.0, 0.0},
    {kMiddleInitial, 1, 1.0, 0.0},
};

}  // namespace

double MissouriNameSum(const LetterTableEntries& LetterTable, const std::string& lastName,
                       const std::string& firstName, const std::string& middleInitial) {
  const std::string* fields[] = {&lastName, &firstName, &middleInitial};
  double sum = 0;
  for (const PositionWeight& w : kWeights) {
    const std::string& text = *fields[w.field];
    if (w.position > text.size()) continue;  // beyond the end: nothing
    const int j = FindInLetterTable(LetterTable, text[w.position - 1]);
    if (j < 0) continue;  // neither a blank nor a capital letter: nothing
    sum += j * w.own + (w.previous != 0 ? (j - 1) * w.previous : 0.0);
  }
  return sum;
}

int16_t MissouriDateCode(int16_t month, int16_t day, bool female) {
  // Month and day come from two characters each (-9 to 99), so the code stays
  // far inside 16 bits.
  return static_cast<int16_t>(63 * month + 2 * day + (female ? 1 : 0));
}

std::string MissouriDigits(double wholeNumber) {
  const double magnitude = std::fabs(std::nearbyint(wholeNumber));
  // The sums and codes of this screen stay below 2^53; anything larger (or not
  // a number) cannot arise, but is still written without undefined conversion.
  if (!(magnitude < 9007199254740992.0)) return "0";
  return std::to_string(static_cast<long long>(magnitude));
}

std::string MissouriGroups(const std::string& digits) {
  return MidText(digits, 1, 4) + "-" + MidText(digits, 5, 4) + "-" + MidText(digits, 9, 4) + "-" +
         MidText(digits, 13, 4);
}

MissouriCalculator::MissouriCalculator(const Entry& entry) : entry_(entry) {}

FormLayout MissouriCalculator::Layout() const { return NameFormLayout(entry_, kInstructions); }

bool MissouriCalculator::Setup(EntryFields& form) {
  FillLetterTable(LetterTable);
  ApplyFormLayout(form, Layout());
  form.ShowForm();
  return true;
}

bool MissouriCalculator::Compute(EntryFields& form) {
  if (!AcceptNameInput(form, {kLastName, kFirstName, kBirthDate, kSex}, kResult)) return true;
  // The table is filled when the screen opens; a computation without a
  // set-up fills it rather than number every letter as missing.
  if (LetterTable.size() < 27) FillLetterTable(LetterTable);

  const std::string lastName = form.Text(kLastName);
  const double sum = MissouriNameSum(LetterTable, lastName, form.Text(kFirstName), form.Text(kMiddleInitial));

  const std::string date = form.Text(kBirthDate);
  const int16_t month = NumericValue16(MidText(date, 1, 2));
  const int16_t day = NumericValue16(MidText(date, 4, 2));
  const bool female = CharAt(form.Text(kSex), 1) == 'F';
  form.SetText(kSex, female ? "FEMALE" : "MALE");
  const int16_t dateCode = MissouriDateCode(month, day, female);

  const std::string digits = MidText(lastName, 1, 1) + MissouriDigits(sum) + MissouriDigits(dateCode);
  form.SetText(kResult, MissouriGroups(digits));
  return true;
}

}  // namespace zarn
