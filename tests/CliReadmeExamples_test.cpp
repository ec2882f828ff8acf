// The examples of the README's command-line section are run as written: each
// "$ " line of a console block is a shell command, the lines after it its
// expected output. They run in a copy of the data directory, so the program
// finds its files there as it would in an installed data directory.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zarn {
namespace {

struct Example {
  std::string command;
  std::string output;
};

std::vector<Example> ReadmeExamples() {
  std::ifstream in(ZARN_SOURCE_DIR "/README.md");
  std::vector<Example> examples;
  bool inBlock = false;
  for (std::string line; std::getline(in, line);) {
    if (!inBlock) {
      inBlock = line == "```console";
      continue;
    }
    if (line == "```") {
      inBlock = false;
    } else if (line.rfind("$ ", 0) == 0) {
      examples.push_back({line.substr(2), {}});
    } else if (!examples.empty()) {
      examples.back().output += line + "\n";
    }
  }
  return examples;
}

std::string RunShell(const std::string& dir, const std::string& command) {
  const std::string bin = std::filesystem::path(ZARN_BINARY).parent_path().string();
  const std::string script = "cd '" + dir + "' && PATH='" + bin + "':\"$PATH\" && " + command;
  const std::string quoted = "sh -c '" + [&script] {
    std::string q;
    for (char c : script) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q;
  }() + "'";
  FILE* pipe = popen(quoted.c_str(), "r");
  if (pipe == nullptr) return "popen failed";
  std::string out;
  char buf[4096];
  for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  pclose(pipe);
  return out;
}

TEST(CliReadmeExamples, RunAsWritten) {
  const std::vector<Example> examples = ReadmeExamples();
  ASSERT_FALSE(examples.empty());
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zarn-readme-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  for (const auto& file : std::filesystem::directory_iterator(ZARN_SOURCE_DIR "/data")) {
    std::filesystem::copy_file(file.path(), dir / file.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
  for (const Example& example : examples) {
    EXPECT_EQ(RunShell(dir.string(), example.command), example.output) << example.command;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zarn
