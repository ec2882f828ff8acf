#include "winsys/platform/KeyBurst.h"

#include <algorithm>

namespace winsys {

KeyBurst::KeyBurst(const KeyBurstOptions& options) : options_(options) {}

int KeyBurst::ByteOf(const KeyEvent& key) {
  if (key.alt || key.ctrl || key.code < 1 || key.code > 255) return -1;
  if (key.code == keys::Enter && key.lineFeed) return '\n';
  return key.code;
}

void KeyBurst::Add(const KeyEvent& key, int64_t nowMs) {
  if (count_ > 0 && nowMs - lastMs_ >= options_.gapMs) Complete();
  const int byte = ByteOf(key);
  if (byte < 0) {
    // Whatever was held ends here, and the key itself is no part of a burst.
    Complete();
    Group alone;
    alone.keys.push_back(key);
    done_.push_back(std::move(alone));
    return;
  }
  ++count_;
  lastMs_ = nowMs;
  // The keys are kept only as long as the group may still be given back as
  // keys; a burst keeps its text alone, within maxBytes.
  if (count_ <= options_.minKeys) held_.keys.push_back(key);
  if (count_ >= options_.minKeys) held_.keys.clear();
  if (held_.text.size() < options_.maxBytes) {
    held_.text += static_cast<char>(byte);
  } else {
    held_.cut = true;
  }
}

void KeyBurst::Tick(int64_t nowMs) {
  if (count_ > 0 && nowMs - lastMs_ >= options_.gapMs) Complete();
}

int KeyBurst::TimeoutMs(int64_t nowMs) const {
  if (count_ == 0) return -1;
  const int64_t left = lastMs_ + options_.gapMs - nowMs;
  return static_cast<int>(std::clamp<int64_t>(left, 0, options_.gapMs));
}

bool KeyBurst::Next(Group& group) {
  if (done_.empty()) return false;
  group = std::move(done_.front());
  done_.pop_front();
  return true;
}

void KeyBurst::Complete() {
  if (count_ == 0) return;
  Group group = std::move(held_);
  held_ = Group{};
  group.burst = count_ >= options_.minKeys;
  if (group.burst) {
    group.keys.clear();
  } else {
    group.text.clear();
    group.cut = false;
  }
  count_ = 0;
  done_.push_back(std::move(group));
}

}  // namespace winsys
