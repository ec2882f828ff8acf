// zarn calc ENTRY [--FIELD VALUE]... [--enter FIELD] [--format text|json|report]
#include <algorithm>
#include <ostream>

#include "cli/Commands.h"
#include "cli/ResultFormat.h"
#include "cli/TextEdge.h"
#include "engine/CalculatorRegistry.h"
#include "engine/EntryLookup.h"
#include "output/Report.h"

namespace zarn {
namespace {

std::string FieldList(const EntryScreen& screen) {
  std::string list;
  for (const ScreenField& field : screen.Fields()) {
    if (!list.empty()) list += ", ";
    list += "--" + field.name;
  }
  return list;
}

}  // namespace

int Fail(const CliContext& context, int status, const std::string& message) {
  context.err << "zarn: " << message << '\n';
  return status;
}

const Entry* ScreenEntry(const CliContext& context, const std::string& word) {
  const Entry* entry = LookupEntry(word);
  if (entry == nullptr) {
    Fail(context, kExitUsage, "unknown entry '" + word + "' (see zarn list)");
    return nullptr;
  }
  if (entry->kind == EntryKind::Information) {
    Fail(
        context, kExitUsage,
        std::string(entry->text) + " has an information text only (see zarn info " + EntryCode(*entry) + ")");
    return nullptr;
  }
  if (MakeCalculator(*entry) == nullptr) {
    Fail(context, kExitUsage, std::string("the ") + entry->text + " screen is not available in this build");
    return nullptr;
  }
  return entry;
}

std::string FieldHelp(const EntryScreen& screen, const std::string& command) {
  const Entry& entry = screen.GetEntry();
  std::string help = "usage: zarn " + command + " " + EntryCode(entry);
  if (command == "calc") {
    help += " [--FIELD VALUE]... [--enter FIELD] [--format text|json|report] [--raw]\n";
  } else {
    help += " [--enter FIELD] [--format csv|jsonl] [--raw] [FILE]\n";
  }
  help += "\nFields of " + std::string(entry.text) + ":\n";
  for (const ScreenField& field : screen.Fields()) {
    std::string line = "  --" + field.name;
    line.resize(std::max<std::size_t>(line.size() + 2, 30), ' ');
    line += OutsideText(field.caption, false);
    line.resize(std::max<std::size_t>(line.size() + 2, 56), ' ');
    line += "up to " + std::to_string(field.capacity) + (field.capacity == 1 ? " character" : " characters");
    if (field.index == screen.DefaultEnterField()) line += "; Enter here by default";
    help += line + "\n";
  }
  return help;
}

int CalcCommand(const CliArgs& args, const CliContext& context) {
  if (args.positional.size() != 1) {
    return Fail(context, kExitUsage,
                args.positional.empty() ? "calc needs an entry (see zarn list)"
                                        : "calc takes one entry, not '" + args.positional[1] + "'");
  }
  const std::string format = args.format.empty() ? "text" : args.format;
  if (format != "text" && format != "json" && format != "report") {
    return Fail(context, kExitUsage, "bad value for --format: '" + args.format + "' (text, json or report)");
  }
  const Entry* entry = ScreenEntry(context, args.positional[0]);
  if (entry == nullptr) return kExitUsage;

  EntryScreen screen(*entry);
  if (!screen.Opened()) return Fail(context, kExitFile, screen.FileErrorMessage());
  if (args.help) {
    context.out << FieldHelp(screen, "calc");
    return kExitResult;
  }

  std::vector<FieldInput> inputs;
  for (const auto& [name, value] : args.fields) {
    const ScreenField* field = screen.FindField(name);
    if (field == nullptr) {
      return Fail(context, kExitUsage,
                  "unknown field --" + name + " for " + entry->text + " (fields: " + FieldList(screen) + ")");
    }
    for (const FieldInput& earlier : inputs) {
      if (earlier.index == field->index)
        return Fail(context, kExitUsage, "field --" + field->name + " given twice");
    }
    FieldInput input{field->index, {}};
    if (std::string error = DecodeOutsideText(value, args.raw, input.text); !error.empty()) {
      return Fail(context, kExitUsage, "--" + field->name + ": " + error);
    }
    if (std::string error = EntryScreen::TypingError(*field, input.text); !error.empty()) {
      return Fail(context, kExitUsage, "--" + field->name + ": " + error);
    }
    inputs.push_back(std::move(input));
  }
  int enter = screen.DefaultEnterField();
  if (!args.enter.empty()) {
    const ScreenField* field = screen.FindField(args.enter);
    if (field == nullptr) {
      return Fail(context, kExitUsage,
                  "unknown field '" + args.enter + "' for --enter (fields: " + FieldList(screen) + ")");
    }
    enter = field->index;
  }

  const RunOutcome outcome = screen.Run(inputs, enter);
  if (outcome.fileError) return Fail(context, kExitFile, screen.FileErrorMessage());
  std::string out;
  if (format == "json") {
    AppendResultJson(out, screen, outcome, args.raw);
    out += '\n';
  } else if (format == "report") {
    // The block as the printer and the disk file receive it, with their CR LF.
    AppendOutsideText(out, BuildReport(screen.Form()) + "\r\n", args.raw);
  } else {
    AppendResultText(out, screen, args.raw);
  }
  context.out << out;
  return outcome.Status();
}

}  // namespace zarn
