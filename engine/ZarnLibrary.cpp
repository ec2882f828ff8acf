// The library interface <zarn/zarn.h> over the in-memory entry screen.
#include <zarn/zarn.h>

#include <cstdlib>
#include <utility>

#include "base/Cp437Utf8.h"
#include "base/InstalledDataDirectory.h"
#include "compute/EntryTable.h"
#include "engine/EntryLookup.h"
#include "engine/EntryScreen.h"
#include "engine/FieldNames.h"
#include "engine/LibraryText.h"
#include "engine/Report.h"

namespace zarn {
namespace {

std::string NameList(const std::vector<FieldInfo>& fields) {
  std::string list;
  for (const FieldInfo& field : fields) {
    if (!list.empty()) list += ", ";
    list += field.name;
  }
  return list;
}

// The entry's screen, set up on the in-memory form. Everything the library
// asks of the screen goes through here.
class ScreenRun {
 public:
  ScreenRun(const Entry& entry, const std::string& dataDir) : screen_(entry, dataDir) {}

  bool Opened() const { return screen_.Opened(); }
  std::string FileErrorMessage() const { return screen_.FileErrorMessage(); }
  const std::vector<ScreenField>& Fields() const { return screen_.Fields(); }
  int DefaultEnterField() const { return screen_.DefaultEnterField(); }

  // One input; the fields after it go into `result`.
  void Run(const std::vector<FieldInput>& inputs, int enterField, Result& result) {
    const RunOutcome outcome = screen_.Run(inputs, enterField);
    const MemoryForm& form = screen_.Form();
    for (int i = 0; i < kFieldCount; ++i) {
      if (!form.LabelVisible(i)) continue;
      const std::string& caption = form.Label(i);
      result.fields.push_back({caption, FieldName(caption), form.Text(i)});
    }
    result.outcome = outcome.outcome;
    result.marker = outcome.marker;
    result.bell = outcome.bell;
    result.failedCheck = outcome.failedCheck;
    result.fileError = outcome.fileError;
    if (outcome.fileError) result.fileErrorMessage = screen_.FileErrorMessage();
    result.report = BuildReport(form);
  }

  static std::string TypingError(int capacity, std::string_view text) {
    ScreenField field;
    field.capacity = capacity;
    return EntryScreen::TypingError(field, text);
  }

 private:
  EntryScreen screen_;
};

// Where the library's code lies: DefaultDataDirectory finds the installation
// from it. A function of this file's own, so that its address is the
// library's even where a program takes the address of a public function.
void Anchor() {}

}  // namespace

inline namespace v1 {

const char* Version() { return ZARN_VERSION_STRING; }

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Calculator:
      return "calculator";
    case Kind::Validator:
      return "validator";
    case Kind::Information:
      break;
  }
  return "information";
}

std::vector<EntryInfo> ListEntries() {
  std::vector<EntryInfo> entries;
  for (const Entry& entry : EntryTable()) entries.push_back(InfoOfEntry(entry));
  return entries;
}

std::optional<EntryInfo> FindListEntry(std::string_view word) {
  const Entry* entry = LookupEntry(word);
  if (entry == nullptr) return std::nullopt;
  return InfoOfEntry(*entry);
}

std::string DefaultDataDirectory() {
  if (const char* given = std::getenv("ZARN_DATA_DIR"); given != nullptr && given[0] != '\0') return given;
  std::string installed =
      DataDirectoryBeside(reinterpret_cast<const void*>(&Anchor), ZARN_LIBRARY_TO_DATA, ZARN_PROGRAM_TO_DATA);
  return installed.empty() ? std::string(ZARN_DATADIR) : installed;
}

const std::string* Result::Find(std::string_view name) const {
  const std::string wanted = NormalizeFieldName(name);
  for (const FieldValue& field : fields) {
    if (field.name == wanted) return &field.text;
  }
  return nullptr;
}

std::string Result::Text(std::string_view name) const {
  const std::string* text = Find(name);
  return text != nullptr ? *text : std::string();
}

// Hidden even though Engine is exported: the Engine's workings are the
// library's own.
struct __attribute__((visibility("hidden"))) Engine::Impl {
  EntryInfo info;
  std::string dataDir;
  Options options;
  std::string fileError;
  std::vector<FieldInfo> fields;
  std::vector<int> indexes;          // the TEXT2 index of each field
  int defaultEnterIndex = kNoField;  // the TEXT2 field the screen starts in
  std::size_t defaultEnter = 0;      // its position in `fields`; fields.size() when none
  std::unique_ptr<ScreenRun> screen;

  // The position of the named field in `fields`, or fields.size().
  std::size_t Position(std::string_view name) const {
    const std::string wanted = NormalizeFieldName(name);
    std::size_t at = 0;
    while (at < fields.size() && fields[at].name != wanted) ++at;
    return at;
  }
};

