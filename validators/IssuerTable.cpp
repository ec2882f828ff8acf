#include "validators/IssuerTable.h"

#include <cstdio>
#include <utility>

#include "base/BlankWords.h"
#include "base/DosFile.h"
#include "base/ErrorText.h"
#include "compute/EntryTable.h"

namespace zarn {
namespace {

// The table is a small text; a longer file is no table.
constexpr std::size_t kTableMaxBytes = 1 << 20;
constexpr std::size_t kIinLength = 6;

bool IsIin(std::string_view word) {
  if (word.size() != kIinLength) return false;
  for (const char c : word) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Whether the code is that of a jurisdiction's entry of the selection list
// (a state, the District or a province; not a card brand or the SIN): its
// information text or calculator file is the code and ".DAT".
bool IsJurisdictionCode(std::string_view code) {
  if (code.size() != 2) return false;
  for (const Entry& entry : kEntryList) {
    if (entry.kind == EntryKind::Validator) continue;
    const std::string_view file = entry.datFile;
    if (file.size() == 6 && file.substr(0, 2) == code && file.substr(2) == ".DAT") return true;
  }
  return false;
}

// The first byte of the line that is no printable ASCII character; npos
// when there is none.
std::size_t FirstNonAscii(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte < 0x20 || byte > 0x7E) return i;
  }
  return std::string_view::npos;
}

// What the reader expects on the next line.
enum class Expect { Anything, Title, Sources };

}  // namespace

std::string IssuerTable::Read(const std::string& path) {
  std::string text;
  if (const int err = ReadWholeFile(path, text, kTableMaxBytes); err != 0) {
    sources_.clear();
    issuers_.clear();
    return ErrorText(err, path);
  }
  return Parse(text);
}

std::string IssuerTable::Parse(std::string_view text) {
  sources_.clear();
  issuers_.clear();
  Expect expect = Expect::Anything;
  int number = 0;
  std::string error;
  const auto fail = [&](const std::string& what) {
    error = "line " + std::to_string(number) + ": " + what;
    sources_.clear();
    issuers_.clear();
    return error;
  };
  const auto findSource = [&](std::string_view key) -> const IssuerSource* {
    for (const IssuerSource& source : sources_) {
      if (source.key == key) return &source;
    }
    return nullptr;
  };
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (const std::size_t bad = FirstNonAscii(line); bad != std::string_view::npos) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(line[bad])));
      return fail(std::string("byte ") + hex + " is no printable ASCII character");
    }
    if (line.empty() || line[0] == ';') continue;
    const std::size_t blank = line.find(' ');
    const std::string_view keyword = line.substr(0, blank);
    const std::string_view value =
        blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    if (value.empty() || value.front() == ' ' || value.back() == ' ')
      return fail("'" + std::string(keyword) + "' needs one blank and a value");
    if ((expect == Expect::Title && keyword != "title") ||
        (expect == Expect::Sources && keyword != "sources")) {
      const char* next = expect == Expect::Title ? "title" : "sources";
      return fail(std::string("'") + next + "' must come next, not '" + std::string(keyword) + "'");
    }

    if (keyword == "source") {
      const std::vector<std::string> words = BlankWords(value);
      if (words.size() != 2) return fail("a source is its key and its URL");
      if (findSource(words[0]) != nullptr) return fail("the source " + words[0] + " is given twice");
      sources_.push_back({words[0], words[1], {}});
      expect = Expect::Title;
    } else if (keyword == "title") {
      if (expect != Expect::Title) return fail("a title belongs after its source");
      sources_.back().title = value;
      expect = Expect::Anything;
    } else if (keyword == "issuer") {
      const std::vector<std::string> words = BlankWords(value);
      if (words.size() != 2) return fail("an issuer is its IIN and the code of its entry");
      if (!IsIin(words[0])) return fail("the IIN '" + words[0] + "' is not 6 digits");
      if (!IsJurisdictionCode(words[1]))
        return fail("'" + words[1] + "' is the code of no jurisdiction's entry");
      if (const Issuer* twice = Find(words[0]))
        return fail("the IIN " + words[0] + " is given twice (" + twice->code + " and " + words[1] + ")");
      issuers_.push_back({words[0], words[1], {}});
      expect = Expect::Sources;
    } else if (keyword == "sources") {
      if (expect != Expect::Sources) return fail("the sources belong after an issuer");
      std::vector<std::string> keys = BlankWords(value);
      for (std::size_t i = 0; i < keys.size(); ++i) {
        if (findSource(keys[i]) == nullptr) return fail("no source has the key " + keys[i]);
        for (std::size_t j = 0; j < i; ++j) {
          if (keys[j] == keys[i]) return fail("the source " + keys[i] + " is named twice");
        }
      }
      issuers_.back().sources = std::move(keys);
      expect = Expect::Anything;
    } else {
      return fail("unknown keyword '" + std::string(keyword) + "'");
    }
  }
  ++number;
  if (expect != Expect::Anything) return fail("the table ends in the middle of an item");
  return {};
}

const Issuer* IssuerTable::Find(std::string_view iin) const {
  for (const Issuer& issuer : issuers_) {
    if (issuer.iin == iin) return &issuer;
  }
  return nullptr;
}

const Issuer* IssuerTable::FindCode(std::string_view code) const {
  for (const Issuer& issuer : issuers_) {
    if (issuer.code == code) return &issuer;
  }
  return nullptr;
}

}  // namespace zarn
