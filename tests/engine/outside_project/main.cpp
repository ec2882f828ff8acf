// Prints the versions of the header and of the library, the default data
// directory, and what the Maryland and Michigan calculators give with it (they
// read THREE.DAT and MDMIMN.DAT there), then a UTF-8 name in and out.
#include <zarn/zarn.h>

#include <iostream>

#if !defined(ZARN_VERSION_MAJOR) || !defined(ZARN_VERSION_STRING)
#error "<zarn/zarn.h> gives no version macros"
#endif

namespace {

void Licence(const char* entry) {
  const zarn::Result result =
      zarn::Compute(entry, {{"last-name", "SMITH"}, {"first-name", "JOHN"}, {"date-of-birth", "07/15/60"}});
  std::cout << entry << ' ' << (result.fileError ? result.fileErrorMessage : result.Text("license-number"))
            << '\n';
}

}  // namespace

int main() {
  std::cout << "version " << ZARN_VERSION_STRING << ' ' << zarn::Version() << '\n';
  std::cout << "data " << zarn::DefaultDataDirectory() << '\n';
  Licence("MD");
  Licence("MI");
  const zarn::Result florida = zarn::Compute(
      "FL",
      {{"last-name", "Sm\xC3\xBCth"}, {"first-name", "John"}, {"date-of-birth", "07/15/60"}, {"sex", "M"}});
  std::cout << florida.Text("last-name") << ' ' << florida.Text("license-number") << '\n';
  try {
    zarn::Compute("FL", {{"last-name", "Sm\xFCth"}});
  } catch (const zarn::Error& error) {
    std::cout << "error " << error.what() << '\n';
  }
  return 0;
}
