#include "compute/FieldKeyRule.h"

namespace zarn {

FieldKeyVerdict FieldKeyRule(const std::string& text, int width, const std::string& selectedText, int key) {
  const long n = static_cast<long>(text.size());
  if (n >= static_cast<long>(width) - 1 && key >= 32 && key <= 126) {
    return selectedText == text ? FieldKeyVerdict::ClearThenPass : FieldKeyVerdict::Discard;
  }
  return FieldKeyVerdict::Pass;
}

}  // namespace zarn
