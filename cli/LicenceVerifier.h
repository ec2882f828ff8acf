// Whether a licence number belongs to a person: the number computed from the
// person's fields on the entry's screen, compared part by part with the
// given one. Parts that the calculator cannot know (tie-breakers, check
// digits) do not count against a match.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/LicenceLayout.h"
#include "engine/EntryScreen.h"
#include "engine/Jurisdiction.h"

namespace zarn {

struct PartCheck {
  enum class Result {
    Same,
    Differs,
    Missing,      // the given number ends before the part
    NotGiven,     // the given number has an unknown position there
    NotComputed,  // the calculator cannot know the part; it does not count
  };
  std::string part;      // "birth year"; "extra positions" for what follows the last part
  std::string given;     // the given number's positions there
  std::string computed;  // the computed number's
  Result result = Result::Same;
};

// "same", "differs", "missing", "not given", "not computed".
const char* PartResultText(PartCheck::Result result);

struct Verification {
  std::string computed;  // the text of the screen's number field
  // Empty when the numbers were compared; otherwise why not ("the fields
  // give no number: INCOMPLETE").
  std::string reason;
  bool match = false;
  std::vector<PartCheck> parts;
  bool fileError = false;
  // The names of the parts that differ (or are missing or not given).
  std::vector<std::string> Differing() const;
};

// Compares the positions of a given and a computed number over a layout.
std::vector<PartCheck> CompareParts(std::span<const LayoutPart> layout, std::string_view given,
                                    std::string_view computed);

class LicenceVerifier {
 public:
  // The entry's screen, its data files read in the current directory. The
  // entry must have a layout in the jurisdiction table.
  explicit LicenceVerifier(const Entry& entry);

  const EntryScreen& Screen() const { return screen_; }
  // The screen's field that shows the number.
  const ScreenField* NumberField() const { return numberField_; }

  // The person's fields (none of them the number field), then the
  // comparison with the number as it was written.
  Verification Verify(const std::vector<FieldInput>& person, std::string_view given);

 private:
  EntryScreen screen_;
  std::span<const LayoutPart> layout_;
  const ScreenField* numberField_ = nullptr;
  int enterField_ = kNoField;
  NumberRule numbers_;
  std::vector<FieldInput> inputs_;
};

}  // namespace zarn
