#include "calculators/MonthDayCodes.h"

#include "base/DosFile.h"
#include "base/ErrorText.h"
#include "base/PlainFile.h"

namespace zarn {
namespace {

// Reads up to `size` bytes from the start of a plain file. Gives 0 and the
// count read, or an errno value.
int ReadFileStart(const std::string& path, unsigned char* out, std::size_t size, std::size_t& got) {
  got = 0;
  PlainFile file(path);
  int err = file.Error();
  while (err == 0 && got < size) {
    std::size_t n = 0;
    err = file.Read(reinterpret_cast<char*>(out) + got, size - got, n);
    if (n == 0) break;
    got += n;
  }
  return err;
}

}  // namespace

std::string MonthDayTable::Read(const std::string& fileName) {
  Release();
  const std::string path = ResolveDosPath(fileName);
  std::array<unsigned char, kMonthDayFileBytes> bytes{};
  std::size_t got = 0;
  if (const int err = ReadFileStart(path, bytes.data(), bytes.size(), got); err != 0) {
    return ErrorText(err, path);
  }
  if (got < bytes.size()) return kShortTableError;
  for (std::size_t m = 0; m < codes_.size(); ++m) {
    for (std::size_t d = 0; d < codes_[m].size(); ++d) {
      const std::size_t at = m * kMonthDayRecordBytes + 2 * d;
      const auto value = static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
      codes_[m][d] = static_cast<int16_t>(value);
    }
  }
  loaded_ = true;
  return {};
}

void MonthDayTable::Release() {
  for (auto& record : codes_) record.fill(0);
  loaded_ = false;
}

std::optional<int16_t> MonthDayTable::Code(int month, int day) const {
  if (!loaded_ || month < 1 || month > kMonthDayRecords || day < 0 ||
      day >= static_cast<int>(codes_[0].size())) {
    return std::nullopt;
  }
  return codes_[static_cast<std::size_t>(month - 1)][static_cast<std::size_t>(day)];
}

}  // namespace zarn
