#include "cli/BatchPieceRunner.h"

#include <charconv>

namespace zarn {
namespace {

void AppendNumber(std::string& out, long n) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

}  // namespace

void AppendRowMessage(std::string& err, long line, std::string_view message) {
  err += "zarn: line ";
  AppendNumber(err, line);
  err += ": ";
  err += message;
  err += '\n';
}

FieldCountReason WrongFieldCount(std::size_t fields, std::size_t columns, bool headerless) {
  FieldCountReason reason;
  AppendNumber(reason.message, static_cast<long>(fields));
  reason.message += fields == 1 ? " field" : " fields";
  reason.column = reason.message;
  reason.message += headerless ? ", --columns names " : ", the header has ";
  AppendNumber(reason.message, static_cast<long>(columns));
  reason.column += ", ";
  AppendNumber(reason.column, static_cast<long>(columns));
  reason.column += " expected";
  return reason;
}

}  // namespace zarn
