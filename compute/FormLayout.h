// The layout of an entry form as a table: the title, the caption and width of
// every row shown, and the instructions with their place. Each calculator
// keeps its layout as one of these, so a reader can hold it against the
// screen it describes, and ApplyFormLayout is the one place that lays a form
// out from it.
#pragma once

#include <string>
#include <vector>

#include "compute/EntryFields.h"

namespace zarn {

struct FormLayout {
  struct Row {
    int field = 0;          // TEXT2(field) and its caption LABEL2(field)
    std::string caption{};  // "Last Name:"
    int width = kDesignFieldWidth;
  };

  // LABEL1; empty for the text of the entry chosen in the list.
  std::string title{};
  // The rows shown, in any order; the other fields and their captions are
  // hidden.
  std::vector<Row> rows{};
  int instructionsTop = 14;
  int instructionsHeight = 4;
  std::string instructions{};  // LABEL2(6)
};

// Hides the information text and lays out the title, the rows and the
// instructions. The form is not shown.
void ApplyFormLayout(EntryFields& form, const FormLayout& layout);

}  // namespace zarn
