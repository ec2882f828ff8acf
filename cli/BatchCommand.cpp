// zarn batch ENTRY [--enter FIELD] [--format csv|jsonl] [FILE]: one compute
// step per CSV row, the header naming the fields.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <ostream>

#include "app/ErrorText.h"
#include "cli/BatchProgress.h"
#include "cli/Commands.h"
#include "cli/Csv.h"
#include "cli/EntryLookup.h"
#include "cli/ResultFormat.h"
#include "cli/TextEdge.h"

namespace zarn {
namespace {

// Output is handed on in pieces of about this size.
constexpr std::size_t kFlushBytes = 1 << 16;

std::string InputPath(const CliContext& context, const std::string& file) {
  if (file.empty() || file[0] == '/' || context.startDirectory.empty()) return file;
  return context.startDirectory + "/" + file;
}

}  // namespace

int BatchCommand(const CliArgs& args, const CliContext& context) {
  if (args.positional.empty() || args.positional.size() > 2) {
    return Fail(context, kExitUsage,
                args.positional.empty()
                    ? "batch needs an entry (see zarn list)"
                    : "batch takes an entry and one file, not '" + args.positional[2] + "'");
  }
  const std::string format = args.format.empty() ? "csv" : args.format;
  if (format != "csv" && format != "jsonl") {
    return Fail(context, kExitUsage, "bad value for --format: '" + args.format + "' (csv or jsonl)");
  }
  const Entry* entry = ScreenEntry(context, args.positional[0]);
  if (entry == nullptr) return kExitUsage;

  // The input is opened before the data files are read, so that a missing
  // input file is reported as such.
  const std::string file = args.positional.size() == 2 ? args.positional[1] : "-";
  std::ifstream fileStream;
  std::uint64_t fileBytes = 0;
  if (file != "-" && !args.help) {
    const std::string path = InputPath(context, file);
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
      return Fail(context, kExitFile, "File " + file + ": " + ErrorText(errno, path));
    if (S_ISDIR(st.st_mode)) return Fail(context, kExitFile, "File " + file + ": " + ErrorText(EISDIR, path));
    fileStream.open(path, std::ios::binary);
    if (!fileStream) return Fail(context, kExitFile, "File " + file + ": " + ErrorText(errno, path));
    if (S_ISREG(st.st_mode)) fileBytes = static_cast<std::uint64_t>(st.st_size);
  }
  std::istream& in = file == "-" ? context.in : fileStream;

  EntryScreen screen(*entry);
  if (!screen.Opened()) return Fail(context, kExitFile, screen.FileErrorMessage());
  if (args.help) {
    context.out << FieldHelp(screen, "batch");
    return kExitResult;
  }
  int enter = screen.DefaultEnterField();
  if (!args.enter.empty()) {
    const ScreenField* field = screen.FindField(args.enter);
    if (field == nullptr) return Fail(context, kExitUsage, "unknown field '" + args.enter + "' for --enter");
    enter = field->index;
  }

  CsvReader reader(in);
  CsvReader::Status status = reader.Next();
  if (status == CsvReader::Status::End) return kExitResult;  // nothing to do, not even a header
  if (status == CsvReader::Status::Error) {
    return Fail(context, kExitUsage, "line " + std::to_string(reader.Line()) + ": " + reader.ErrorText());
  }
  // The header: which field each column fills.
  std::vector<const ScreenField*> columns;
  for (std::size_t c = 0; c < reader.FieldCount(); ++c) {
    const std::string& name = reader.Field(c);
    const ScreenField* field = screen.FindField(name);
    if (field == nullptr) {
      return Fail(context, kExitUsage,
                  "the header names '" + name + "', which is no field of " + entry->text +
                      " (see zarn batch " + EntryCode(*entry) + " --help)");
    }
    if (std::find(columns.begin(), columns.end(), field) != columns.end()) {
      return Fail(context, kExitUsage, "the header names " + field->name + " twice");
    }
    columns.push_back(field);
  }

  BatchProgress progress(context.err, context.errIsTerminal ? fileBytes : 0);
  std::string out;
  out.reserve(kFlushBytes + 4096);
  if (format == "csv") AppendCsvHeader(out, screen);
  std::vector<FieldInput> inputs(columns.size());
  int worst = kExitResult;
  long rows = 0;
  for (status = reader.Next(); status != CsvReader::Status::End; status = reader.Next()) {
    const auto where = [&reader] { return "line " + std::to_string(reader.Line()) + ": "; };
    if (status == CsvReader::Status::Error) {
      Fail(context, kExitNoResult, where() + reader.ErrorText());
      worst = std::max(worst, kExitNoResult);
      continue;
    }
    if (reader.FieldCount() != columns.size()) {
      Fail(context, kExitNoResult,
           where() + std::to_string(reader.FieldCount()) + (reader.FieldCount() == 1 ? " field" : " fields") +
               ", the header has " + std::to_string(columns.size()));
      worst = std::max(worst, kExitNoResult);
      continue;
    }
    bool good = true;
    for (std::size_t c = 0; c < columns.size() && good; ++c) {
      inputs[c].index = columns[c]->index;
      std::string error = DecodeOutsideText(reader.Field(c), args.raw, inputs[c].text);
      if (error.empty()) error = EntryScreen::TypingError(*columns[c], inputs[c].text);
      if (!error.empty()) {
        Fail(context, kExitNoResult, where() + columns[c]->name + ": " + error);
        good = false;
      }
    }
    if (!good) {
      worst = std::max(worst, kExitNoResult);
      continue;
    }
    const RunOutcome outcome = screen.Run(inputs, enter);
    if (outcome.fileError) {
      context.out << out;
      return Fail(context, kExitFile, screen.FileErrorMessage());
    }
    worst = std::max(worst, outcome.Status());
    if (format == "csv") {
      AppendResultCsv(out, screen, args.raw);
    } else {
      AppendResultJson(out, screen, outcome, args.raw, reader.Line());
      out += '\n';
    }
    if (out.size() >= kFlushBytes) {
      context.out.write(out.data(), static_cast<std::streamsize>(out.size()));
      out.clear();
    }
    progress.Update(reader.BytesRead(), ++rows);
  }
  context.out.write(out.data(), static_cast<std::streamsize>(out.size()));
  context.out.flush();
  progress.Finish();
  if (!context.out) return Fail(context, kExitFile, "cannot write the output");
  return worst;
}

}  // namespace zarn
