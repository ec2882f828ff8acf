// Manual check of the terminal backend: draws code page 437 glyphs in all 256
// colour attributes and shows every decoded event. q or a quit signal ends it.
//
//   g++ -std=c++20 -I. tools/keytest.cpp build/libzarncore.a -lncursesw -o /tmp/keytest
#include <cstdio>
#include <string>
#include <vector>

#include "winsys/platform/TerminalBackend.h"

using namespace winsys;

namespace {

void Text(Backend& b, int row, int col, const std::string& s, uint8_t attr) {
  std::vector<Cell> cells;
  for (char c : s) cells.push_back(Cell{static_cast<uint8_t>(c), attr});
  b.WriteCells(row, col, cells);
}

std::string Describe(const Event& e) {
  char buf[128];
  switch (e.type) {
    case EventType::Key:
      std::snprintf(buf, sizeof buf, "key %d%s%s%s%s", e.key.code, e.key.shift ? " shift" : "",
                    e.key.ctrl ? " ctrl" : "", e.key.alt ? " alt" : "", e.key.lineFeed ? " lf" : "");
      return buf;
    case EventType::Mouse: {
      static const char* const actions[] = {"press", "release", "wheelup", "wheeldown"};
      std::snprintf(buf, sizeof buf, "mouse %s %d row %d col %d clicks %d",
                    actions[static_cast<int>(e.mouse.action)], e.mouse.button, e.mouse.row, e.mouse.col,
                    e.mouse.clicks);
      return buf;
    }
    case EventType::Resize:
      std::snprintf(buf, sizeof buf, "resize %d x %d", e.mouse.row, e.mouse.col);
      return buf;
    case EventType::Quit:
      return "quit";
    case EventType::Paste:
      std::snprintf(buf, sizeof buf, "paste of %zu bytes, %zu keys", e.text.size(), e.keys.size());
      return buf;
    default:
      return "none";
  }
}

void Draw(Backend& b, const std::vector<std::string>& log) {
  const uint8_t frame = MakeAttr(15, 1);
  std::string top = "\xC9" + std::string(30, '\xCD') + "\xBB";
  std::string mid =
      "\xBA \xFE\xB0\xB1\xB2\xDB \x01\x02\x03\x7F \xE1\x9B\x80 \xDA\xC4\xBF\xC0\xD9\xB3 end \xBA";
  std::string bot = "\xC8" + std::string(30, '\xCD') + "\xBC";
  Text(b, 0, 0, top, frame);
  Text(b, 1, 0, mid, frame);
  Text(b, 2, 0, bot, frame);
  for (int back = 0; back < 16; ++back) {
    for (int fore = 0; fore < 16; ++fore) Text(b, 3 + back, 40 + fore * 2, "X ", MakeAttr(fore, back));
  }
  for (std::size_t i = 0; i < log.size(); ++i) {
    std::string line = log[i];
    line.resize(38, ' ');
    Text(b, 4 + static_cast<int>(i), 0, line, 0x07);
  }
  std::string last(static_cast<std::size_t>(b.Columns()), '\xB1');
  Text(b, b.Rows() - 1, 0, last, MakeAttr(14, 4));
}

}  // namespace

int main() {
  try {
    TerminalBackend backend;
    std::vector<std::string> log;
    log.push_back(backend.Unicode() ? "unicode" : "ascii");
    log.push_back("colours " + std::to_string(backend.Colours()));
    for (;;) {
      Draw(backend, log);
      backend.Flush(1, 3, true);
      Event e;
      if (!backend.ReadEvent(e, -1)) continue;
      log.push_back(Describe(e));
      if (log.size() > 18) log.erase(log.begin());
      if (e.type == EventType::Resize) backend.Invalidate();
      if (e.type == EventType::Quit) break;
      if (e.type == EventType::Key && e.key.code == 'q') break;
      if (e.type == EventType::Key && e.key.code == 'b') backend.Bell();
    }
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "keytest: %s\n", ex.what());
    return 1;
  }
  return 0;
}
