// Test helper: the payload of a licence barcode laid out as the card design
// lays it out (the header, a designator per subfile with offsets and
// lengths that add up, the subfiles), from the elements given.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace zarn::testing {

struct PayloadSubfileText {
  std::string type;                   // "DL", "ZF"
  std::vector<std::string> elements;  // "DAQS530475602550", an identifier and its value
};

// Version 02 and later (a header with the jurisdiction version).
inline std::string CardPayload(const std::string& iin, int version,
                               const std::vector<PayloadSubfileText>& subfiles, int jurisdictionVersion = 0) {
  std::vector<std::string> bodies;
  for (const PayloadSubfileText& subfile : subfiles) {
    std::string body = subfile.type;
    for (std::size_t i = 0; i < subfile.elements.size(); ++i)
      body += subfile.elements[i] + (i + 1 < subfile.elements.size() ? "\n" : "");
    body += '\r';
    bodies.push_back(body);
  }
  char field[16];
  std::string header = "@\n\x1e\rANSI " + iin;
  std::snprintf(field, sizeof field, "%02d%02d%02zu", version, jurisdictionVersion, subfiles.size());
  header += field;
  std::size_t offset = header.size() + 10 * subfiles.size();
  std::string designators;
  for (std::size_t i = 0; i < subfiles.size(); ++i) {
    std::snprintf(field, sizeof field, "%04zu%04zu", offset, bodies[i].size());
    designators += subfiles[i].type + field;
    offset += bodies[i].size();
  }
  std::string text = header + designators;
  for (const std::string& body : bodies) text += body;
  return text;
}

// The DL subfile of a card of version 03 or later: the number, the names
// (last, first, middle), birth date, sex (1 or 2) and the address's
// jurisdiction, with issue and expiry dates as US issuers write them.
inline std::vector<std::string> CardElements(const std::string& number, const std::string& last,
                                             const std::string& first, const std::string& middle,
                                             const std::string& birth, const std::string& sex,
                                             const std::string& state, const std::string& issued = "01052021",
                                             const std::string& expires = "07152029") {
  return {"DAQ" + number,  "DCS" + last,     "DDEN",       "DAC" + first, "DDFN",         "DAD" + middle,
          "DDGN",          "DCAE",           "DCBNONE",    "DCDNONE",     "DBD" + issued, "DBB" + birth,
          "DBA" + expires, "DBC" + sex,      "DAU070 IN",  "DAYBRO",      "DAG1 MAIN ST", "DAITOWN",
          "DAJ" + state,   "DAK123450000  ", "DCFDOC1234", "DCGUSA"};
}

}  // namespace zarn::testing
