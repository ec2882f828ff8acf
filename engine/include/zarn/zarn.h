// ZARN as a library: the driver's licence number calculators and the card and
// Social Insurance Number validators of the program, without its screens.
//
//   zarn::Engine florida("FL");
//   const zarn::Result result = florida.Compute(
//       {{"last-name", "Smith"}, {"first-name", "John"}, {"date-of-birth", "07/15/60"}, {"sex", "M"}});
//   result.Text("license-number");  // "S530-460-60-255"
//
// An Engine runs one entry of the program's selection list as its screen runs
// it: the fields are filled as the keyboard fills them, Enter is pressed in one
// field and the entry's compute step runs. The results are the screen's, field
// for field, and those of `zarn calc`.
//
// Text. Strings given to the library and returned by it are UTF-8 unless
// the Engine is given Options{TextEncoding::Cp437}; inside, the program keeps
// its text in code page 437, and the library converts at its border. Input
// that is not UTF-8, or holds a character code page 437 has no byte for, is
// an Error (BadText) naming the field. Results (field texts, the report,
// the file error message) come back in the same encoding: the
// unknown-character square some results end in is U+25A0, or byte 254 in
// code page 437. The report's line feeds and carriage returns stay control
// characters. Names of entries and fields are ASCII either way.
//
// Data files. Some entries read data files (California CAL.DAT; Maryland,
// Michigan and Minnesota THREE.DAT and MDMIMN.DAT). They are read in the data
// directory given to the Engine, by default DefaultDataDirectory(), which is
// the first of
//   1. $ZARN_DATA_DIR, when it is set and not empty;
//   2. the installation the code was loaded from, when that directory exists:
//      LIBDIR/../share/zarn beside the shared library libzarn.so, or, with
//      the static library linked into a program, BINDIR/../share/zarn beside
//      the program (/proc/self/exe); an installed tree that was moved
//      still finds its own files;
//   3. PREFIX/share/zarn of the prefix the library was configured with.
// The library never changes the current directory.
//
// Threads. The library keeps no state outside its objects. One Engine must not
// be used by two threads at the same time; separate Engines can be used on
// separate threads at once (one Engine per thread and entry, reused for every
// input, is the intended use). The free functions can be called from any
// thread.
//
// Errors. Input that the screen could not take (an unknown entry or field, a
// text that cannot be typed into its field) throws zarn::Error. A data file
// that cannot be read is no exception: the Result tells of it, as the screen's
// "File Error" box does.
#pragma once

