// The decoding directions of the Washington, Colorado and Nevada screens as
// a decoder: the number typed into the screen's licence field, Enter there,
// and the screen's results read back.
#pragma once

#include <string>
#include <string_view>

#include "calculators/LicenceDecoder.h"
#include "engine/EntryScreen.h"
#include "engine/Jurisdiction.h"

namespace zarn {

class ScreenDecoder : public LicenceDecoder {
 public:
  // The screen of a row whose screenReading is not None.
  explicit ScreenDecoder(const Jurisdiction& jurisdiction, const std::string& dataDir = {});

  std::string Open() override;
  DecodedLicence Decode(std::string_view written) override;
  unsigned Parts() const override;

 private:
  // The text of the screen's field of a name after the last run; empty when
  // it has none.
  std::string FieldText(std::string_view name) const;
  void ReadWashington(const std::string& positions, DecodedLicence& decoded) const;
  // From what the screen shows after its compute step gave `outcome`.
  void ReadColorado(const std::string& positions, Outcome outcome, DecodedLicence& decoded) const;
  void ReadNevada(Outcome outcome, DecodedLicence& decoded) const;
  // Puts a stand-in into each unknown position of typed that the screen
  // reads (Washington's date, Nevada's year), and marks what it gives as
  // unknown.
  void StandInForUnknown(std::string& typed, DecodedLicence& decoded) const;
  // Nevada with an unknown position among the first ten: the year only.
  void ReadNevadaInPart(const std::string& positions, DecodedLicence& decoded) const;

  ScreenReading reading_;
  NumberRule numbers_;
  EntryScreen screen_;
};

}  // namespace zarn
