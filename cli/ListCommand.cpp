// zarn list [--format text|json]: the entries of the selection list (as JSON
// with their fields and operations); zarn info: an entry's text.
#include <iterator>
#include <ostream>

#include "base/DosFile.h"
#include "base/ErrorText.h"
#include "base/Json.h"
#include "cli/Commands.h"
#include "cli/TextEdge.h"
#include "engine/EntryLookup.h"
#include "engine/FieldNames.h"

namespace zarn {
namespace {

// The longest information text the entry form holds.
constexpr std::size_t kInfoMaxBytes = 32767;

// Appends the fields of the entry's screen after set-up as a JSON array of
// {"name", "caption", "width", "capacity"}; gives the file error of a set-up
// that failed, else empty.
std::string AppendFieldsJson(std::string& out, const EntryInfo& entry) {
  out += '[';
  if (entry.kind != Kind::Information) {
    // The data directory is the current directory while a command runs.
    const Engine engine(entry.listText, std::string{}, kCommandLineText);
    if (!engine.Ready()) return engine.FileErrorMessage();
    bool first = true;
    for (const FieldInfo& field : engine.Fields()) {
      if (!first) out += ',';
      first = false;
      out += "{\"name\":";
      AppendJsonString(out, field.name);
      out += ",\"caption\":";
      AppendJsonText(out, CaptionKey(field.caption), false);
      out += ",\"width\":" + std::to_string(field.width);
      out += ",\"capacity\":" + std::to_string(field.capacity) + "}";
    }
  }
  out += ']';
  return {};
}

// The operations of the command line that take the entry, in a fixed order.
void AppendOperationsJson(std::string& out, const EntryInfo& entry, const FormatChecker& checker) {
  const bool offers[] = {
      entry.kind != Kind::Information,
      CanDecode(entry.listText),
      CanVerify(entry.listText),
      checker.Find(entry.listText) != nullptr,
      true,
  };
  const char* const names[] = {"compute", "decode", "verify", "check", "info"};
  out += '[';
  bool first = true;
  for (std::size_t k = 0; k < std::size(names); ++k) {
    if (!offers[k]) continue;
    if (!first) out += ',';
    first = false;
    AppendJsonString(out, names[k]);
  }
  out += ']';
}

// The whole list as one JSON array, an entry a line: {"entry", "code",
// "kind", "fields", "operations"}. Gives the exit status.
int AppendEntryListJson(std::string& out, const CliContext& context) {
  const FormatChecker checker(std::string{}, kCommandLineText);
  if (!checker.Ready()) return Fail(context, kExitFile, checker.FileErrorMessage());
  out += "[\n";
  bool first = true;
  for (const EntryInfo& entry : ListEntries()) {
    if (!first) out += ",\n";
    first = false;
    out += "{\"entry\":";
    AppendJsonString(out, entry.listText);
    out += ",\"code\":";
    AppendJsonString(out, entry.code);
    out += ",\"kind\":";
    AppendJsonString(out, KindName(entry.kind));
    out += ",\"fields\":";
    if (std::string error = AppendFieldsJson(out, entry); !error.empty())
      return Fail(context, kExitFile, error);
    out += ",\"operations\":";
    AppendOperationsJson(out, entry, checker);
    out += '}';
  }
  out += "\n]\n";
  return kExitResult;
}

}  // namespace

int ListCommand(const CliArgs& args, const CliContext& context) {
  if (!args.positional.empty())
    return Fail(context, kExitUsage, "list takes no words: '" + args.positional[0] + "'");
  if (!args.enter.empty() || args.help)
    return Fail(context, kExitUsage, "usage: zarn list [--format text|json]");
  if (!args.format.empty() && args.format != "text" && args.format != "json") {
    return Fail(context, kExitUsage, "bad value for --format: '" + args.format + "' (text or json)");
  }
  std::string out;
  if (args.format == "json") {
    if (const int status = AppendEntryListJson(out, context); status != kExitResult) return status;
    context.out << out;
    return kExitResult;
  }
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
