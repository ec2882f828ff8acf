// Lists the entries that compute, computes a Florida licence number from a
// name and a date of birth, and checks two Visa numbers. The data directory
// is the installed copy's, or the first argument.
#include <zarn/zarn.h>

#include <iostream>
#include <string>

namespace {

void Print(const zarn::Result& result) {
  std::cout << result.entry << ":\n";
  for (const zarn::FieldValue& field : result.fields) {
    std::cout << "  " << field.caption << ' ' << field.text << '\n';
  }
  std::cout << "  " << (result.Ok() ? "a result" : "no result") << (result.marker ? ", a marker" : "")
            << (result.bell ? ", the bell" : "") << (result.failedCheck ? ", the check failed" : "") << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dataDir = argc > 1 ? argv[1] : ZARN_EXAMPLE_DATA_DIR;

  std::cout << "Entries that compute:\n";
  for (const zarn::EntryInfo& entry : zarn::ListEntries()) {
    if (entry.kind == zarn::Kind::Information) continue;
    std::cout << "  " << entry.code << ' ' << entry.listText << " (" << zarn::KindName(entry.kind) << ")\n";
  }

  zarn::Engine florida("Florida", dataDir);
  const zarn::Result licence = florida.Compute({{"last-name", "Smith"},
                                                {"first-name", "John"},
                                                {"middle-initial", "Q"},
                                                {"date-of-birth", "07/15/60"},
                                                {"sex", "M"}});
  Print(licence);
  std::cout << "Licence number: " << licence.Text("license-number") << '\n';

  // One Engine serves every input of its entry.
  zarn::Engine visa("VS", dataDir);
  for (const char* number : {"4111111111111111", "4111111111111112"}) {
    Print(visa.Compute({{"credit-card-number", number}}));
  }

  try {
    visa.Compute({{"card-number", "4111111111111111"}});
  } catch (const zarn::Error& error) {
    std::cout << "Error: " << error.what() << '\n';
  }
  return 0;
}