#include <zarn/api.h>
#include <zarn/licence.h>
#include <zarn/outcome.h>
#include <zarn/scan.h>
#include <zarn/version.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {
// Every declaration of the interface goes between this line and the closing
// line of the version namespace at the end of the file, its functions and
// types marked ZARN_API; their definitions are written inside the same
// inline namespace.
inline namespace v1 {

// The version of the library the program runs with, "1.0.0"; the header's
// own is ZARN_VERSION_STRING.
ZARN_API const char* Version();

// How strings given to the library and returned by it are written.
enum class ZARN_API TextEncoding {
  Utf8,   // UTF-8, converted to and from code page 437 at the border
  Cp437,  // code page 437 bytes, taken and given as they are
};

struct ZARN_API Options {
  TextEncoding encoding = TextEncoding::Utf8;
};

// What an entry of the selection list does.
enum class ZARN_API Kind {
  Calculator,   // computes a licence number (or decodes one)
  Validator,    // checks a card or Social Insurance Number
  Information,  // has an information text only; nothing to compute
};

// "calculator", "validator" or "information".
ZARN_API const char* KindName(Kind kind);

struct ZARN_API EntryInfo {
  std::string listText;  // as the selection list shows it: "Florida", "Diners Club"
  std::string code;      // two letters, one entry's own: "FL", "DI", "CB"
  Kind kind = Kind::Information;
};

// The 68 entries of the selection list, in list order.
ZARN_API std::vector<EntryInfo> ListEntries();

// The entry a word names, read as the command line reads it: the list text
// without regard to case ("diners club"), else the two-letter code ("fl",
// "VS"); "DI" is Diners Club, "CB" Carte Blanche. None when no entry
// matches.
ZARN_API std::optional<EntryInfo> FindListEntry(std::string_view word);

// The data directory Engines read in unless they are given one: the first of
// $ZARN_DATA_DIR, the installation the code was loaded from and the
// configured prefix's share/zarn (see "Data files" above). The CMake package
// gives the directory of the copy it found as ${zarn_DATA_DIR}.
ZARN_API std::string DefaultDataDirectory();

enum class ZARN_API ErrorCode {
  UnknownEntry,     // no entry of that name or code
  NotComputable,    // the entry offers no such operation (an information entry for Engine)
  UnknownField,     // no field of that name (an input or the Enter field)
  FieldGivenTwice,  // two inputs name the same field
  BadText,          // the text cannot be typed into its field, or is not in the chosen encoding
  DataFile,         // a data file could not be read (CheckFormats, LicenceChecker)
  NoImageSupport,   // the library was built without reading images (ReadBarcodeImage)
  BadImage,         // the bytes are no PNG or JPEG image that can be read
  ImageTooLarge,    // the image has more pixels than kMaxImagePixels
  NoBarcode,        // no barcode was found in the image
  FileError,        // the image file could not be read; what() names the file and why
};

// A request the screen could not take; what() says why, in one line.
class ZARN_API Error : public std::invalid_argument {
 public:
  Error(ErrorCode code, const std::string& message) : std::invalid_argument(message), code_(code) {}
  ErrorCode Code() const noexcept { return code_; }

 private:
  ErrorCode code_;
};

// A field of an entry's screen.
struct ZARN_API FieldInfo {
  std::string caption;  // "Date of Birth:"
  std::string name;     // the caption in lower case, blanks as hyphens, no colon: "date-of-birth"
  int width = 0;        // columns on the screen
  int capacity = 0;     // printable characters that can be typed into it
};

// A text for a field. The field is named by its name, or by its caption read
// the same way: "last-name", "Last Name" and "LAST NAME:" name the same field.
struct ZARN_API Input {
  std::string field;
  std::string text;
};

// A field after the compute step.
struct ZARN_API FieldValue {
  std::string caption;
  std::string name;
  std::string text;
};

struct ZARN_API Result {
  std::string entry;  // the list text of the entry

  // Every row the screen shows after the compute step, top to bottom.
  std::vector<FieldValue> fields;

  // What the compute step gave: Computed, a validator's Passed, Failed,
  // NotRequired or BadNumber, or why there is no number (Incomplete,
  // InvalidDate, NotFound ...); DataFileError when a data file failed.
  Outcome outcome = Outcome::Computed;

  bool marker = false;           // the compute step wrote a marker ("INCOMPLETE", "BAD #", "UN-FOUND" ...)
  bool bell = false;             // the bell sounded (the screen beeps at an input it cannot use)
  bool failedCheck = false;      // a validator's outcome is not "PASSED" ("FAILED", "NOT REQ", "BAD #")
  bool fileError = false;        // a data file could not be read; the screen would close
  std::string fileErrorMessage;  // then "File CAL.DAT: File not found"

  // The report block, as the printer and a disk file receive it: each line
  // starts with LF CR, the block ends with "END ", the title, CR and a rule
  // of 66 equals signs, without a line end after it.
  std::string report;

  // True when none of the four flags is set: the fields hold a result.
  bool Ok() const { return !marker && !bell && !failedCheck && !fileError; }

  // The text of the field of a name (read as Input reads it); null when no
  // row shows that field.
  const std::string* Find(std::string_view name) const;
  // The same text, empty when no row shows the field.
  std::string Text(std::string_view name) const;
};

class ZARN_API Engine {
 public:
  // The entry that `entry` names (as FindListEntry reads it), set up as its
  // screen opens, its data files read in `dataDir` (an empty name is the
  // current directory), its strings written as `options` says. Throws Error
  // (UnknownEntry, NotComputable). A data file that cannot be read leaves the
  // Engine not Ready().
  explicit Engine(std::string_view entry, std::string dataDir = DefaultDataDirectory(), Options options = {});
  ~Engine();
  Engine(Engine&& other) noexcept;
  Engine& operator=(Engine&& other) noexcept;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // A moved-from Engine can only be assigned to or destroyed.

  const EntryInfo& Info() const;
  const std::string& DataDirectory() const;
  const Options& GetOptions() const;

  // False when the set-up could not read a data file; FileErrorMessage() then
  // says which ("File THREE.DAT: File not found"), Fields() is empty and
  // every Compute gives a Result with fileError. It stays so: a new Engine
  // reads the files again.
  bool Ready() const;
  const std::string& FileErrorMessage() const;

  // The fields the screen shows after set-up, top to bottom.
  const std::vector<FieldInfo>& Fields() const;
  // The field of a name (read as Input reads it); null when there is none.
  const FieldInfo* FindField(std::string_view name) const;
  // The field the screen starts in, where Enter computes forward; null when
  // not Ready().
  const FieldInfo* DefaultEnterField() const;
  // Empty when the text, written in `encoding`, can be typed into the field;
  // otherwise why not ("the field takes at most 8 characters", "byte 0xC3
  // is not UTF-8").
  static std::string TextError(const FieldInfo& field, std::string_view text,
                               TextEncoding encoding = TextEncoding::Utf8);

  // One input: the fields as set-up left them, each input's text in its
  // field, Enter in `enterField` (empty: DefaultEnterField()), the compute
  // step. Naming the result field decodes where the screen does so
  // (Washington and Nevada "license-number", Colorado "year-of-issue").
  // Throws Error (UnknownField, FieldGivenTwice, BadText); nothing is
  // computed then. Each call starts afresh, so one Engine serves any number of
  // inputs.
  Result Compute(const std::vector<Input>& inputs, std::string_view enterField = {});

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// One input with an Engine of its own: Engine(entry, dataDir,
// options).Compute(inputs, enterField). A data file that cannot be read gives
// a Result with fileError.
ZARN_API Result Compute(std::string_view entry, const std::vector<Input>& inputs,
                        std::string_view enterField = {}, std::string dataDir = DefaultDataDirectory(),
                        Options options = {});

// ---- Reading numbers back ------------------------------------------------
//
// The operations on a licence number that exists: decode it, verify it
// against a person, check its published formats. Each comes as a class to
// keep for many numbers (one per thread, as with Engine) and as a function
// for one number. A number is given as people write it: with or without
// blanks and hyphens, in any case; '?' (or byte 254) stands for a position
// that is not known.

// Whether the entry's numbers can be read back (decode), compared with a
// person's (verify), or checked against published formats (check).
ZARN_API bool CanDecode(std::string_view entry);
ZARN_API bool CanVerify(std::string_view entry);
ZARN_API bool CanCheck(std::string_view entry);

class ZARN_API Decoder {
 public:
  // The entry that `entry` names (as FindListEntry reads it). Throws Error
  // (UnknownEntry; NotComputable when its numbers cannot be read back). A
  // data file that cannot be read leaves it not Ready().
  explicit Decoder(std::string_view entry, std::string dataDir = DefaultDataDirectory(),
                   Options options = {});
  ~Decoder();
  Decoder(Decoder&& other) noexcept;
  Decoder& operator=(Decoder&& other) noexcept;

  const EntryInfo& Info() const;
  bool Ready() const;
  const std::string& FileErrorMessage() const;
  // The items every result tells (DecodedPart bits).
  unsigned Parts() const;
  // A number that is not Ready() gives a result with fileError.
  DecodedLicence Decode(std::string_view number);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

ZARN_API DecodedLicence Decode(std::string_view entry, std::string_view number,
                               std::string dataDir = DefaultDataDirectory(), Options options = {});

class ZARN_API Verifier {
 public:
  // The entry's screen, set up as Engine sets it up. Throws Error
  // (UnknownEntry; NotComputable when no number is computed for it).
  explicit Verifier(std::string_view entry, std::string dataDir = DefaultDataDirectory(),
                    Options options = {});
  ~Verifier();
  Verifier(Verifier&& other) noexcept;
  Verifier& operator=(Verifier&& other) noexcept;

  const EntryInfo& Info() const;
  bool Ready() const;
  const std::string& FileErrorMessage() const;
  // The fields a person gives: every field of the screen but the number's.
  const std::vector<FieldInfo>& PersonFields() const;
  const FieldInfo* FindPersonField(std::string_view name) const;

  // The person's fields as Engine::Compute takes them (none of them the
  // number's), then the number that the fields give compared part by part
  // with the given one. Throws Error as Engine::Compute does.
  Verification Verify(const std::vector<Input>& person, std::string_view number);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

ZARN_API Verification Verify(std::string_view entry, const std::vector<Input>& person,
                             std::string_view number, std::string dataDir = DefaultDataDirectory(),
                             Options options = {});

class ZARN_API FormatChecker {
 public:
  // Reads the table of published formats (FORMATS.DAT) in dataDir. A table
  // that cannot be read leaves it not Ready().
  explicit FormatChecker(std::string dataDir = DefaultDataDirectory(), Options options = {});
  ~FormatChecker();
  FormatChecker(FormatChecker&& other) noexcept;
  FormatChecker& operator=(FormatChecker&& other) noexcept;

  bool Ready() const;
  const std::string& FileErrorMessage() const;
  // The formats of every jurisdiction, in the table's order.
  const std::vector<JurisdictionFormatsInfo>& Jurisdictions() const;
  // The formats of the entry (a word as FindListEntry reads it, or a code
  // the sources use, such as NL); null when it has none.
  const JurisdictionFormatsInfo* Find(std::string_view entry) const;

  // Throws Error (UnknownEntry; NotComputable when the entry has no
  // published formats).
  FormatCheck Check(std::string_view entry, std::string_view number) const;
  // The same for formats found already: safe on many threads at once.
  FormatCheck Check(const JurisdictionFormatsInfo& formats, std::string_view number) const;
  // The same into `check`, which it replaces whole, reusing the room its
  // strings hold: for a caller that checks many numbers.
  void Check(const JurisdictionFormatsInfo& formats, std::string_view number, FormatCheck& check) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// With a checker of its own; a table that cannot be read throws Error
// (DataFile).
ZARN_API FormatCheck CheckFormats(std::string_view entry, std::string_view number,
                                  std::string dataDir = DefaultDataDirectory(), Options options = {});

// ---- Card and Social Insurance Number checks ----------------------------

// The check of one validator entry's numbers (the card brands and the
// Social Insurance Number), without a screen: as fast as the check digit
// itself. Const and safe on many threads at once.
class ZARN_API NumberChecker {
 public:
  // Throws Error (UnknownEntry; NotComputable for an entry that is no
  // validator).
  explicit NumberChecker(std::string_view entry);
  ~NumberChecker();
  NumberChecker(NumberChecker&& other) noexcept;
  NumberChecker& operator=(NumberChecker&& other) noexcept;

  const EntryInfo& Info() const;
  // Passed, Failed, NotRequired or BadNumber.
  Outcome Check(std::string_view number) const noexcept;
  // The same, and the number as the screen shows it afterwards (grouped,
  // "4111-1111-1111-1111") into `shown`.
  Outcome Check(std::string_view number, std::string& shown) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// ---- The barcode of a licence -------------------------------------------
//
// The back of a North American driver's licence or identification card
// carries a PDF417 barcode whose text (the payload) names the holder and the
// card. ParsePayload reads that text, ReadBarcodeImage finds it in a photo
// or scan of the card, and LicenceChecker tells whether the licence number
// agrees with the holder, the published formats and the card's dates.

// ParsePayload and ElementName are declared in <zarn/scan.h>.

// The largest image ReadBarcodeImage reads, in pixels (width times height).
inline constexpr long kMaxImagePixels = 40'000'000;
// The largest image file ReadBarcodeImageFile reads, in bytes (64 MiB).
inline constexpr long kMaxImageFileBytes = 64L << 20;

// Whether the library was built with image reading (PNG and JPEG).
ZARN_API bool HasImageSupport();

// The payload of the PDF417 barcode in a PNG or JPEG image, given as the
// file's bytes or by the file's name. Tries the image as it is, then turned
// by up to 10 degrees either way. The bytes are the payload's own, LF, RS
// and CR included. Throws Error: NoImageSupport, BadImage, ImageTooLarge
// (what() names the limit), NoBarcode, FileError (what() is the file's name,
// ": " and the error text: "card.png: File not found", or the size of a file
// over kMaxImageFileBytes). Safe on many threads at once; the barcode
// decoder itself is entered by one thread at a time.
ZARN_API std::string ReadBarcodeImage(std::string_view imageBytes);
ZARN_API std::string ReadBarcodeImageFile(const std::string& path);

class ZARN_API LicenceChecker {
 public:
  // Reads the table of issuers (IIN.DAT), the published formats (FORMATS.DAT)
  // and the calculators' data files in dataDir. A file that cannot be read
  // leaves it not Ready().
  explicit LicenceChecker(std::string dataDir = DefaultDataDirectory(), Options options = {});
  ~LicenceChecker();
  LicenceChecker(LicenceChecker&& other) noexcept;
  LicenceChecker& operator=(LicenceChecker&& other) noexcept;

  bool Ready() const;
  const std::string& FileErrorMessage() const;

  // Checks the payload's licence number against its holder, the published
  // formats and its dates. Not Ready(), or a payload with error, gives a
  // result with fileError or payloadError. One checker must not be used by
  // two threads at the same time.
  LicenceCheck Check(const Payload& payload);
  // The same into `check`, which it replaces whole, reusing the room its
  // checks and strings hold: for a caller that checks many cards.
  void Check(const Payload& payload, LicenceCheck& check);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// With a checker of its own: ParsePayload, then LicenceChecker::Check.
ZARN_API LicenceCheck CheckLicence(std::string_view payload, std::string dataDir = DefaultDataDirectory(),
                                   Options options = {});

}  // namespace v1
}  // namespace zarn
