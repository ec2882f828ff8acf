// The sex a licence-number computation takes, and how the entry form reads
// and shows it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zarn {

enum class Sex : std::uint8_t { Male, Female };

// A text beginning with F is Female; any other is Male.
Sex ReadSex(std::string_view text);

// "MALE" or "FEMALE", as the sex field shows it after a computation.
const std::string& SexText(Sex sex);

}  // namespace zarn
