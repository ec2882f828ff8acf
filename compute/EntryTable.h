// The 68 entries of the selection list, in list order.
#pragma once

#include <array>
#include <span>
#include <string>

namespace zarn {

enum class EntryKind { Information, Calculator, Validator };

struct Entry {
  const char* text;     // the list text, e.g. "Florida"
  const char* datFile;  // e.g. "FL.DAT"
  EntryKind kind;
};

// The list itself, for tables that hold its entries in other layers.
inline constexpr std::array<Entry, 68> kEntryList = {{
    {"Alabama", "AL.DAT", EntryKind::Information},
    {"Alaska", "AK.DAT", EntryKind::Information},
    {"Arizona", "AZ.DAT", EntryKind::Information},
    {"Arkansas", "AR.DAT", EntryKind::Information},
    {"California", "CA.DAT", EntryKind::Calculator},
    {"Colorado", "CO.DAT", EntryKind::Calculator},
    {"Connecticut", "CT.DAT", EntryKind::Information},
    {"Delaware", "DE.DAT", EntryKind::Information},
    {"District of Columbia", "DC.DAT", EntryKind::Information},
    {"Florida", "FL.DAT", EntryKind::Calculator},
    {"Georgia", "GA.DAT", EntryKind::Information},
    {"Hawaii", "HI.DAT", EntryKind::Information},
    {"Idaho", "ID.DAT", EntryKind::Information},
    {"Illinois", "IL.DAT", EntryKind::Calculator},
    {"Indiana", "IN.DAT", EntryKind::Information},
    {"Iowa", "IA.DAT", EntryKind::Information},
    {"Kansas", "KS.DAT", EntryKind::Information},
    {"Kentucky", "KY.DAT", EntryKind::Information},
    {"Louisiana", "LA.DAT", EntryKind::Information},
    {"Maine", "ME.DAT", EntryKind::Information},
    {"Maryland", "MD.DAT", EntryKind::Calculator},
    {"Massachusetts", "MA.DAT", EntryKind::Information},
    {"Michigan", "MI.DAT", EntryKind::Calculator},
    {"Minnesota", "MN.DAT", EntryKind::Calculator},
    {"Mississippi", "MS.DAT", EntryKind::Information},
    {"Missouri", "MO.DAT", EntryKind::Calculator},
    {"Montana", "MT.DAT", EntryKind::Information},
    {"Nebraska", "NE.DAT", EntryKind::Information},
    {"Nevada", "NV.DAT", EntryKind::Calculator},
    {"New Hampshire", "NH.DAT", EntryKind::Calculator},
    {"New Jersey", "NJ.DAT", EntryKind::Information},
    {"New Mexico", "NM.DAT", EntryKind::Information},
    {"New York", "NY.DAT", EntryKind::Information},
    {"North Carolina", "NC.DAT", EntryKind::Information},
    {"North Dakota", "ND.DAT", EntryKind::Information},
    {"Ohio", "OH.DAT", EntryKind::Information},
    {"Oklahoma", "OK.DAT", EntryKind::Information},
    {"Oregon", "OR.DAT", EntryKind::Information},
    {"Pennsylvania", "PA.DAT", EntryKind::Information},
    {"Rhode Island", "RI.DAT", EntryKind::Information},
    {"South Carolina", "SC.DAT", EntryKind::Information},
    {"South Dakota", "SD.DAT", EntryKind::Information},
    {"Tennessee", "TN.DAT", EntryKind::Information},
    {"Texas", "TX.DAT", EntryKind::Information},
    {"Utah", "UT.DAT", EntryKind::Information},
    {"Vermont", "VT.DAT", EntryKind::Information},
    {"Virginia", "VA.DAT", EntryKind::Information},
    {"Washington", "WA.DAT", EntryKind::Calculator},
    {"West Virginia", "WV.DAT", EntryKind::Information},
    {"Wisconsin", "WI.DAT", EntryKind::Calculator},
    {"Wyoming", "WY.DAT", EntryKind::Information},
    {"Alberta", "AB.DAT", EntryKind::Information},
    {"British Columbia", "BC.DAT", EntryKind::Information},
    {"Manitoba", "MB.DAT", EntryKind::Information},
    {"New Brunswick", "NB.DAT", EntryKind::Information},
    {"Newfoundland", "NF.DAT", EntryKind::Information},
    {"Nova Scotia", "NS.DAT", EntryKind::Information},
    {"Ontario", "ON.DAT", EntryKind::Information},
    {"Prince Edward Island", "PI.DAT", EntryKind::Information},
    {"Quebec", "QE.DAT", EntryKind::Information},
    {"Saskatchewan", "SK.DAT", EntryKind::Information},
    {"AMEX", "AX.DAT", EntryKind::Validator},
    {"Carte Blanche", "DI.DAT", EntryKind::Validator},
    {"Diners Club", "DI.DAT", EntryKind::Validator},
    {"Discover", "DS.DAT", EntryKind::Validator},
    {"MasterCard", "MC.DAT", EntryKind::Validator},
    {"Visa", "VS.DAT", EntryKind::Validator},
    {"Social Insurance Number (Canada)", "SI.DAT", EntryKind::Validator},
}};

std::span<const Entry> EntryTable();

// The entry whose list text equals the text exactly; null when none does.
const Entry* FindEntry(const std::string& listText);

}  // namespace zarn
