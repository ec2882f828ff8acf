// zarn check ENTRY NUMBER [--format text|json] [--raw]
#include <ostream>

#include "base/DosFile.h"
#include "cli/Commands.h"
#include "cli/FormatCheck.h"
#include "cli/TextEdge.h"
#include "engine/EntryLookup.h"

namespace zarn {

const JurisdictionFormats* FormatsOfEntry(const CliContext& context, const LicenceFormatTable& table,
                                          const std::string& word, const Entry*& entry) {
  const Jurisdiction* row = LookupJurisdiction(word);
  entry = row == nullptr ? nullptr : row->entry;
  const JurisdictionFormats* formats = nullptr;
  if (row != nullptr) {
    if (!row->formats.empty()) formats = table.Find(row->formats);
  } else if ((formats = table.Find(word)) != nullptr) {
    // A code the sources use for an entry of another code (NL for NF).
    entry = LookupEntry(formats->code);
  }
  if (entry == nullptr) {
    Fail(context, kExitUsage, "unknown entry '" + word + "' (see zarn list)");
    return nullptr;
  }
  if (formats == nullptr) {
    Fail(context, kExitUsage,
         std::string("no published licence number formats for ") + entry->text +
             " (check takes the 50 states, the District of Columbia and the 10 provinces)");
  }
  return formats;
}

std::string ReadFormatTable(LicenceFormatTable& table) {
  const std::string path = ResolveDosPath(kFormatTableFile);
  if (std::string error = table.Read(path); !error.empty())
    return std::string("File ") + kFormatTableFile + ": " + error;
  return {};
}

int CheckCommand(const CliArgs& args, const CliContext& context) {
  if (args.help) {
    context.out << "usage: zarn check ENTRY NUMBER [--format text|json] [--raw]\n";
    return kExitResult;
  }
  if (!args.enter.empty()) return Fail(context, kExitUsage, "option --enter is for calc and batch only");
  if (args.positional.size() < 2) {
    return Fail(context, kExitUsage,
                args.positional.empty() ? "check needs an entry and a number" : "check needs a number");
  }
  const std::string format = args.format.empty() ? "text" : args.format;
  if (format != "text" && format != "json") {
    return Fail(context, kExitUsage, "bad value for --format: '" + args.format + "' (text or json)");
  }
  // The data directory is the current directory while a command runs.
  LicenceFormatTable table;
  if (std::string error = ReadFormatTable(table); !error.empty()) return Fail(context, kExitFile, error);
  const Entry* entry = nullptr;
  const JurisdictionFormats* formats = FormatsOfEntry(context, table, args.positional[0], entry);
  if (formats == nullptr) return kExitUsage;
  std::string number;
  if (std::string error = DecodeOutsideText(JoinedNumber(args.positional), args.raw, number); !error.empty())
    return Fail(context, kExitUsage, "the number: " + error);

  const FormatCheck check = CheckFormats(*formats, number);
  std::string out;
  if (format == "json") {
    AppendFormatCheckJson(out, table, entry->text, number, check, args.raw);
    out += '\n';
  } else {
    AppendFormatCheckText(out, table, entry->text, number, check, args.raw);
  }
  context.out << out;
  return check.FitsAny() ? kExitResult : kExitNoResult;
}

}  // namespace zarn
