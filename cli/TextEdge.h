// The border between the UTF-8 text of the command line, CSV files and the
// terminal and the code page 437 text inside the program. With --raw both
// sides are code page 437 bytes and nothing is converted.
#pragma once

#include <string>
#include <string_view>

#include "cli/OutputBuffer.h"

namespace zarn {

// Converts outside text to code page 437 into `out` (which is replaced).
// Gives the empty string, or a message naming the first character that code
// page 437 lacks ("character U+4E2D '中' is not in code page 437") or the
// first byte that is not UTF-8. Raw text is taken as it is.
std::string DecodeOutsideText(std::string_view text, bool raw, std::string& out);

// Appends code page 437 text to `out` as outside text. Tab, line feed and
// carriage return stay control characters (they end and lay out lines);
// every other byte becomes the Unicode character of its glyph, so the square
// 254 is written as U+25A0. Raw text is appended as it is.
void AppendOutsideText(std::string& out, std::string_view cp437, bool raw);
void AppendOutsideText(OutputBuffer& out, std::string_view cp437, bool raw);
// The same converted, not raw, without first asking whether the text is
// plain (which it seldom is, where this is called).
void AppendConvertedText(OutputBuffer& out, std::string_view cp437);

std::string OutsideText(std::string_view cp437, bool raw);

// Appends OutsideText of the text as a CSV field. Printable ASCII without
// a comma or a quote is the same in either code and needs no quotes: it
// goes in as it stands, with nothing allocated.
void AppendCsvText(std::string& out, std::string_view cp437, bool raw);

// The text with each control byte (0 to 31 and 127) written as an escape,
// so that a text given by the user cannot break the lines of text output
// or reach the terminal as a control: tab, line feed and carriage return as
// \t, \n and \r, the others as \xHH ("\x1B"). Every other byte stays.
std::string EscapedControls(std::string_view text);
// Appends OutsideText of the text as a JSON string.
void AppendJsonText(std::string& out, std::string_view cp437, bool raw);

// Outside text echoed back as it was given: with each byte that is not part
// of a well-formed UTF-8 sequence replaced by U+FFFD, so that the output
// stays UTF-8; raw text as it is.
std::string EchoedOutsideText(std::string_view text, bool raw);

}  // namespace zarn
