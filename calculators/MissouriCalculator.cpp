#include "calculators/MissouriCalculator.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "base/NumericValue.h"
#include "base/ShortCopy.h"
#include "base/TextSlice.h"
#include "calculators/LetterTable.h"
#include "calculators/NameForm.h"
#include "compute/OutcomeMarker.h"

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

namespace {

// The sum of MissouriNameSum, each character numbered by positionOf(c): its
// index in the letter table, or -1.
template <typename PositionOf>
double NameSum(PositionOf positionOf, std::string_view lastName, std::string_view firstName,
               std::string_view middleInitial) {
  const std::string_view fields[] = {lastName, firstName, middleInitial};
  double sum = 0;
  for (const PositionWeight& w : kWeights) {
    const std::string_view text = fields[w.field];
    if (w.position > text.size()) continue;  // beyond the end: nothing
    const int j = positionOf(text[w.position - 1]);
    if (j < 0) continue;  // neither a blank nor a capital letter: nothing
    sum += j * w.own + (w.previous != 0 ? (j - 1) * w.previous : 0.0);
  }
  return sum;
}

// The digits of the whole number's magnitude, written at `to` (room for 20
// characters): gives their end.
char* PutMissouriDigits(char* to, double wholeNumber) {
  const double magnitude = std::fabs(std::nearbyint(wholeNumber));
  // The sums and codes of this screen stay below 2^53; anything larger (or not
  // a number) cannot arise, but is still written without undefined conversion.
  if (!(magnitude < 9007199254740992.0)) {
    *to = '0';
    return to + 1;
  }
  return std::to_chars(to, to + 20, static_cast<long long>(magnitude)).ptr;
}

void AppendMissouriDigits(std::string& out, double wholeNumber) {
  char digits[24];
  out.append(digits, static_cast<std::size_t>(PutMissouriDigits(digits, wholeNumber) - digits));
}

// The groups of MissouriGroups, written at `to` (room for 19 characters):
// gives their end.
char* PutMissouriGroups(char* to, std::string_view digits) {
  for (std::size_t start = 1; start <= 13; start += 4) {
    if (start > 1) *to++ = '-';
    for (const char c : MidView(digits, start, 4)) *to++ = c;
  }
  return to;
}

void AppendMissouriGroups(std::string& out, std::string_view digits) {
  char groups[24];
  out.append(groups, static_cast<std::size_t>(PutMissouriGroups(groups, digits) - groups));
}

}  // namespace

double MissouriNameSum(const LetterTableEntries& LetterTable, const std::string& lastName,
                       const std::string& firstName, const std::string& middleInitial) {
  return NameSum([&LetterTable](char c) { return FindInLetterTable(LetterTable, c); }, lastName, firstName,
                 middleInitial);
}

int16_t MissouriDateCode(int16_t month, int16_t day, bool female) {
  // Month and day come from two characters each (-9 to 99), so the code stays
  // far inside 16 bits.
  return static_cast<int16_t>(63 * month + 2 * day + (female ? 1 : 0));
}

std::string MissouriDigits(double wholeNumber) {
  std::string digits;
  AppendMissouriDigits(digits, wholeNumber);
  return digits;
}

std::string MissouriGroups(const std::string& digits) {
  std::string groups;
  AppendMissouriGroups(groups, digits);
  return groups;
}

MissouriCalculator::MissouriCalculator(const Entry& entry) : entry_(entry) {}

FormLayout MissouriCalculator::Layout() const { return NameFormLayout(entry_, kInstructions); }

void MissouriCalculator::FillTable() {
  FillLetterTable(LetterTable);
  for (std::size_t c = 0; c < positions_.size(); ++c) {
    positions_[c] = static_cast<std::int8_t>(FindInLetterTable(LetterTable, static_cast<char>(c)));
  }
}

bool MissouriCalculator::Setup(EntryFields& form) {
  FillTable();
  ApplyFormLayout(form, Layout());
  form.ShowForm();
  return true;
}

LicenceResult MissouriCalculator::Number(const Person& person) {
  if (person.lastName.empty() || person.firstName.empty()) return Refusal(Outcome::Incomplete);
  if (!NamesADay(person.birth)) return Refusal(Outcome::InvalidDate);
  // The table is filled when the screen opens; a computation without a
  // set-up fills it rather than number every letter as missing.
  if (LetterTable.size() < 27) FillTable();

  const double sum = NameSum([this](char c) { return positions_[static_cast<unsigned char>(c)]; },
                             person.lastName, person.firstName, person.middleName);
  const int16_t dateCode = MissouriDateCode(person.birth.month, person.birth.day, person.sex == Sex::Female);

  // The digits are put together in a buffer: the initial, then at most 16
  // digits twice; the groups take at most 19 characters.
  char digits[40];
  char* at = digits;
  *at++ = person.lastName.front();
  at = PutMissouriDigits(at, sum);
  at = PutMissouriDigits(at, dateCode);
  char groups[24];
  const char* end =
      PutMissouriGroups(groups, std::string_view(digits, static_cast<std::size_t>(at - digits)));
  LicenceResult result;
  result.text.Append(std::string_view(groups, static_cast<std::size_t>(end - groups)));
  return result;
}

bool MissouriCalculator::Compute(EntryFields& form) {
  const Outcome accepted = NameInputOutcome(form, {kLastName, kFirstName, kBirthDate, kSex}, kResult);
  if (accepted != Outcome::Computed) {
    form.SetOutcome(accepted);
    return true;
  }
  // The sex field is shown as the sex it was read as; the other fields
  // read here are not set before the result is.
  const Sex sex = ReadSex(form.Text(kSex));
  form.SetText(kSex, SexText(sex));
  const LicenceResult result = Number({form.Text(kLastName), form.Text(kFirstName), form.Text(kMiddleInitial),
                                       ReadBirthDate(form.Text(kBirthDate)), sex});
  form.SetOutcome(result.outcome);
  if (result.outcome != Outcome::Computed) {
    // This screen shows every refusal as incomplete input.
    form.SetText(kResult, MarkerText(Outcome::Incomplete));
    return true;
  }
  AssignShort(number_, result.View());  // kept, so that its room is kept too
  form.SetText(kResult, number_);
  return true;
}

}  // namespace zarn
