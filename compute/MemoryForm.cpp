#include "compute/MemoryForm.h"

#include <bit>
#include <stdexcept>

#include "base/ByteScan.h"

namespace zarn {
void MemoryForm::ThrowOutOfRange(const char* what) { throw std::out_of_range(what); }

MemoryForm::MemoryForm(std::string selectedEntry) : selectedEntry_(std::move(selectedEntry)) {
  // Design values of the entry form: captions at rows 2, 4, ... 12, the
  // instructions box at row 14, four rows high.
  for (int i = 0; i < kFieldCount; ++i) labels_[FieldIndex(i)].top = 2 + 2 * i;
  labels_[kInstructionsLabel].top = 14;
  labels_[kInstructionsLabel].height = 4;
}

void MemoryForm::SetTitle(const std::string& caption) {
  TouchRest();
  title_ = caption;
}

void MemoryForm::SetLabel(int i, const std::string& caption) {
  labels_[LabelIndex(i)].caption = caption;
  TouchLabel(i);
}
void MemoryForm::SetLabelVisible(int i, bool visible) {
  labels_[LabelIndex(i)].visible = visible;
  TouchLabel(i);
}
void MemoryForm::SetLabelTop(int i, int top) {
  labels_[LabelIndex(i)].top = top;
  TouchLabel(i);
}
void MemoryForm::SetLabelHeight(int i, int height) {
  labels_[LabelIndex(i)].height = height;
  TouchLabel(i);
}

void MemoryForm::UppercaseTexts(std::uint32_t fields) {
  for (int i = 0; i < kFieldCount; ++i) {
    if ((fields >> i & 1) == 0) continue;
    Field& f = fields_[FieldIndex(i)];
    if (bytescan::NoneInRange<'a', 'z'>(f.text)) continue;  // SetText would find it equal
    for (char& c : f.text) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    f.selStart = 0;
    f.selLength = 0;
    TouchField(i);
  }
}

int MemoryForm::FirstEmptyField(int last) const {
  for (int i = 0; i <= last; ++i) {
    if (fields_[FieldIndex(i)].text.empty()) return i;
  }
  return last + 1;
}

void MemoryForm::SetWidth(int i, int width) {
  fields_[FieldIndex(i)].width = width;
  TouchField(i);
}
void MemoryForm::SetFieldVisible(int i, bool visible) {
  fields_[FieldIndex(i)].visible = visible;
  TouchField(i);
  if (!visible && focus_ == i) focus_ = kNoField;
}

void MemoryForm::ShowForm() {
  shown_ = true;
  if (!infoVisible_ && focus_ == kNoField) {
    for (int i = 0; i < kFieldCount; ++i) {
      if (fields_[FieldIndex(i)].visible) {
        focus_ = i;
        break;
      }
    }
  }
}

void MemoryForm::ShowFileError(const std::string& fileName, const std::string& errorText) {
  fileErrors_.push_back({fileName, errorText});
  TouchRest();
}

void MemoryForm::ResetTo(const MemoryForm& saved, std::uint32_t replaced) {
  if (&saved == this) return;
  if (resetFrom_ != &saved || resetFromChanges_ != saved.changes_.value) {
    *this = saved;
  } else {
    for (std::uint32_t bits = touchedLabels_; bits != 0; bits &= bits - 1) {
      const auto i = static_cast<std::size_t>(std::countr_zero(bits));
      labels_[i] = saved.labels_[i];
    }
    for (std::uint32_t bits = touchedFields_; bits != 0; bits &= bits - 1) {
      const auto i = static_cast<std::size_t>(std::countr_zero(bits));
      Field& field = fields_[i];
      const Field& from = saved.fields_[i];
      static_assert(sizeof(Field) == sizeof(std::string) + 4 * sizeof(int), "a member ResetTo does not copy");
      if ((replaced >> i & 1) == 0) field.text = from.text;
      field.width = from.width;
      field.visible = from.visible;
      field.selStart = from.selStart;
      field.selLength = from.selLength;
    }
    if (touchedRest_) {
      title_ = saved.title_;
      fileErrors_ = saved.fileErrors_;
    }
    // Values without a text are cheaper to copy than to track.
    infoVisible_ = saved.infoVisible_;
    shown_ = saved.shown_;
    focus_ = saved.focus_;
    bells_ = saved.bells_;
    outcome_ = saved.outcome_;
  }
  touchedLabels_ = 0;
  touchedFields_ = 0;
  touchedRest_ = false;
  resetFrom_ = &saved;
  resetFromChanges_ = saved.changes_.value;
}

}  // namespace zarn
