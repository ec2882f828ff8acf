#include "engine/JurisdictionTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>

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
#include "engine/CalculatorRegistry.h"
#include "engine/DecoderRegistry.h"
#include "engine/EntryLookup.h"
#include "engine/ScreenDecoder.h"
#include "validators/CardValidator.h"
#include "validators/LicenceFormats.h"
#include "validators/SinValidator.h"

namespace zarn {
namespace {

const std::filesystem::path kShippedData = std::filesystem::path(ZARN_SOURCE_DIR) / "data";

// What an entry that is no information entry has: its computation, how its
// numbers are read back, its layout and number rule.
struct ScreenRow {
  const char* listText;
  const char* code;
  std::type_index calculator;
  std::type_index decoder;  // typeid(void): none
  std::span<const LayoutPart> layout;
  ScreenReading reading;
  bool blankBeforeDigitIsZero;
  const char* computeField;  // null: the field the screen starts in
};

const std::type_index kNone = typeid(void);

const ScreenRow kScreenRows[] = {
    {"California", "CA", typeid(CaliforniaCalculator), kNone, {}, ScreenReading::None, false, nullptr},
    {"Colorado", "CO", typeid(ColoradoCalculator), typeid(ScreenDecoder), kColoradoLayout,
     ScreenReading::YearOfIssue, false, "year-of-issue"},
    {"Florida", "FL", typeid(SoundexDateCalculator), typeid(SoundexDateDecoder), kFloridaLayout,
     ScreenReading::None, false, nullptr},
    {"Illinois", "IL", typeid(SoundexDateCalculator), typeid(SoundexDateDecoder), kWisconsinIllinoisLayout,
     ScreenReading::None, false, nullptr},
    {"Maryland", "MD", typeid(ThreeStateCalculator), typeid(ThreeStateDecoder), kThreeStateLayout,
     ScreenReading::None, false, nullptr},
    {"Michigan", "MI", typeid(ThreeStateCalculator), typeid(ThreeStateDecoder), kThreeStateLayout,
     ScreenReading::None, false, nullptr},
    {"Minnesota", "MN", typeid(ThreeStateCalculator), typeid(ThreeStateDecoder), kThreeStateLayout,
     ScreenReading::None, false, nullptr},
    {"Missouri", "MO", typeid(MissouriCalculator), kNone, kMissouriLayout, ScreenReading::None, false,
     nullptr},
    {"Nevada", "NV", typeid(NevadaCalculator), typeid(ScreenDecoder), kNevadaLayout,
     ScreenReading::SocialSecurityNumber, false, nullptr},
    {"New Hampshire", "NH", typeid(NewHampshireCalculator), typeid(NewHampshireDecoder), kNewHampshireLayout,
     ScreenReading::None, false, nullptr},
    {"Washington", "WA", typeid(WashingtonCalculator), typeid(ScreenDecoder), kWashingtonLayout,
     ScreenReading::BirthDate, true, nullptr},
    {"Wisconsin", "WI", typeid(SoundexDateCalculator), typeid(SoundexDateDecoder), kWisconsinIllinoisLayout,
     ScreenReading::None, false, nullptr},
    {"AMEX", "AX", typeid(CardValidator), kNone, {}, ScreenReading::None, false, nullptr},
    {"Carte Blanche", "CB", typeid(CardValidator), kNone, {}, ScreenReading::None, false, nullptr},
    {"Diners Club", "DI", typeid(CardValidator), kNone, {}, ScreenReading::None, false, nullptr},
    {"Discover", "DS", typeid(CardValidator), kNone, {}, ScreenReading::None, false, nullptr},
    {"MasterCard", "MC", typeid(CardValidator), kNone, {}, ScreenReading::None, false, nullptr},
    {"Visa", "VS", typeid(CardValidator), kNone, {}, ScreenReading::None, false, nullptr},
    {"Social Insurance Number (Canada)",
     "SI",
     typeid(SinValidator),
     kNone,
     {},
     ScreenReading::None,
     false,
     nullptr},
};

const ScreenRow* ScreenRowOf(const Entry& entry) {
  for (const ScreenRow& row : kScreenRows) {
    if (std::string(row.listText) == entry.text) return &row;
  }
  return nullptr;
}

// One row for each entry of the list, in its order, each with a code of its
// own: the data file's name but for Carte Blanche, which shares Diners
// Club's DI.DAT.
TEST(JurisdictionTable, OneRowForEachEntryWithACodeOfItsOwn) {
  const std::span<const Entry> list = EntryTable();
  const std::span<const Jurisdiction> rows = Jurisdictions();
  ASSERT_EQ(rows.size(), 68u);
  ASSERT_EQ(rows.size(), list.size());
  std::set<std::string> codes;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(list[i].text);
    EXPECT_EQ(rows[i].entry, &list[i]);
    EXPECT_EQ(rows[i].DataFile(), list[i].datFile);
    const std::string code(rows[i].code);
    EXPECT_TRUE(codes.insert(code).second) << "code " << code << " twice";
    EXPECT_EQ(code, std::string(list[i].text) == "Carte Blanche" ? "CB" : std::string(list[i].datFile, 2));
    EXPECT_EQ(EntryCode(list[i]), code);
    EXPECT_EQ(FindJurisdiction(list[i]), &rows[i]);
    EXPECT_EQ(FindJurisdictionByCode(code), &rows[i]);
  }
  EXPECT_EQ(FindJurisdiction(*FindEntry("Carte Blanche"))->DataFile(), "DI.DAT");
}

// Each row makes the computation, the decoder, the layout and the number
// rule that each entry had before the table; the information entries have
// none of them.
TEST(JurisdictionTable, EachEntryKeepsItsComputationDecoderAndLayout) {
  std::size_t screens = 0;
  for (const Jurisdiction& row : Jurisdictions()) {
    const Entry& entry = *row.entry;
    SCOPED_TRACE(entry.text);
    const ScreenRow* expected = ScreenRowOf(entry);
    const std::unique_ptr<Calculator> calculator = MakeCalculator(entry, kShippedData.string());
    const std::unique_ptr<LicenceDecoder> decoder = MakeDecoder(entry, kShippedData.string());
    if (expected == nullptr) {
      EXPECT_EQ(entry.kind, EntryKind::Information);
      EXPECT_EQ(row.makeCalculator, nullptr);
      EXPECT_EQ(calculator, nullptr);
      EXPECT_EQ(decoder, nullptr);
      EXPECT_FALSE(row.HasDecoder());
      EXPECT_TRUE(row.layout.empty());
      EXPECT_TRUE(row.helpFile.empty());
      continue;
    }
    ++screens;
    EXPECT_NE(entry.kind, EntryKind::Information);
    EXPECT_EQ(row.code, expected->code);
    ASSERT_NE(calculator, nullptr);
    const Calculator& made = *calculator;
    EXPECT_EQ(std::type_index(typeid(made)), expected->calculator);
    EXPECT_EQ(row.HasDecoder(), expected->decoder != kNone);
    EXPECT_EQ(HasDecoder(entry), expected->decoder != kNone);
    if (expected->decoder == kNone) {
      EXPECT_EQ(decoder, nullptr);
    } else {
      ASSERT_NE(decoder, nullptr);
      const LicenceDecoder& madeDecoder = *decoder;
      EXPECT_EQ(std::type_index(typeid(madeDecoder)), expected->decoder);
    }
    EXPECT_EQ(row.screenReading, expected->reading);
    EXPECT_EQ(row.layout.data(), expected->layout.data());
    EXPECT_EQ(row.layout.size(), expected->layout.size());
    EXPECT_EQ(LicenceLayout(entry).data(), expected->layout.data());
    EXPECT_EQ(row.numbers.blankBeforeDigitIsZero, expected->blankBeforeDigitIsZero);
    EXPECT_STREQ(row.numbers.computeField, expected->computeField);
  }
  EXPECT_EQ(screens, std::size(kScreenRows));
}

// The help file of a row is the one its screen pushes, and it is shipped.
TEST(JurisdictionTable, HelpFilesAreThoseOfTheScreens) {
  for (const Jurisdiction& row : Jurisdictions()) {
    if (row.makeCalculator == nullptr) continue;
    SCOPED_TRACE(row.entry->text);
    EXPECT_EQ(std::string(row.helpFile), MakeCalculator(*row.entry)->HelpFile());
    EXPECT_TRUE(std::filesystem::is_regular_file(kShippedData / std::string(row.helpFile)));
  }
  EXPECT_EQ(FindJurisdictionByCode("CB")->helpFile, "DI.HLP");
}

// The states, the District and the provinces name their jurisdiction in the
// published formats by their code; the cards and the SIN have none there.
TEST(JurisdictionTable, FormatsOfTheStatesAndProvinces) {
  LicenceFormatTable table;
  ASSERT_EQ(table.Read((kShippedData / kFormatTableFile).string()), "");
  std::size_t found = 0;
  for (const Jurisdiction& row : Jurisdictions()) {
    SCOPED_TRACE(row.entry->text);
    if (row.entry->kind == EntryKind::Validator) {
      EXPECT_TRUE(row.formats.empty());
      continue;
    }
    EXPECT_EQ(row.formats, row.code);
    const JurisdictionFormats* formats = table.Find(row.formats);
    ASSERT_NE(formats, nullptr);
    EXPECT_EQ(formats->code, row.code);
    ++found;
  }
  EXPECT_EQ(found, table.Jurisdictions().size());
}

// A copy of an entry finds its row; an entry that is not in the list finds
// none and gets no computation.
TEST(JurisdictionTable, CopiesFindTheirRowAndStrangersNone) {
  const Entry copy = *FindEntry("Maryland");
  ASSERT_NE(FindJurisdiction(copy), nullptr);
  EXPECT_EQ(FindJurisdiction(copy)->code, "MD");
  const Entry stranger{"Atlantis", "AT.DAT", EntryKind::Calculator};
  EXPECT_EQ(FindJurisdiction(stranger), nullptr);
  EXPECT_EQ(MakeCalculator(stranger), nullptr);
  EXPECT_EQ(MakeDecoder(stranger), nullptr);
  EXPECT_FALSE(HasDecoder(stranger));
  EXPECT_TRUE(LicenceLayout(stranger).empty());
  EXPECT_EQ(EntryCode(stranger), "AT");
  for (const char* word : {"", "C", "CBX", "XX", "D I"})
    EXPECT_EQ(FindJurisdictionByCode(word), nullptr) << word;
}

}  // namespace
}  // namespace zarn
