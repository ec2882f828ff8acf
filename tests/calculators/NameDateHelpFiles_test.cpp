// The help files of the name-and-birth-date screens are DOS text files the
// help viewer shows whole: CR LF line ends, short lines, no tabs, and within
// the size the viewer reads.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace zarn {
namespace {

std::string ReadBytes(const std::string& path) {
  // Binary mode keeps each CR and LF as stored; text mode on some systems would turn the pair into
  // one LF. A file that does not open gives an empty string, which the first assertion of the test
  // reports.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(NameDateHelpFilesTest, DosTextThatTheViewerShows) {
  for (const char* name : {"FL.HLP", "WI.HLP", "IL.HLP", "MO.HLP", "NH.HLP"}) {
    const std::string text = ReadBytes(std::string(ZARN_SOURCE_DIR) + "/data/" + name);
    ASSERT_FALSE(text.empty()) << name;
    EXPECT_LE(text.size(), 32767u) << name;
    // substr throws when its start lies past the end, and size() - 2 would wrap round for a single
    // byte.
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << name << ": the last line ends with CR LF";
    std::size_t lineStart = 0;
    int lineNumber = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '\r') {
        ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << name << " line " << lineNumber;
        // The CR is not counted, so 72 characters pass and 73 fail.
        EXPECT_LE(i - lineStart, 72u) << name << " line " << lineNumber;
        // Stepping over the LF here means that the check further down meets only an LF without its
        // CR.
        ++i;
        lineStart = i + 1;
        ++lineNumber;
        continue;
      }
      ASSERT_NE(c, '\n') << name << " line " << lineNumber << ": LF without CR";
      ASSERT_NE(c, '\t') << name << " line " << lineNumber;
      // Where char is signed, byte 254 would otherwise compare as -2.
      const auto byte = static_cast<unsigned char>(c);
      EXPECT_TRUE((byte >= 32 && byte < 127) || byte == 254) << name << " line " << lineNumber;
    }
    for (const char* needed : {"INCOMPLETE", "mm/dd/yy", "mm-dd-yy", "071560", "Enter", "Esc", "F1", "Ctrl+M",
                               "Ctrl+E", "Ctrl+P", "Tab"}) {
      EXPECT_NE(text.find(needed), std::string::npos) << name << " does not explain " << needed;
    }
  }
}

}  // namespace
}  // namespace zarn
