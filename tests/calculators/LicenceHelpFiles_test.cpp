// The help files of the Washington, Colorado, California and Nevada screens
// are DOS text files the help viewer can show whole.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zarn {
namespace {

struct HelpCase {
  const char* file;
  std::vector<const char*> mustMention;  // the markers and keys the screen uses
};

// The checks work on raw bytes: a closing CR LF, no tabs, and lines of at most 72 characters
// without their line end.
TEST(LicenceHelpFilesTest, AreShortCrLfTextsThatExplainTheMarkersAndKeys) {
  const HelpCase cases[] = {
      {"WA.HLP", {"INCOMPLETE", "INVALID", "Esc", "F1", "Ctrl+M", "Ctrl+E", "Ctrl+P", "Enter", "\xFE"}},
      {"CO.HLP", {"UNAV", "UNK", "UNAVAIL", "UNKNOWN", "Esc", "F1", "Ctrl+M", "Ctrl+E", "Ctrl+P", "Enter"}},
      {"CA.HLP",
       {"UN-FOUND", "CAL.DAT", "CR LF", "EXAMPLE", "Esc", "F1", "Ctrl+M", "Ctrl+E", "Ctrl+P", "Enter"}},
      {"NV.HLP",
       {"INVALID SSN", "INVALID YOB", "BAD LIC #", "Esc", "F1", "Ctrl+M", "Ctrl+E", "Ctrl+P", "Enter"}},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(c.file);
    // Binary mode keeps CR LF pairs as they are stored on platforms that would translate them.
    std::ifstream in(std::string(ZARN_SOURCE_DIR) + "/data/" + c.file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened also reads as empty, so it fails here, before the substr below
    // counts back from the end.
    ASSERT_FALSE(text.empty());
    EXPECT_LE(text.size(), 32767u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_EQ(text.find('\t'), std::string::npos);
    std::size_t start = 0;
    int line = 1;
    while (start < text.size()) {
      const std::size_t end = text.find("\r\n", start);
      // This must stop the test: npos + 2 wraps to 1, and the loop would start over near the
      // beginning of the text.
      ASSERT_NE(end, std::string::npos) << "line " << line << " has no CR LF";
      const std::string content = text.substr(start, end - start);
      EXPECT_LE(content.size(), 72u) << "line " << line;
      // The search above finds only whole pairs, so a lone CR or LF would remain inside the line.
      EXPECT_EQ(content.find_first_of("\r\n"), std::string::npos) << "line " << line;
      start = end + 2;
      ++line;
    }
    for (const char* word : c.mustMention) EXPECT_NE(text.find(word), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace zarn
