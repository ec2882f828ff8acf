#include "engine/JurisdictionTable.h"

#include <array>
#include <cstring>

#include "calculators/CaliforniaCalculator.h"
#include "calculators/ColoradoCalculator.h"
#include "calculators/MissouriCalculator.h"
#include "calculators/NevadaCalculator.h"
#include "calculators/NewHampshireCalculator.h"
#include "calculators/NewHampshireDecoder.h"
#include "calculators/SoundexDateCalculator.h"
#include "calculators/SoundexDateDecoder.h"
#include "calculators/ThreeStateCalculator.h"
#include "calculators/ThreeStateDecoder.h"
#include "calculators/WashingtonCalculator.h"
#include "validators/CardValidator.h"
#include "validators/SinValidator.h"

namespace zarn {
namespace {

// The factories of the computations that the rows name. The entry tells the
// calculators that serve several entries which of them they serve.
std::unique_ptr<Calculator> MakeSoundexDate(const Entry& entry, const std::string&, CalculatorOptions) {
  return std::make_unique<SoundexDateCalculator>(entry);
}
std::unique_ptr<Calculator> MakeThreeState(const Entry& entry, const std::string& dataDir,
                                           CalculatorOptions options) {
  return std::make_unique<ThreeStateCalculator>(entry, dataDir, options);
}
std::unique_ptr<Calculator> MakeMissouri(const Entry& entry, const std::string&, CalculatorOptions) {
  return std::make_unique<MissouriCalculator>(entry);
}
std::unique_ptr<Calculator> MakeNewHampshire(const Entry&, const std::string&, CalculatorOptions) {
  return std::make_unique<NewHampshireCalculator>();
}
std::unique_ptr<Calculator> MakeWashington(const Entry&, const std::string&, CalculatorOptions) {
  return std::make_unique<WashingtonCalculator>();
}
std::unique_ptr<Calculator> MakeColorado(const Entry&, const std::string&, CalculatorOptions) {
  return std::make_unique<ColoradoCalculator>();
}
std::unique_ptr<Calculator> MakeCalifornia(const Entry&, const std::string& dataDir, CalculatorOptions) {
  return std::make_unique<CaliforniaCalculator>(dataDir);
}
std::unique_ptr<Calculator> MakeNevada(const Entry&, const std::string&, CalculatorOptions) {
  return std::make_unique<NevadaCalculator>();
}
std::unique_ptr<Calculator> MakeCard(const Entry& entry, const std::string&, CalculatorOptions) {
  return std::make_unique<CardValidator>(entry);
}
std::unique_ptr<Calculator> MakeSin(const Entry&, const std::string&, CalculatorOptions) {
  return std::make_unique<SinValidator>();
}

// The decoders of their own.
std::unique_ptr<LicenceDecoder> MakeSoundexDateDecoder(const Entry& entry, const std::string&) {
  return std::make_unique<SoundexDateDecoder>(entry);
}
std::unique_ptr<LicenceDecoder> MakeThreeStateDecoder(const Entry& entry, const std::string& dataDir) {
  return std::make_unique<ThreeStateDecoder>(entry, dataDir);
}
std::unique_ptr<LicenceDecoder> MakeNewHampshireDecoder(const Entry&, const std::string&) {
  return std::make_unique<NewHampshireDecoder>();
}

// The entry of a list text; a text that is not in the list does not build.
constexpr const Entry* Listed(std::string_view text) {
  for (const Entry& entry : kEntryList) {
    if (text == entry.text) return &entry;
  }
  throw "no entry of the list has this text";
}

// An entry that shows its information text; its code names its
// jurisdiction in the published formats too.
constexpr Jurisdiction Information(std::string_view text, std::string_view code) {
  return {.entry = Listed(text), .code = code, .formats = code};
}

constexpr Jurisdiction Card(std::string_view text, std::string_view code, std::string_view helpFile) {
  return {.entry = Listed(text), .code = code, .makeCalculator = MakeCard, .helpFile = helpFile};
}

constexpr std::array<Jurisdiction, kEntryList.size()> kJurisdictions = {{
    Information("Alabama", "AL"),
    Information("Alaska", "AK"),
    Information("Arizona", "AZ"),
    Information("Arkansas", "AR"),
    {.entry = Listed("California"),
     .code = "CA",
     .makeCalculator = MakeCalifornia,
     .helpFile = "CA.HLP",
     .formats = "CA"},
    {.entry = Listed("Colorado"),
     .code = "CO",
     .makeCalculator = MakeColorado,
     .screenReading = ScreenReading::YearOfIssue,
     .layout = kColoradoLayout,
     .numbers = {.computeField = "year-of-issue"},
     .helpFile = "CO.HLP",
     .formats = "CO"},
    Information("Connecticut", "CT"),
    Information("Delaware", "DE"),
    Information("District of Columbia", "DC"),
    {.entry = Listed("Florida"),
     .code = "FL",
     .makeCalculator = MakeSoundexDate,
     .makeDecoder = MakeSoundexDateDecoder,
     .layout = kFloridaLayout,
     .helpFile = "FL.HLP",
     .formats = "FL"},
    Information("Georgia", "GA"),
    Information("Hawaii", "HI"),
    Information("Idaho", "ID"),
    {.entry = Listed("Illinois"),
     .code = "IL",
     .makeCalculator = MakeSoundexDate,
     .makeDecoder = MakeSoundexDateDecoder,
     .layout = kWisconsinIllinoisLayout,
     .helpFile = "IL.HLP",
     .formats = "IL"},
    Information("Indiana", "IN"),
    Information("Iowa", "IA"),
    Information("Kansas", "KS"),
    Information("Kentucky", "KY"),
    Information("Louisiana", "LA"),
    Information("Maine", "ME"),
    {.entry = Listed("Maryland"),
     .code = "MD",
     .makeCalculator = MakeThreeState,
     .makeDecoder = MakeThreeStateDecoder,
     .layout = kThreeStateLayout,
     .helpFile = "MD.HLP",
     .formats = "MD"},
    Information("Massachusetts", "MA"),
    {.entry = Listed("Michigan"),
     .code = "MI",
     .makeCalculator = MakeThreeState,
     .makeDecoder = MakeThreeStateDecoder,
     .layout = kThreeStateLayout,
     .helpFile = "MI.HLP",
     .formats = "MI"},
    {.entry = Listed("Minnesota"),
     .code = "MN",
     .makeCalculator = MakeThreeState,
     .makeDecoder = MakeThreeStateDecoder,
     .layout = kThreeStateLayout,
     .helpFile = "MN.HLP",
     .formats = "MN"},
    Information("Mississippi", "MS"),
    {.entry = Listed("Missouri"),
     .code = "MO",
     .makeCalculator = MakeMissouri,
     .layout = kMissouriLayout,
     .helpFile = "MO.HLP",
     .formats = "MO"},
    Information("Montana", "MT"),
    Information("Nebraska", "NE"),
    {.entry = Listed("Nevada"),
     .code = "NV",
     .makeCalculator = MakeNevada,
     .screenReading = ScreenReading::SocialSecurityNumber,
     .layout = kNevadaLayout,
     .helpFile = "NV.HLP",
     .formats = "NV"},
    {.entry = Listed("New Hampshire"),
     .code = "NH",
     .makeCalculator = MakeNewHampshire,
     .makeDecoder = MakeNewHampshireDecoder,
     .layout = kNewHampshireLayout,
     .helpFile = "NH.HLP",
     .formats = "NH"},
    Information("New Jersey", "NJ"),
    Information("New Mexico", "NM"),
    Information("New York", "NY"),
    Information("North Carolina", "NC"),
    Information("North Dakota", "ND"),
    Information("Ohio", "OH"),
    Information("Oklahoma", "OK"),
    Information("Oregon", "OR"),
    Information("Pennsylvania", "PA"),
    Information("Rhode Island", "RI"),
    Information("South Carolina", "SC"),
    Information("South Dakota", "SD"),
    Information("Tennessee", "TN"),
    Information("Texas", "TX"),
    Information("Utah", "UT"),
    Information("Vermont", "VT"),
    Information("Virginia", "VA"),
    {.entry = Listed("Washington"),
     .code = "WA",
     .makeCalculator = MakeWashington,
     .screenReading = ScreenReading::BirthDate,
     .layout = kWashingtonLayout,
     .numbers = {.blankBeforeDigitIsZero = true},
     .helpFile = "WA.HLP",
     .formats = "WA"},
    Information("West Virginia", "WV"),
    {.entry = Listed("Wisconsin"),
     .code = "WI",
     .makeCalculator = MakeSoundexDate,
     .makeDecoder = MakeSoundexDateDecoder,
     .layout = kWisconsinIllinoisLayout,
     .helpFile = "WI.HLP",
     .formats = "WI"},
    Information("Wyoming", "WY"),
    Information("Alberta", "AB"),
    Information("British Columbia", "BC"),
    Information("Manitoba", "MB"),
    Information("New Brunswick", "NB"),
    Information("Newfoundland", "NF"),
    Information("Nova Scotia", "NS"),
    Information("Ontario", "ON"),
    Information("Prince Edward Island", "PI"),
    Information("Quebec", "QE"),
    Information("Saskatchewan", "SK"),
    Card("AMEX", "AX", "AX.HLP"),
    Card("Carte Blanche", "CB", "DI.HLP"),
    Card("Diners Club", "DI", "DI.HLP"),
    Card("Discover", "DS", "DS.HLP"),
    Card("MasterCard", "MC", "MC.HLP"),
    Card("Visa", "VS", "VS.HLP"),
    {.entry = Listed("Social Insurance Number (Canada)"),
     .code = "SI",
     .makeCalculator = MakeSin,
     .helpFile = "SI.HLP"},
}};

constexpr bool InListOrder() {
  for (std::size_t i = 0; i < kJurisdictions.size(); ++i) {
    if (kJurisdictions[i].entry != &kEntryList[i]) return false;
  }
  return true;
}
static_assert(InListOrder(), "one row for each entry of the list, in list order");

constexpr bool CodesUnique() {
  for (std::size_t i = 0; i < kJurisdictions.size(); ++i) {
    if (kJurisdictions[i].code.size() != 2) return false;
    for (std::size_t k = 0; k < i; ++k) {
      if (kJurisdictions[k].code == kJurisdictions[i].code) return false;
    }
  }
  return true;
}
static_assert(CodesUnique(), "every entry has a code of two letters of its own");

constexpr bool KindsServed() {
  for (const Jurisdiction& row : kJurisdictions) {
    const bool information = row.entry->kind == EntryKind::Information;
    if (information != (row.makeCalculator == nullptr)) return false;
    if (information != row.helpFile.empty()) return false;
  }
  return true;
}
static_assert(KindsServed(), "a screen and a help file for every entry but the information entries");

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::span<const Jurisdiction> Jurisdictions() { return kJurisdictions; }

const Jurisdiction* FindJurisdiction(const Entry& entry) {
  const Entry* listed = &entry;
  if (listed < kEntryList.data() || listed >= kEntryList.data() + kEntryList.size()) {
    // A copy of an entry holds the texts of the list.
    listed = nullptr;
    for (const Entry& e : kEntryList) {
      if (std::strcmp(e.text, entry.text) == 0 && std::strcmp(e.datFile, entry.datFile) == 0) listed = &e;
    }
    if (listed == nullptr) return nullptr;
  }
  return &kJurisdictions[static_cast<std::size_t>(listed - kEntryList.data())];
}

const Jurisdiction* FindJurisdictionByCode(std::string_view word) {
  if (word.size() != 2) return nullptr;
  for (const Jurisdiction& row : kJurisdictions) {
    if (Lower(word[0]) == Lower(row.code[0]) && Lower(word[1]) == Lower(row.code[1])) return &row;
  }
  return nullptr;
}

std::span<const LayoutPart> LicenceLayout(const Entry& entry) {
  const Jurisdiction* row = FindJurisdiction(entry);
  return row == nullptr ? std::span<const LayoutPart>() : row->layout;
}

}  // namespace zarn
