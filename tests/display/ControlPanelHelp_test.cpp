/*
 * Reads the installed help text CONTROLP.HLP from the source tree and checks its size, line ends,
 * line widths, characters and a list of words it must mention.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Slurp(const std::string& path) {
  // Binary mode keeps the CR LF pairs as stored. A file that cannot be opened gives an empty
  // string, which the test's first assertion catches.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The Control Panel's help text: CR LF lines of at most 72 columns that the
// help viewer shows as they stand.
TEST(ControlPanelHelp, FileIsShownWholeAndFitsTheViewer) {
  const std::string text = Slurp(std::string(ZARN_SOURCE_DIR) + "/data/CONTROLP.HLP");
  ASSERT_FALSE(text.empty());
  EXPECT_LE(text.size(), 32767u);
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  std::size_t start = 0;
  int line = 1;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    ASSERT_NE(end, std::string::npos) << "line " << line << " has no CR LF";
    const std::string l = text.substr(start, end - start);
    EXPECT_LE(l.size(), 72u) << "line " << line;
    for (const char c : l) {
      // Plain char may be signed; without the cast, bytes from 128 up could turn negative and be
      // taken for control codes.
      const unsigned char u = static_cast<unsigned char>(c);
      EXPECT_TRUE(u >= 32 && u != 127) << "line " << line << " holds control code " << int(u);
    }
    start = end + 2;
    ++line;
  }
  for (const char* word : {"AccessKey", "Title Bar", "ForeColor", "BackColor", "Three Dimensional",
                           "Window Shadow", "Bricks", "Default", "CONTROLP.INI"}) {
    EXPECT_NE(text.find(word), std::string::npos) << word;
  }
}

}  // namespace
