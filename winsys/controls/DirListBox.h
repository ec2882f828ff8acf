// A directory list: the directory Path with its ancestors above it, the root
// "/" first and each level indented one column more (the indent stops
// growing at a third of the width), then the subdirectories of Path one
// level further in, sorted without regard to case. Hidden directories
// (names beginning with a dot) are left out unless ShowHidden is set; a
// directory that cannot be read shows its ancestors and no subdirectories.
//
// The highlight (ListIndex) starts on Path itself (PathIndex). Up/Down,
// PageUp/PageDown, Home/End and letters (the next entry whose name begins
// with the letter) move it, and Click runs for every move. Opening a
// directory changes Path to the highlighted entry and runs Change: Enter
// (when the form has no default button to take it), a double click on an
// entry, or the program calling OpenHighlighted; Backspace opens the parent.
//
// Path starts as the current directory unless the design sets it; every load
// of the form reads the directory afresh.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "winsys/controls/ListBox.h"

namespace winsys {

class DirListBox : public ListBox {
 public:
  DirListBox(Form& parent, std::string name, int index);

  // The directory shown, in the kept form of PathName.h.
  const std::string& Path() const;
  // Shows another directory (relative paths are taken from the current
  // directory); the highlight goes to it. Gives false and changes nothing
  // when the path is not a directory. Change runs when Path changed; setting
  // the same path again only reads the directory afresh.
  bool SetPath(const std::string& path);

  // The full path of entry i ("" out of range).
  std::string EntryPath(int i) const;
  // The entry of Path itself (its ancestors stand above it).
  int PathIndex() const;
  // Opens the highlighted directory. Gives false when it no longer exists
  // (the list is then read afresh).
  bool OpenHighlighted();

  bool ShowHidden() const;
  void SetShowHidden(bool on);

  // Runs after Path changed.
  std::function<void()> OnChange;

  bool ApplyKey(const KeyEvent& key) override;
  bool ApplyMouse(const MouseEvent& mouse, int row, int col) override;
  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  struct State {
    std::string path;  // "" in the design: the current directory at load
    bool showHidden = false;
    std::vector<std::string> parts;    // of path, below the root
    std::vector<std::string> subdirs;  // of path
  };
  void Fill();
  void HighlightQuietly(int index);
  std::string EntryName(int i) const;
  State s_, design_;
};

}  // namespace winsys
