#include "compute/FormLayout.h"

namespace zarn {

void ApplyFormLayout(EntryFields& form, const FormLayout& layout) {
  form.SetInfoVisible(false);
  form.SetTitle(layout.title.empty() ? form.SelectedEntry() : layout.title);
  for (int i = 0; i < kFieldCount; ++i) {
    const FormLayout::Row* row = nullptr;
    for (const FormLayout::Row& r : layout.rows) {
      if (r.field == i) row = &r;
    }
    form.SetLabelVisible(i, row != nullptr);
    form.SetFieldVisible(i, row != nullptr);
    if (row == nullptr) continue;
    form.SetLabel(i, row->caption);
    form.SetWidth(i, row->width);
  }
  form.SetLabelTop(kInstructionsLabel, layout.instructionsTop);
  form.SetLabelHeight(kInstructionsLabel, layout.instructionsHeight);
  form.SetLabelVisible(kInstructionsLabel, true);
  form.SetLabel(kInstructionsLabel, layout.instructions);
}

}  // namespace zarn
