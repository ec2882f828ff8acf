// Reads licence numbers back: decodes a Florida number, verifies it against
// a person, checks it against the published formats, and checks card
// numbers without a screen. The data directory is the installed copy's, or
// the first argument.
#include <zarn/zarn.h>

#include <iostream>
#include <string>

namespace {

std::string List(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text.empty() ? "none" : text;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dataDir = argc > 1 ? argv[1] : ZARN_EXAMPLE_DATA_DIR;
  const std::string number = "S530-475-60-255";

  zarn::Decoder florida("FL", dataDir);
  const zarn::DecodedLicence decoded = florida.Decode(number);
  std::cout << number << " decodes as " << decoded.lastNameCode << ", first names "
            << List(decoded.firstNames) << ", middle initials " << List(decoded.middleInitials) << ", born "
            << decoded.birthMonth << '/' << decoded.birthDay << "/" << decoded.birthYear << ", sex "
            << decoded.sex << '\n';

  zarn::Verifier verifier("FL", dataDir);
  const std::vector<zarn::Input> person = {{"last-name", "Smith"},
                                           {"first-name", "John"},
                                           {"middle-initial", "Q"},
                                           {"date-of-birth", "07/15/61"},
                                           {"sex", "M"}};
  const zarn::Verification verification = verifier.Verify(person, number);
  std::cout << "Belongs to John Q Smith born 07/15/61: " << (verification.match ? "yes" : "no")
            << " (differs: " << List(verification.Differing()) << ")\n";

  const zarn::FormatChecker checker(dataDir);
  const zarn::FormatCheck check = checker.Check("FL", number);
  std::cout << "Shape " << check.shape << ", fits";
  for (std::size_t i = 0; i < check.fits.size(); ++i) {
    if (check.fits[i]) std::cout << " \"" << check.jurisdiction->formats[i].text << '"';
  }
  std::cout << '\n';

  const zarn::NumberChecker visa("VS");
  for (const char* card : {"4111111111111111", "4111111111111112", "4111"}) {
    std::cout << card << ": " << zarn::OutcomeName(visa.Check(card)) << '\n';
  }
  return 0;
}
