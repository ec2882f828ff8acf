// Payloads for the tests, made the way the card design lays them out: the
// header, a designator per subfile with its offset and length counted from
// the '@', then the subfiles, each its type and its elements ended by LF, the
// last by CR.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarn::testing {

struct PayloadSubfileText {
  std::string type;
  std::vector<std::string> elements;  // "DAQT64235789"
};

inline std::string TwoDigits(int value) {
  return std::string{static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

inline std::string FourDigits(std::size_t value) {
  std::string text = std::to_string(value);
  return std::string(text.size() < 4 ? 4 - text.size() : 0, '0') + text;
}

// The headers of versions 00 and 01 have no jurisdiction version.
inline std::string MakePayload(std::string_view fileType, std::string_view iin, int version,
                               int jurisdictionVersion, const std::vector<PayloadSubfileText>& subfiles) {
  std::string header = "@\n\x1e\r";
  header += fileType;
  header += iin;
  header += TwoDigits(version);
  if (version >= 2) header += TwoDigits(jurisdictionVersion);
  header += TwoDigits(static_cast<int>(subfiles.size()));
  std::vector<std::string> bodies;
  for (const PayloadSubfileText& subfile : subfiles) {
    std::string body = subfile.type;
    for (std::size_t i = 0; i < subfile.elements.size(); ++i) {
      body += subfile.elements[i];
      body += i + 1 < subfile.elements.size() ? '\n' : '\r';
    }
    bodies.push_back(body);
  }
  std::size_t offset = header.size() + 10 * subfiles.size();
  std::string designators;
  for (std::size_t i = 0; i < subfiles.size(); ++i) {
    designators += subfiles[i].type + FourDigits(offset) + FourDigits(bodies[i].size());
    offset += bodies[i].size();
  }
  std::string payload = header + designators;
  for (const std::string& body : bodies) payload += body;
  return payload;
}

// The elements of the card design standard's example of a version 09 card
// (its annex of the PDF417 symbol): a Virginia licence of SAMPLE, MICHAEL
// JOHN, with the jurisdiction's subfile ZV.
inline std::vector<PayloadSubfileText> StandardExampleSubfiles() {
  return {{"DL", {"DAQT64235789",   "DCSSAMPLE",
                  "DDEN",           "DACMICHAEL",
                  "DDFN",           "DADJOHN",
                  "DDGN",           "DCUJR",
                  "DCAD",           "DCBK",
                  "DCDPH",          "DBD06062019",
                  "DBB06061986",    "DBA12102024",
                  "DBC1",           "DAU068 in",
                  "DAYBRO",         "DAG2300 WEST BROAD STREET",
                  "DAIRICHMOND",    "DAJVA",
                  "DAK232690000  ", "DCF2424244747474786102204",
                  "DCGUSA",         "DCK123456789",
                  "DDAF",           "DDB06062018",
                  "DDC06062020",    "DDD1"}},
          {"ZV", {"ZVA01"}}};
}

inline std::string StandardExample() {
  return MakePayload("ANSI ", "636000", 9, 0, StandardExampleSubfiles());
}

}  // namespace zarn::testing
