// The issuers of driver's licences and identification cards, by the issuer
// identification number (IIN) that the card's barcode names in its header:
// one row for each of the 61 jurisdictions (the 50 states, the District of
// Columbia and the 10 provinces), read from the table IIN.DAT with the
// sources that give each number.
//
// IIN.DAT is ASCII text, one item a line, each line a keyword, a blank and
// its value; lines beginning with ';' and empty lines are skipped:
//
//   source KEY URL     a source, then its line
//   title TEXT         what the source is
//   issuer IIN CODE    an issuer: its six-digit number and the code of its
//                      entry in the selection list ("636010 FL")
//   sources KEY...     the sources that give the issuer above
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarn {

inline constexpr char kIssuerTableFile[] = "IIN.DAT";

struct IssuerSource {
  std::string key;
  std::string url;
  std::string title;
};

struct Issuer {
  std::string iin;   // "636010"
  std::string code;  // the entry's code: "FL", "NF"
  std::vector<std::string> sources;
};

class IssuerTable {
 public:
  // Reads the table from a file. Empty, or why it cannot be used: the text
  // of a run-time error, or "line 12: ..." for a line that is wrong.
  std::string Read(const std::string& path);
  // Reads the table from its text.
  std::string Parse(std::string_view text);

  const std::vector<Issuer>& Issuers() const { return issuers_; }
  const std::vector<IssuerSource>& Sources() const { return sources_; }
  // The issuer of an IIN; null when the table has none.
  const Issuer* Find(std::string_view iin) const;
  // The issuer of an entry's code; null when the table has none.
  const Issuer* FindCode(std::string_view code) const;

 private:
  std::vector<IssuerSource> sources_;
  std::vector<Issuer> issuers_;
};

}  // namespace zarn
