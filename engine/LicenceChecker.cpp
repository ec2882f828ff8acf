// The licence check: the barcode's licence number against its holder, the
// published formats and the card's dates.
#include <zarn/zarn.h>

namespace zarn {
inline namespace v1 {

const char* ScanVerdictName(ScanVerdict verdict) {
  switch (verdict) {
    case ScanVerdict::Consistent:
      return "consistent";
    case ScanVerdict::Inconsistent:
      return "inconsistent";
    case ScanVerdict::CannotTell:
      break;
  }
  return "cannot tell";
}

}  // namespace v1
}  // namespace zarn
