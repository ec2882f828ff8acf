// zarn batch ENTRY --mode decode|verify|check [--format csv|jsonl] [FILE]:
// one decode, verification or format check per CSV row, on one thread.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <ostream>

#include "base/Csv.h"
#include "base/ErrorText.h"
#include "cli/Commands.h"
#include "cli/DecodedFormat.h"
#include "cli/FormatCheck.h"
#include "cli/LicenceVerifier.h"
#include "cli/TextEdge.h"
#include "cli/VerificationFormat.h"
#include "engine/DecoderRegistry.h"
#include "engine/EntryLookup.h"
#include "engine/FieldNames.h"

namespace zarn {
namespace {

// Runs each record of a CSV input through one of three tools and writes one CSV or JSON row for
// it. BatchModeCommand picks the mode, opens the input and calls Prepare, which makes the tool;
// ReadHeader then maps the columns, and the loop runs the rows. Prepare must come before
// ReadHeader, which asks the verifier for its fields and the decoder for its parts. All three
// share a ModeRun, and the exit status is the worst that a row gave.
constexpr char kNumberColumn[] = "license-number";
// Output is written in pieces of about this size.
constexpr std::size_t kOutputPiece = 1 << 16;

enum class Mode { Decode, Verify, Check };

// What one row is run with: one of the three, made for the entry.
struct ModeRun {
  Mode mode = Mode::Decode;
  const Entry* entry = nullptr;
  std::unique_ptr<LicenceDecoder> decoder;
  std::unique_ptr<LicenceVerifier> verifier;
  // Filled in Check mode only, as decoder and verifier are set only in their own modes and stay
  // null in the others.
  LicenceFormatTable table;
  const JurisdictionFormats* formats = nullptr;
  // Verify: the field each column fills (null for the number's column).
  std::vector<const ScreenField*> columns;
  // Means something only once ReadHeader has found the number's column; a header without one ends
  // the run.
  std::size_t numberColumn = 0;
  // Refilled for each row, so that its storage is reused.
  std::vector<FieldInput> person;
};

// A relative name is taken from the start directory: "a.csv" with "/home/x" gives "/home/x/a.csv".
// An absolute or empty name, or an empty start directory, leaves the name as it is.
std::string InputPath(const CliContext& context, const std::string& file) {
  if (file.empty() || file[0] == '/' || context.startDirectory.empty()) return file;
  return context.startDirectory + "/" + file;
}

// Reads the header; empty or the usage message.
std::string ReadHeader(const CsvReader& reader, ModeRun& run, std::string& csvHeader) {
  const std::size_t count = reader.FieldCount();
  bool numberSeen = false;
  std::vector<std::string> names;
  for (std::size_t c = 0; c < count; ++c) {
    const std::string name = NormalizeFieldName(reader.Field(c));
    if (name == kNumberColumn) {
      if (numberSeen) return "the header names license-number twice";
      numberSeen = true;
      run.numberColumn = c;
      // The null keeps columns as long as the header, so that columns[c] goes with field c and its
      // size is the field count each row must have.
      run.columns.push_back(nullptr);
      names.push_back(name);
      continue;
    }
    // Outside Verify the field stays null, which refuses every column but the number's. The null
    // test below must stay first, since run.verifier is null in those modes.
    const ScreenField* field = run.mode == Mode::Verify ? run.verifier->Screen().FindField(name) : nullptr;
    if (field == nullptr || field == run.verifier->NumberField()) {
      return "the header names '" + std::string(reader.Field(c)) + "', " +
             (run.mode == Mode::Verify ? "which is no field of " + std::string(run.entry->text)
                                       : "and this mode reads license-number only");
    }
    // Fields are compared, not spellings, so two names that lead to the same field count as a
    // repeat. The number's null cannot match, as field is not null here.
    if (std::find(run.columns.begin(), run.columns.end(), field) != run.columns.end())
      return "the header names " + field->name + " twice";
    run.columns.push_back(field);
    names.push_back(field->name);
  }
  if (!numberSeen) return "the header must name license-number";
  if (run.mode == Mode::Decode) {
    AppendDecodedCsvHeader(csvHeader, run.decoder->Parts());
  } else if (run.mode == Mode::Check) {
    csvHeader = kFormatCheckCsvHeader;
  } else {
    // The output repeats the input's columns in their own order, under the names of the fields,
    // before the verification's columns.
    for (std::size_t c = 0; c < names.size(); ++c) {
      if (c > 0) csvHeader += ',';
      AppendCsvField(csvHeader, names[c]);
    }
    csvHeader += kVerificationCsvHeader;
    csvHeader += '\n';
  }
  return {};
}

// Sets up the mode for the entry; gives the exit status of a failure, or
// kExitResult.
int Prepare(const CliContext& context, const std::string& word, ModeRun& run) {
  if (run.mode == Mode::Check) {
    if (std::string error = ReadFormatTable(run.table); !error.empty())
      return Fail(context, kExitFile, error);
    // Check mode does not call LookupEntry: run.entry is handed over here to be set, and the JSON
    // rows read its text later.
    run.formats = FormatsOfEntry(context, run.table, word, run.entry);
    return run.formats == nullptr ? kExitUsage : kExitResult;
  }
  run.entry = LookupEntry(word);
  if (run.entry == nullptr) return Fail(context, kExitUsage, "unknown entry '" + word + "' (see zarn list)");
  if (run.mode == Mode::Decode) {
    if (!HasDecoder(*run.entry))
      return Fail(context, kExitUsage, std::string(run.entry->text) + " numbers cannot be read back");
    run.decoder = MakeDecoder(*run.entry);
    if (std::string error = run.decoder->Open(); !error.empty()) return Fail(context, kExitFile, error);
    return kExitResult;
  }
  if (LicenceLayout(*run.entry).empty())
    return Fail(context, kExitUsage, std::string("no licence number is computed for ") + run.entry->text);
  run.verifier = std::make_unique<LicenceVerifier>(*run.entry);
  // Asked once here, so that files that did not open end the run before any input is read.
  if (!run.verifier->Screen().Opened())
    return Fail(context, kExitFile, run.verifier->Screen().FileErrorMessage());
  return kExitResult;
}

}  // namespace

int BatchModeCommand(const CliArgs& args, const CliContext& context) {
  ModeRun run;
  if (args.mode == "decode") {
    run.mode = Mode::Decode;
  } else if (args.mode == "verify") {
    run.mode = Mode::Verify;
  } else if (args.mode == "check") {
    run.mode = Mode::Check;
  } else {
    return Fail(context, kExitUsage,
                "bad value for --mode: '" + args.mode + "' (calc, decode, verify or check)");
  }
  if (args.help) {
    context.out << "usage: zarn batch ENTRY --mode " << args.mode << " [--format csv|jsonl] [--raw] [FILE]\n";
    return kExitResult;
  }
  if (!args.enter.empty()) return Fail(context, kExitUsage, "option --enter is for --mode calc only");
  std::string format;
  if (!ReadBatchWords(args, context, format)) return kExitUsage;
  const bool json = format == "jsonl";

  const std::string file = args.positional.size() == 2 ? args.positional[1] : "-";
  std::ifstream fileStream;
  if (file != "-") {
    const std::string path = InputPath(context, file);
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
      return Fail(context, kExitFile, "File " + file + ": " + ErrorText(errno, path));
    if (S_ISDIR(st.st_mode)) return Fail(context, kExitFile, "File " + file + ": " + ErrorText(EISDIR, path));
    fileStream.open(path, std::ios::binary);
    if (!fileStream) return Fail(context, kExitFile, "File " + file + ": " + ErrorText(errno, path));
  }
  std::istream& in = file == "-" ? context.in : fileStream;
  if (const int status = Prepare(context, args.positional[0], run); status != kExitResult) return status;

  CsvReader reader(in);
  CsvReader::Status status = reader.Next();
  if (status == CsvReader::Status::End) return kExitResult;
  if (status == CsvReader::Status::Error)
    return Fail(context, kExitUsage, "line " + std::to_string(reader.Line()) + ": " + reader.ErrorText());
  std::string out;
  if (std::string error = ReadHeader(reader, run, out); !error.empty())
    return Fail(context, kExitUsage, error);
  if (json) out.clear();

  int worst = kExitResult;
  const auto leaveOut = [&](const std::string& why) {
    Fail(context, kExitNoResult, "line " + std::to_string(reader.Line()) + ": " + why);
    worst = std::max(worst, kExitNoResult);
  };
  std::string number;
  while ((status = reader.Next()) != CsvReader::Status::End) {
    if (status == CsvReader::Status::Error) {
      leaveOut(reader.ErrorText());
      continue;
    }
    if (reader.FieldCount() != run.columns.size()) {
      leaveOut(std::to_string(reader.FieldCount()) + (reader.FieldCount() == 1 ? " field" : " fields") +
               ", the header has " + std::to_string(run.columns.size()));
      continue;
    }
    if (std::string error = DecodeOutsideText(reader.Field(run.numberColumn), args.raw, number);
        !error.empty()) {
      leaveOut("license-number: " + error);
      continue;
    }
    int rowStatus = kExitResult;
    if (run.mode == Mode::Decode) {
      const DecodedLicence decoded = run.decoder->Decode(number);
      if (decoded.fileError) {
        context.out << out;
        return Fail(context, kExitFile, decoded.reason);
      }
      rowStatus = decoded.Complete() ? kExitResult : kExitNoResult;
      if (json) {
        AppendDecodedJson(out, run.entry->text, number, decoded, args.raw, reader.Line());
        out += '\n';
      } else {
        AppendDecodedCsv(out, number, decoded, args.raw);
      }
    } else if (run.mode == Mode::Check) {
      const FormatCheck check = CheckFormats(*run.formats, number);
      rowStatus = check.FitsAny() ? kExitResult : kExitNoResult;
      if (json) {
        AppendFormatCheckJson(out, run.table, run.entry->text, number, check, args.raw, reader.Line());
        out += '\n';
      } else {
        AppendFormatCheckCsv(out, number, check, args.raw);
      }
    } else {
      run.person.clear();
      std::string bad;
      for (std::size_t c = 0; c < run.columns.size() && bad.empty(); ++c) {
        const ScreenField* field = run.columns[c];
        if (field == nullptr) continue;
        FieldInput input{field->index, {}};
        std::string error = DecodeOutsideText(reader.Field(c), args.raw, input.text);
        if (error.empty()) error = EntryScreen::TypingError(*field, input.text);
        if (!error.empty()) bad = field->name + ": " + error;
        run.person.push_back(std::move(input));
      }
      if (!bad.empty()) {
        leaveOut(bad);
        continue;
      }
      const Verification verification = run.verifier->Verify(run.person, number);
      if (verification.fileError) {
        context.out << out;
        return Fail(context, kExitFile, verification.reason);
      }
      rowStatus = verification.match ? kExitResult : kExitNoResult;
      if (json) {
        AppendVerificationJson(out, run.entry->text, number, verification, args.raw, reader.Line());
      } else {
        for (std::size_t c = 0; c < reader.FieldCount(); ++c) {
          if (c > 0) out += ',';
          AppendCsvField(out, reader.Field(c));
        }
        AppendVerificationCsv(out, verification, args.raw);
      }
      out += '\n';
    }
    worst = std::max(worst, rowStatus);
    if (out.size() >= kOutputPiece) {
      context.out << out;
      out.clear();
      if (!context.out) return Fail(context, kExitFile, "cannot write the output");
    }
  }
  context.out << out;
  context.out.flush();
  if (!context.out) return Fail(context, kExitFile, "cannot write the output");
  return worst;
}

}  // namespace zarn
