#include "winsys/controls/FileListBox.h"

#include "winsys/controls/FilePattern.h"
#include "winsys/platform/DirectoryListing.h"
#include "winsys/platform/PathName.h"

namespace winsys {

FileListBox::FileListBox(Form& parent, std::string name, int index)
    : ListBox(parent, std::move(name), index) {}

const std::string& FileListBox::Path() const {
  Touch();
  return s_.path;
}

bool FileListBox::SetPath(const std::string& path) {
  Touch();
  const std::string kept = NormalizePath(path, CurrentDirectory());
  if (!IsDirectory(kept)) return false;
  s_.path = kept;
  Fill();
  return true;
}

const std::string& FileListBox::Pattern() const {
  Touch();
  return s_.pattern;
}

void FileListBox::SetPattern(const std::string& pattern) {
  Touch();
  s_.pattern = pattern;
  Fill();
}

bool FileListBox::ShowHidden() const {
  Touch();
  return s_.showHidden;
}

void FileListBox::SetShowHidden(bool on) {
  Touch();
  s_.showHidden = on;
  Fill();
}

void FileListBox::Refresh() {
  Touch();
  Fill();
}

void FileListBox::Fill() {
  if (s_.path.empty()) s_.path = CurrentDirectory();
  std::string first = s_.pattern;
  while (!first.empty() && first.front() == ' ') first.erase(0, 1);
  const bool hidden = s_.showHidden || (!first.empty() && first.front() == '.');
  Clear();
  for (const std::string& name : ListDirectory(s_.path, EntryType::Files, hidden)) {
    if (MatchesPatternList(name, s_.pattern)) AddItem(name);
  }
}

void FileListBox::SaveDesign() {
  ListBox::SaveDesign();
  design_ = s_;
}

void FileListBox::RestoreDesign() {
  ListBox::RestoreDesign();
  s_ = design_;
  Fill();
}

}  // namespace winsys