Engine::Engine(std::string_view entry, std::string dataDir, Options options)
    : impl_(std::make_unique<Impl>()) {
  const Entry* found = LookupEntry(entry);
  if (found == nullptr) {
    throw Error(ErrorCode::UnknownEntry, "unknown entry '" + std::string(entry) + "'");
  }
  if (found->kind == EntryKind::Information) {
    throw Error(ErrorCode::NotComputable, std::string(found->text) + " has an information text only");
  }
  Impl& impl = *impl_;
  impl.info = InfoOfEntry(*found);
  impl.dataDir = std::move(dataDir);
  impl.options = options;
  impl.screen = std::make_unique<ScreenRun>(*found, impl.dataDir);
  if (!impl.screen->Opened()) {
    impl.fileError = impl.screen->FileErrorMessage();
    OutsideText(impl.fileError, options.encoding);
    return;
  }
  impl.defaultEnterIndex = impl.screen->DefaultEnterField();
  impl.defaultEnter = impl.screen->Fields().size();
  for (const ScreenField& field : impl.screen->Fields()) {
    if (field.index == impl.defaultEnterIndex) impl.defaultEnter = impl.fields.size();
    impl.fields.push_back({field.caption, field.name, field.width, field.capacity});
    OutsideText(impl.fields.back().caption, options.encoding);
    impl.indexes.push_back(field.index);
  }
}

Engine::~Engine() = default;
Engine::Engine(Engine&& other) noexcept = default;
Engine& Engine::operator=(Engine&& other) noexcept = default;

const EntryInfo& Engine::Info() const { return impl_->info; }
const std::string& Engine::DataDirectory() const { return impl_->dataDir; }
const Options& Engine::GetOptions() const { return impl_->options; }
bool Engine::Ready() const { return impl_->fileError.empty(); }
const std::string& Engine::FileErrorMessage() const { return impl_->fileError; }
const std::vector<FieldInfo>& Engine::Fields() const { return impl_->fields; }

const FieldInfo* Engine::FindField(std::string_view name) const {
  const std::size_t at = impl_->Position(name);
  return at < impl_->fields.size() ? &impl_->fields[at] : nullptr;
}

const FieldInfo* Engine::DefaultEnterField() const {
  return impl_->defaultEnter < impl_->fields.size() ? &impl_->fields[impl_->defaultEnter] : nullptr;
}

std::string Engine::TextError(const FieldInfo& field, std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::Cp437) return ScreenRun::TypingError(field.capacity, text);
  std::string cp437;
  std::string why;
  if (Utf8ToCp437Text(text, cp437, why) != Utf8Fault::None) return why;
  return ScreenRun::TypingError(field.capacity, cp437);
}

Result Engine::Compute(const std::vector<Input>& inputs, std::string_view enterField) {
  Impl& impl = *impl_;
  Result result;
  result.entry = impl.info.listText;
  if (!Ready()) {
    result.outcome = Outcome::DataFileError;
    result.fileError = true;
    result.fileErrorMessage = impl.fileError;
    return result;
  }
  std::vector<FieldInput> given;
  given.reserve(inputs.size());
  std::vector<bool> taken(impl.fields.size(), false);
  for (const Input& input : inputs) {
    const std::size_t at = impl.Position(input.field);
    if (at == impl.fields.size()) {
      throw Error(ErrorCode::UnknownField, "unknown field '" + input.field + "' for " + impl.info.listText +
                                               " (fields: " + NameList(impl.fields) + ")");
    }
    const FieldInfo& field = impl.fields[at];
    if (taken[at]) throw Error(ErrorCode::FieldGivenTwice, "field " + field.name + " given twice");
    taken[at] = true;
    std::string text = InsideText(input.text, impl.options.encoding, field.name);
    if (std::string why = ScreenRun::TypingError(field.capacity, text); !why.empty()) {
      throw Error(ErrorCode::BadText, field.name + ": " + why);
    }
    given.push_back({impl.indexes[at], std::move(text)});
  }
  int enter = impl.defaultEnterIndex;
  if (!enterField.empty()) {
    const std::size_t at = impl.Position(enterField);
    if (at == impl.fields.size()) {
      throw Error(ErrorCode::UnknownField, "unknown Enter field '" + std::string(enterField) + "' for " +
                                               impl.info.listText + " (fields: " + NameList(impl.fields) +
                                               ")");
    }
    enter = impl.indexes[at];
  }
  impl.screen->Run(given, enter, result);
  const TextEncoding encoding = impl.options.encoding;
  for (FieldValue& field : result.fields) {
    OutsideText(field.caption, encoding);
    OutsideText(field.text, encoding);
  }
  OutsideText(result.report, encoding);
  OutsideText(result.fileErrorMessage, encoding);
  return result;
}

Result Compute(std::string_view entry, const std::vector<Input>& inputs, std::string_view enterField,
               std::string dataDir, Options options) {
  return Engine(entry, std::move(dataDir), options).Compute(inputs, enterField);
}

}  // namespace v1

}  // namespace zarn
