// A file list: the plain files of the directory Path whose names match
// Pattern (see FilePattern.h: '*' and '?', several patterns separated by
// ';', letters without regard to case), sorted without regard to case.
// Hidden files (names beginning with a dot) are left out unless ShowHidden
// is set or the pattern itself begins with a dot (".*" lists them).
//
// Path starts as the current directory and Pattern as "*.*" unless the
// design sets them; every load of the form reads the directory afresh. A
// directory that cannot be read shows an empty list.
//
// After Path or Pattern changed, no file is highlighted (ListIndex -1) and
// no Click runs. Keys and mouse are those of the list box: arrows, page keys,
// Home/End and letters move the highlight (Click runs: the program takes the
// highlighted FileName then); a double click runs DblClick.
#pragma once

#include <string>

#include "winsys/controls/ListBox.h"

namespace winsys {

class FileListBox : public ListBox {
 public:
  FileListBox(Form& parent, std::string name, int index);

  // The directory listed, in the kept form of PathName.h.
  const std::string& Path() const;
  // Lists another directory (relative paths are taken from the current
  // directory). Gives false and changes nothing when it is not a directory.
  bool SetPath(const std::string& path);

  const std::string& Pattern() const;
  void SetPattern(const std::string& pattern);

  bool ShowHidden() const;
  void SetShowHidden(bool on);

  // The highlighted file's name, "" when none is highlighted.
  std::string FileName() const { return Text(); }

  // Reads the directory again.
  void Refresh();

  void SaveDesign() override;
  void RestoreDesign() override;

 private:
  struct State {
    std::string path;  // "" in the design: the current directory at load
    std::string pattern = "*.*";
    bool showHidden = false;
  };
  void Fill();
  State s_, design_;
};

}  // namespace winsys
