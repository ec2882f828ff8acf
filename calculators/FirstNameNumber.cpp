#include "calculators/FirstNameNumber.h"

#include <cerrno>
#include <string_view>
#include <utility>
#include <vector>

#include "base/PlainFile.h"
#include "compute/DataFilePath.h"

namespace zarn {
namespace {

constexpr char kEndOfFile = 26;  // Ctrl+Z ends a DOS text file

struct BuiltInName {
  std::string_view name;
  int16_t number;
};

// Common names that are numbered as whole names before the list is searched.
constexpr BuiltInName kBuiltInNames[] = {
    {"EDWARD", 189}, {"ELIZABETH", 210}, {"ELLEN", 214}, {"HENRY", 303},  {"JAMES", 367},   {"JOHN", 429},
    {"JOSEPH", 441}, {"MARGARET", 586},  {"MARY", 587},  {"ROBERT", 745}, {"WILLIAM", 887},
};

// Splits the name list into its lines (entries 1, 2, 3, ...). A line ends at
// CR LF, a lone CR or a lone LF; the last line needs no line end; Ctrl+Z ends
// the text. Gives 0 or an errno value: EOVERFLOW for more than 1000 lines or a
// line too long to hold.
class LineSplitter {
 public:
  explicit LineSplitter(std::vector<std::string>& lines) : lines_(lines) {}

  // Feeds the next bytes of the file; false once the text has ended.
  bool Feed(const char* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      const char c = data[i];
      if (afterCr_) {
        afterCr_ = false;
        if (c == '\n') continue;
      }
      if (c == kEndOfFile) return false;
      if (c == '\r' || c == '\n') {
        afterCr_ = c == '\r';
        if (!EndLine()) return false;
        continue;
      }
      if (current_.size() >= kNameListMaxLineLength) {
        error_ = EOVERFLOW;
        return false;
      }
      current_ += c;
      pending_ = true;
    }
    return true;
  }

  // The end of the file: the last line may lack its line end.
  int Finish() {
    if (error_ == 0 && pending_) EndLine();
    return error_;
  }

 private:
  bool EndLine() {
    if (lines_.size() >= static_cast<std::size_t>(kNameListMaxLines)) {
      error_ = EOVERFLOW;
      return false;
    }
    lines_.push_back(std::move(current_));
    current_.clear();
    pending_ = false;
    return true;
  }

  std::vector<std::string>& lines_;
  std::string current_;
  bool pending_ = false;  // current_ holds a line that has not ended yet
  bool afterCr_ = false;
  int error_ = 0;
};

// Reads the lines of the list file at path (see LineSplitter).
int ReadLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  PlainFile file(path);
  int err = file.Error();
  LineSplitter splitter(lines);
  char buf[8192];
  while (err == 0) {
    std::size_t got = 0;
    err = file.Read(buf, sizeof buf, got);
    if (err != 0 || got == 0 || !splitter.Feed(buf, got)) break;
  }
  if (err == 0) err = splitter.Finish();
  if (err != 0) lines.clear();
  return err;
}

}  // namespace

FirstNameLookup::FirstNameLookup(std::string dataDir, bool readOnce)
    : dataDir_(std::move(dataDir)), readOnce_(readOnce) {}

int FirstNameLookup::ReadNameList() {
  if (listKept_) return 0;
  const int err = ReadLines(DataFilePath(dataDir_, kNameListFile), entries_);
  if (err == 0) index_.Build(entries_, kFirstSearchedEntry, kLastSearchedEntry);
  listKept_ = readOnce_ && err == 0;
  return err;
}

// The alphabet position of a capital letter through the letter table, 0 for
// any other character. The table, filled, holds "A" to "Z" at 1 to 26 and
// nothing else that is one letter, so the position is LetterIndex's: the
// table need not be filled and searched for it, and stays released.
int16_t FirstNameLookup::LetterPosition(char c) { return static_cast<int16_t>(LetterIndex(c)); }

int16_t FirstNameLookup::FirstNameNumber(std::string_view name, int& error) {
  error = ReadNameList();
  if (error != 0) return -1;

  for (const BuiltInName& builtIn : kBuiltInNames) {
    if (name == builtIn.name) {
      NextLetterNumber = 0;
      return builtIn.number;
    }
  }

  // The highest entry from 999 down to 27 that begins the name.
  const NameListIndex::Match match = index_.Find(name);
  if (match.line == 0) {
    NextLetterNumber = 0;
    return 0;
  }
  NextLetterNumber = match.length == name.size() ? 0 : LetterPosition(name[match.length]);
  return static_cast<int16_t>(match.line);
}

int FirstNameLookup::NameListEntry(int number, std::string& text) {
  text.clear();
  const int error = ReadNameList();
  if (error != 0) return error;
  if (number >= 1 && static_cast<std::size_t>(number) <= entries_.size())
    text = entries_[static_cast<std::size_t>(number - 1)];
  return 0;
}

int16_t FirstNameLookup::FirstNameNumber(std::string_view name) {
  int error = 0;
  return FirstNameNumber(name, error);
}

}  // namespace zarn
