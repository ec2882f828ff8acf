// The members that every JSON object of the command line's results begins
// with, whatever the operation: the batch row's line, the entry by its list
// text and its code, whether the object is a result, and its outcome by name.
#pragma once

#include <zarn/zarn.h>

#include <string>
#include <string_view>

namespace zarn {

// Appends `{"line":N,` (only with line > 0) `"entry":...,"code":...,"ok":...,
// "outcome":...`, leaving the object open for the members that follow. The
// outcome is a name of a closed set (plain ASCII, written as it is).
void AppendJsonHead(std::string& out, const EntryInfo& entry, bool ok, std::string_view outcome, long line);

// Appends `,"key":` for a key that needs no escaping.
void AppendJsonKey(std::string& out, std::string_view key);

// Appends `true` or `false`.
void AppendJsonBool(std::string& out, bool value);

}  // namespace zarn
