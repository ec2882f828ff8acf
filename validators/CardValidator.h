// The credit-card validator: the number's layout for the chosen brand, the
// rewrite of a number typed without delimiters, the first character, the
// "511" exemption and the Luhn check digit.
#pragma once

#include <string>

#include "compute/Calculator.h"
#include "validators/CardBrand.h"
#include "validators/CheckOutcome.h"

namespace zarn {

// One validation of a card number of the given brand (null: a brand code the
// validator does not know, always Bad). A number typed without delimiters in
// its plain length is rewritten in place into the dashed form; a number typed
// with delimiters must hold the grouped layout exactly (digits in the groups,
// a space or dash between them). A refused number is left as it was.
CheckOutcome CheckCardNumber(const CardBrand* brand, std::string& number);

// The screen of the six card entries. The brand comes from DatFile.
// TEXT2(1) holds the number, TEXT2(2) the outcome.
class CardValidator : public Calculator {
 public:
  static constexpr int kNumberField = 1;
  static constexpr int kResultField = 2;

  bool Setup(EntryFields& form) override;
  bool Compute(EntryFields& form) override;

 private:
  std::string number_;                // the number of the present run, kept for its capacity only
  std::string brandCode_;             // the DatFile of the last run
  const CardBrand* brand_ = nullptr;  // its brand
};

}  // namespace zarn
