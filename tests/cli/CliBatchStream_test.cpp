// zarn batch as a filter behind a pipe: each row written to its input is
// answered on its output before the next row is written, on one thread or
// several, for plain and quoted rows and for input without a header.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/CliRun.h"

namespace zarn {
namespace {

// The real program with pipes on its standard input and output.
class Filter {
 public:
  explicit Filter(const std::vector<std::string>& words) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      std::vector<std::string> all = {ZARN_BINARY, "--data", testing::DataDir()};
      all.insert(all.end(), words.begin(), words.end());
      std::vector<char*> argv;
      for (std::string& word : all) argv.push_back(word.data());
      argv.push_back(nullptr);
      execv(ZARN_BINARY, argv.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toProgram_ = in[1];
    fromProgram_ = out[0];
  }
  ~Filter() {
    CloseInput();
    if (fromProgram_ >= 0) close(fromProgram_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Filter(const Filter&) = delete;
  Filter& operator=(const Filter&) = delete;

  bool Started() const { return pid_ > 0 && toProgram_ >= 0; }

  void Write(const std::string& text) {
    ASSERT_EQ(write(toProgram_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  void CloseInput() {
    if (toProgram_ >= 0) close(toProgram_);
    toProgram_ = -1;
  }

  // The next line of output, without its line end; empty when none came
  // within the deadline (a program that holds its output back never sends
  // it while its input stays open).
  std::string ReadLine() {
    constexpr int kDeadlineMs = 20000;
    for (;;) {
      const std::size_t end = got_.find('\n');
      if (end != std::string::npos) {
        std::string line = got_.substr(0, end);
        got_.erase(0, end + 1);
        return line;
      }
      pollfd ready{fromProgram_, POLLIN, 0};
      if (poll(&ready, 1, kDeadlineMs) <= 0) return "(nothing within the deadline)";
      char buf[4096];
      const ssize_t n = read(fromProgram_, buf, sizeof buf);
      if (n <= 0) return "(end of output)";
      got_.append(buf, static_cast<std::size_t>(n));
    }
  }

  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int toProgram_ = -1;
  int fromProgram_ = -1;
  std::string got_;
};

TEST(CliBatchStream, EachRowIsAnsweredBeforeTheNextIsWritten) {
  struct Row {
    std::string in;
    std::string out;
  };
  const std::vector<Row> rows = {
      {"4111111111111111\n", "4111-1111-1111-1111,PASSED"},
      {"4111111111111112\r\n", "4111-1111-1111-1112,FAILED"},
      {"\"4111 1111 1111 1111\"\n", "4111 1111 1111 1111,PASSED"},  // quoted: read as records from here
      {"378282246310005\n", "378282246310005,BAD #"},
  };
  struct Form {
    std::vector<std::string> words;
    std::string headerIn;  // written first
  };
  const Form forms[] = {
      {{"batch", "VS", "--jobs", "1"}, "credit-card-number\n"},
      {{"batch", "VS", "--jobs", "4"}, "credit-card-number\n"},
      {{"batch", "VS", "--columns", "credit-card-number"}, ""},
  };
  for (const Form& form : forms) {
    const std::string name = form.words.back();
    Filter filter(form.words);
    ASSERT_TRUE(filter.Started());
    filter.Write(form.headerIn);
    EXPECT_EQ(filter.ReadLine(), "credit-card-number,checksum-validation") << name;
    for (const Row& row : rows) {
      filter.Write(row.in);
      EXPECT_EQ(filter.ReadLine(), row.out) << name << ": " << row.in;
    }
    filter.CloseInput();
    EXPECT_EQ(filter.ReadLine(), "(end of output)") << name;
    EXPECT_EQ(filter.Wait(), 1) << name;
  }
}

}  // namespace
}  // namespace zarn
