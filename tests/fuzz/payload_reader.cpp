// The barcode payload reader fed any bytes. It must never fail, and what it
// reads must hold whatever the text: values of printable ASCII without
// trailing blanks, identifiers of three capitals or digits, dates that name
// days, a bounded list of warnings, and an error only where nothing of the
// holder could be read. Reading the same text twice gives the same payload.
//
// Input: the text of a payload.
#include <zarn/scan.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "validators/CardDates.h"
#include "validators/PayloadReader.h"

namespace {

bool IdByte(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

void CheckDate(const zarn::CardDate& date) {
  if (date.Known() && !zarn::IsCalendarDay(date.year, date.month, date.day)) __builtin_trap();
  if (!date.Known() && (date.month != 0 || date.day != 0)) __builtin_trap();
}

bool Same(const zarn::Payload& a, const zarn::Payload& b) {
  if (a.error != b.error || a.warnings != b.warnings || a.iin != b.iin || a.version != b.version ||
      a.licenceNumber != b.licenceNumber || a.lastName != b.lastName || a.firstName != b.firstName ||
      a.middleName != b.middleName || a.elements.size() != b.elements.size())
    return false;
  for (std::size_t i = 0; i < a.elements.size(); ++i)
    if (a.elements[i].id != b.elements[i].id || a.elements[i].value != b.elements[i].value) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const zarn::Payload p = zarn::ParsePayload(text);
  for (const zarn::PayloadElement& e : p.elements) {
    if (e.id.size() != 3 || !IdByte(e.id[0]) || !IdByte(e.id[1]) || !IdByte(e.id[2])) __builtin_trap();
    for (const char c : e.value)
      if (c < 0x20 || c > 0x7e) __builtin_trap();
    if (!e.value.empty() && e.value.back() == ' ') __builtin_trap();
    if (e.subfile.size() != 2) __builtin_trap();
  }
  for (const char c : p.licenceNumber + p.lastName + p.firstName + p.middleName)
    if (c < 0x20 || c > 0x7e || (c >= 'a' && c <= 'z')) __builtin_trap();
  CheckDate(p.birthDate);
  CheckDate(p.issueDate);
  CheckDate(p.expiryDate);
  if (p.sex != 0 && p.sex != 'M' && p.sex != 'F') __builtin_trap();
  if (p.warnings.size() > zarn::kMaxPayloadWarnings + 1) __builtin_trap();
  if (p.subfiles.size() > 99) __builtin_trap();
  if (p.Ok()) {
    if (p.licenceNumber.empty() && p.lastName.empty() && p.firstName.empty()) __builtin_trap();
    if (p.fileType != "ANSI " && p.fileType != "AAMVA") __builtin_trap();
    if (text.size() > zarn::kMaxPayloadBytes) __builtin_trap();
  } else if (p.error.find('\n') != std::string::npos) {
    __builtin_trap();
  }
  if (!Same(p, zarn::ParsePayload(text))) __builtin_trap();
  return 0;
}
