#include "winsys/controls/DirListBox.h"

#include <algorithm>

#include "winsys/controls/ListNavigation.h"
#include "winsys/platform/DirectoryListing.h"
#include "winsys/platform/PathName.h"

namespace winsys {

DirListBox::DirListBox(Form& parent, std::string name, int index) : ListBox(parent, std::move(name), index) {}

const std::string& DirListBox::Path() const {
  Touch();
  return s_.path;
}

bool DirListBox::SetPath(const std::string& path) {
  Touch();
  const std::string kept = NormalizePath(path, CurrentDirectory());
  if (!IsDirectory(kept)) return false;
  const bool changed = kept != s_.path;
  s_.path = kept;
  Fill();
  if (changed && OnChange) OnChange();
  return true;
}

int DirListBox::PathIndex() const {
  Touch();
  return static_cast<int>(s_.parts.size());
}

std::string DirListBox::EntryName(int i) const {
  const int k = static_cast<int>(s_.parts.size());
  if (i < 0) return "";
  if (i == 0) return "/";
  if (i <= k) return s_.parts[static_cast<std::size_t>(i - 1)];
  if (i - k - 1 < static_cast<int>(s_.subdirs.size())) return s_.subdirs[static_cast<std::size_t>(i - k - 1)];
  return "";
}

std::string DirListBox::EntryPath(int i) const {
  Touch();
  const int k = static_cast<int>(s_.parts.size());
  if (i < 0 || i > k + static_cast<int>(s_.subdirs.size())) return "";
  if (i > k) return JoinPath(s_.path, s_.subdirs[static_cast<std::size_t>(i - k - 1)]);
  std::string out;
  for (int j = 0; j < i; ++j) out += "/" + s_.parts[static_cast<std::size_t>(j)];
  return out.empty() ? "/" : out;
}

bool DirListBox::OpenHighlighted() {
  Touch();
  const std::string target = EntryPath(ListIndex());
  if (target.empty()) return false;
  if (SetPath(target)) return true;
  Fill();  // the directory went away meanwhile
  return false;
}

bool DirListBox::ShowHidden() const {
  Touch();
  return s_.showHidden;
}

void DirListBox::SetShowHidden(bool on) {
  Touch();
  s_.showHidden = on;
  Fill();
}

void DirListBox::HighlightQuietly(int index) {
  // Reading a directory is no move of the user's: Click must not run.
  struct Restore {
    std::function<void()>& slot;
    std::function<void()> saved;
    ~Restore() { slot = std::move(saved); }
  } restore{OnClick, std::move(OnClick)};
  OnClick = nullptr;
  SetListIndex(index);
}

void DirListBox::Fill() {
  if (s_.path.empty()) s_.path = CurrentDirectory();
  s_.parts = PathParts(s_.path);
  s_.subdirs = ListDirectory(s_.path, EntryType::Directories, s_.showHidden);
  const int k = static_cast<int>(s_.parts.size());
  const int cap = std::max(1, Width() / 3);
  Clear();
  const int total = k + 1 + static_cast<int>(s_.subdirs.size());
  for (int i = 0; i < total; ++i) {
    const int depth = std::min(i <= k ? i : k + 1, cap);
    AddItem(std::string(static_cast<std::size_t>(depth), ' ') + EntryName(i));
  }
  HighlightQuietly(k);
}

bool DirListBox::ApplyKey(const KeyEvent& key) {
  if (!key.alt && !key.ctrl && key.code == keys::Enter) {
    OpenHighlighted();
    return true;
  }
  if (!key.alt && !key.ctrl && key.code == keys::Backspace) {
    if (s_.path != "/") SetPath(JoinPath(s_.path, ".."));
    return true;
  }
  if (IsInitialKey(key)) {
    const int i = FindByInitial(ListCount(), ListIndex(), key.code, [&](int k) { return EntryName(k); });
    if (i >= 0) SetListIndex(i);
    return true;
  }
  return ListBox::ApplyKey(key);
}

bool DirListBox::ApplyMouse(const MouseEvent& mouse, int row, int col) {
  const bool onBar = ListCount() > Height() && col == Width() - 1;
  const int hit = TopIndex() + row;
  const bool used = ListBox::ApplyMouse(mouse, row, col);
  if (mouse.action == MouseAction::Press && mouse.clicks >= 2 && !onBar && hit >= 0 && hit < ListCount() &&
      hit == ListIndex()) {
    OpenHighlighted();
  }
  return used;
}

void DirListBox::SaveDesign() {
  ListBox::SaveDesign();
  design_ = s_;
}

void DirListBox::RestoreDesign() {
  ListBox::RestoreDesign();
  s_ = design_;
  Fill();
}

}  // namespace winsys
