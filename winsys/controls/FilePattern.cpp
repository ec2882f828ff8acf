/*
 * Matches file names against wildcard patterns in three layers. MatchesPatternList cuts a list at
 * its semicolons and hands each non-empty piece to MatchesPattern, which runs Glob and, when that
 * fails, may try again with a closing ".*" cut off. The work is done on string views, so the
 * caller's text is neither copied nor changed.
 */
#include "winsys/controls/FilePattern.h"

#include <cctype>

namespace winsys {
namespace {

bool SameLetter(char a, char b) {
  // The casts keep bytes above 127 from reaching tolower as negative values, for which its
  // behaviour is undefined.
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// Glob matching with one remembered star: on a mismatch the last star takes
// one more character. Linear in practice, never recursive.
bool Glob(std::string_view name, std::string_view pattern) {
  std::size_t n = 0, p = 0;
  std::size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || SameLetter(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      // With "*AB" on "AAB" the star first takes nothing, then B fails against the second A; starN
      // becomes 1 and matching restarts there, this time with success.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  if (Glob(name, pattern)) return true;
  // "NAME.*" also stands for NAME without any extension.
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
      name.find('.') == std::string_view::npos) {
    return Glob(name, pattern.substr(0, pattern.size() - 2));
  }
  return false;
}

bool MatchesPatternList(std::string_view name, std::string_view patterns) {
  bool any = false;
  while (true) {
    const std::size_t semi = patterns.find(';');
    // Without a semicolon semi is npos, and substr then takes the whole rest.
    const std::string_view one = Trim(patterns.substr(0, semi));
    if (!one.empty()) {
      any = true;
      if (MatchesPattern(name, one)) return true;
    }
    if (semi == std::string_view::npos) break;
    patterns.remove_prefix(semi + 1);
  }
  return !any;
}

bool HasWildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

}  // namespace winsys
