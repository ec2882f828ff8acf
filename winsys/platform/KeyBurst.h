// Tells what a barcode scanner types from what a person types. A scanner
// that works as a keyboard types what it read as a burst of keys, each a few
// milliseconds after the last, control characters (LF, RS, CR) included; a
// person's keys come much further apart. Like KeyParser this is pure: it is
// fed the keys with the time they came, and the time alone decides.
//
// Every key that types a character is held until the next one comes or the
// gap passes. Keys that followed each other within the gap form one group;
// a group of at least minKeys such keys is a burst, given as the text it
// typed. A shorter group, and every key that types no character (an arrow,
// F1, Alt+letter), is given back as keys, to be handled as usual.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "winsys/platform/Backend.h"

namespace winsys {

struct KeyBurstOptions {
  // Keys less than this many milliseconds apart belong to one group.
  int gapMs = 40;
  // The fewest keys that make a burst.
  std::size_t minKeys = 8;
  // The longest burst kept, in bytes; what comes after is dropped (the group
  // is marked cut) until the burst ends.
  std::size_t maxBytes = 65536;
};

class KeyBurst {
 public:
  struct Group {
    bool burst = false;
    // A burst: the code page 437 bytes it typed (a line-feed Enter as LF,
    // Enter as CR), and whether it was longer than maxBytes.
    std::string text;
    bool cut = false;
    // Not a burst: the keys, in the order they came.
    std::vector<KeyEvent> keys;
  };

  explicit KeyBurst(const KeyBurstOptions& options = KeyBurstOptions{});

  // A key that came at nowMs (a monotonic clock in milliseconds).
  void Add(const KeyEvent& key, int64_t nowMs);
  // Tells the time when no key came: a group whose gap has passed is complete.
  void Tick(int64_t nowMs);
  // Milliseconds from nowMs until Tick completes the group held, -1 when none is held.
  int TimeoutMs(int64_t nowMs) const;
  bool Holding() const { return count_ > 0; }

  // Takes the next complete group; false when there is none.
  bool Next(Group& group);

  // The byte a key types into a burst, or -1 when it types none.
  static int ByteOf(const KeyEvent& key);

 private:
  void Complete();

  KeyBurstOptions options_;
  std::deque<Group> done_;
  Group held_;
  std::size_t count_ = 0;
  int64_t lastMs_ = 0;
};

}  // namespace winsys
