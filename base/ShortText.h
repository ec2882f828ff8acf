// A short text put together in place, piece by piece, without allocating:
// what does not fit its capacity is cut off.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "base/ShortCopy.h"

namespace zarn {

template <std::size_t Capacity>
class ShortText {
 public:
  void Append(std::string_view part) {
    const std::size_t n = std::min(part.size(), Capacity - size_);
    CopyShort(chars_.data() + size_, part.data(), n);
    size_ += n;
  }
  void Append(char c) {
    if (size_ < Capacity) chars_[size_++] = c;
  }
  std::size_t size() const { return size_; }
  std::string_view View() const { return {chars_.data(), size_}; }

 private:
  std::array<char, Capacity> chars_{};
  std::size_t size_ = 0;
};

}  // namespace zarn
