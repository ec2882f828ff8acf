// zarn list: the entries of the selection list; zarn info: an entry's text.
#include <ostream>

#include "base/DosFile.h"
#include "base/ErrorText.h"
#include "cli/Commands.h"
#include "cli/TextEdge.h"
#include "engine/EntryLookup.h"

namespace zarn {
namespace {

// The longest information text the entry form holds.
constexpr std::size_t kInfoMaxBytes = 32767;

}  // namespace

int ListCommand(const CliArgs& args, const CliContext& context) {
  if (!args.positional.empty())
    return Fail(context, kExitUsage, "list takes no words: '" + args.positional[0] + "'");
  if (!args.format.empty() || !args.enter.empty() || args.help) {
    return Fail(context, kExitUsage, "usage: zarn list");
  }
  std::string out;
  for (const Entry& entry : EntryTable()) {
    out += entry.text;
    out += '\t';
    out += EntryCode(entry);
    out += '\t';
    out += EntryKindName(entry.kind);
    out += '\n';
  }
  context.out << out;
  return kExitResult;
}

int InfoCommand(const CliArgs& args, const CliContext& context) {
  if (args.help || args.positional.size() != 1 || !args.format.empty() || !args.enter.empty()) {
    return Fail(context, kExitUsage, "usage: zarn info ENTRY [--raw] [--data DIR]");
  }
  const Entry* entry = LookupEntry(args.positional[0]);
  if (entry == nullptr) {
    return Fail(context, kExitUsage, "unknown entry '" + args.positional[0] + "' (see zarn list)");
  }
  const std::string path = ResolveDosPath(entry->datFile);
  std::string text;
  if (const int err = ReadWholeFile(path, text, kInfoMaxBytes); err != 0) {
    return Fail(context, kExitFile, std::string("File ") + entry->datFile + ": " + ErrorText(err, path));
  }
  if (args.raw) {
    context.out << text;
    return kExitResult;
  }
  // The text's CR LF line ends become the terminal's LF.
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines += text[i];
  }
  std::string out = OutsideText(lines, false);
  if (!out.empty() && out.back() != '\n') out += '\n';
  context.out << out;
  return kExitResult;
}

}  // namespace zarn
