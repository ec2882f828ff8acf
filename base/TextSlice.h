// Pieces of a field's text by character position, counted from 1 as the
// screens describe them. Every function accepts any position and any text:
// a piece beyond the end of the text is empty or shorter, never an error.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zarn {

// Characters start to start + length - 1 (positions from 1); what of them the
// text has. MidView gives the piece where it stands, MidText a copy.
inline std::string_view MidView(std::string_view text, std::size_t start, std::size_t length) {
  if (start < 1 || start > text.size()) return {};
  return text.substr(start - 1, length);
}
inline std::string MidText(std::string_view text, std::size_t start, std::size_t length) {
  return std::string(MidView(text, start, length));
}

// The last count characters, or the whole text when it is shorter.
inline std::string_view RightView(std::string_view text, std::size_t count) {
  return count >= text.size() ? text : text.substr(text.size() - count);
}
inline std::string RightText(std::string_view text, std::size_t count) {
  return std::string(RightView(text, count));
}

// The character at a position from 1, or '\0' when the text has none there.
// Callers that must tell "no character" from a NUL byte check the length.
inline char CharAt(std::string_view text, std::size_t position) {
  return (position >= 1 && position <= text.size()) ? text[position - 1] : '\0';
}

}  // namespace zarn
