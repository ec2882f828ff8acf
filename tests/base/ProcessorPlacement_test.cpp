#include "base/ProcessorPlacement.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <thread>
#include <vector>

namespace zarn {
namespace {

std::vector<int> AllowedProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  std::vector<int> processors;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return processors;
  for (int p = 0; p < CPU_SETSIZE; ++p)
    if (CPU_ISSET(p, &set)) processors.push_back(p);
  return processors;
}

cpu_set_t SetOf(const std::vector<int>& processors) {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int p : processors) CPU_SET(p, &set);
  return set;
}

// Runs `body` on a thread of its own that may run on `processors` only and
// starts on the first of them, so that what the body changes stays there.
template <typename Body>
void OnThread(const std::vector<int>& processors, Body body) {
  std::thread thread([&] {
    const cpu_set_t first = SetOf({processors.front()});
    const cpu_set_t allowed = SetOf(processors);
    ASSERT_EQ(sched_setaffinity(0, sizeof first, &first), 0);
    ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
    ASSERT_EQ(CurrentProcessor(), processors.front());
    body(allowed);
  });
  thread.join();
}

void ExpectAffinity(const cpu_set_t& expected) {
  cpu_set_t now;
  CPU_ZERO(&now);
  ASSERT_EQ(sched_getaffinity(0, sizeof now, &now), 0);
  EXPECT_TRUE(CPU_EQUAL(&now, &expected));
}

TEST(ProcessorPlacement, MovesOffTheProcessorAndMayRunEverywhereAgain) {
  const std::vector<int> processors = AllowedProcessors();
  if (processors.size() < 2) GTEST_SKIP() << "needs two processors";
  OnThread({processors[0], processors[1]}, [&](const cpu_set_t& allowed) {
    MoveOffProcessor(processors[0]);
    EXPECT_EQ(CurrentProcessor(), processors[1]);
    ExpectAffinity(allowed);
  });
}

TEST(ProcessorPlacement, StaysWhereItCannotOrNeedNotMove) {
  const std::vector<int> processors = AllowedProcessors();
  if (processors.size() < 2) GTEST_SKIP() << "needs two processors";
  // The only processor it may run on; another processor than its own; no
  // processor at all.
  struct Case {
    std::vector<int> allowed;
    int leave;
  };
  const Case cases[] = {
      {{processors[0]}, processors[0]},
      {{processors[0], processors[1]}, processors[1]},
      {{processors[0], processors[1]}, -1},
  };
  for (const Case& c : cases) {
    OnThread(c.allowed, [&](const cpu_set_t& allowed) {
      MoveOffProcessor(c.leave);
      EXPECT_EQ(CurrentProcessor(), processors[0]) << c.leave;
      ExpectAffinity(allowed);
    });
  }
}

}  // namespace
}  // namespace zarn
