// The checks of a licence check filled in place: a checker that checks card
// after card into one LicenceCheck reuses the checks and the room their
// texts hold, so a card allocates next to nothing.
#pragma once

#include <zarn/scan.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "base/ShortCopy.h"

namespace zarn {

class ScanCheckList {
 public:
  explicit ScanCheckList(std::vector<ScanCheck>& checks) : checks_(checks) {}
  ScanCheckList(const ScanCheckList&) = delete;
  ScanCheckList& operator=(const ScanCheckList&) = delete;
  // Drops the checks that were not filled again.
  ~ScanCheckList() { checks_.resize(used_); }

  // How many checks were filled so far.
  std::size_t Count() const { return used_; }

  // The next check, of that name, with no verdict, reason or parts yet.
  // With keepParts its parts stay as the check in its place last left them,
  // for a filler that replaces them whole and reuses their room.
  ScanCheck& Next(std::string_view name, bool keepParts = false) {
    if (used_ == checks_.size()) checks_.emplace_back();
    ScanCheck& check = checks_[used_++];
    AssignShort(check.name, name);
    check.verdict = ScanVerdict::CannotTell;
    check.reason.clear();
    if (!keepParts) check.parts.clear();
    return check;
  }

 private:
  std::vector<ScanCheck>& checks_;
  std::size_t used_ = 0;
};

}  // namespace zarn
