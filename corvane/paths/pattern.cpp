#include "corvane/paths/pattern.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "corvane/paths/latin1_case.h"
#include "corvane/paths/pattern_matcher.h"
#include "corvane/paths/pattern_program.h"
#include "corvane/paths/pattern_tokens.h"

namespace corvane::dos {

namespace tok = pattern_tokens;

namespace {

// Writes pattern tokens; every pattern character costs at most two bytes,
// which is what keeps the output inside 2 * length + 2 with the header and
// the terminator.
class Tokeniser {
 public:
  Tokeniser(const unsigned char* pattern, unsigned char* out) : p_(pattern), out_(out) {}

  // False for a pattern that cannot be tokenised (bad escape or class);
  // structure is checked later by CompilePattern.
  bool Run() {
    while (*p_ != 0) {
      const unsigned char c = *p_++;
      switch (c) {
        case '?':
          Put(tok::kAny);
          break;
        case '#':
          Put(tok::kRepeat);
          break;
        case '(':
          Put(tok::kOpen);
          break;
        case '|':
          Put(tok::kOr);
          break;
        case ')':
          Put(tok::kClose);
          break;
        case '~':
          Put(tok::kNot);
          break;
        case '%':
          Put(tok::kEmpty);
          break;
        case '[':
          if (!Class()) return false;
          break;
        case '\'':
          if (*p_ == 0) return false;
          PutLiteral(*p_++);
          break;
        default:
          PutLiteral(c);
      }
    }
    Put(0);
    return true;
  }

 private:
  bool Class() {
    if (*p_ == '~') {
      ++p_;
      Put(tok::kClassNegOpen);
    } else {
      Put(tok::kClassOpen);
    }
    bool first = true;
    while (*p_ != ']' || first) {
      first = false;
      unsigned char low;
      if (!TakeClassChar(low)) return false;
      if (*p_ == '-' && p_[1] != ']' && p_[1] != 0) {
        ++p_;
        unsigned char high;
        if (!TakeClassChar(high)) return false;
        Put(tok::kRange);
        PutLiteral(low);
        PutLiteral(high);
      } else {
        PutLiteral(low);
      }
    }
    ++p_;
    Put(tok::kClassClose);
    return true;
  }

  bool TakeClassChar(unsigned char& c) {
    if (*p_ == '\'') ++p_;
    if (*p_ == 0) return false;
    c = *p_++;
    return true;
  }

  void Put(unsigned char byte) { *out_++ = byte; }
  void PutLiteral(unsigned char c) {
    if (c < tok::kFirstPlainByte) Put(tok::kEscape);
    Put(c);
  }

  const unsigned char* p_;
  unsigned char* out_;
};

bool HasSpecialCharacters(const char* pattern) {
  return std::strpbrk(pattern, "?#()|~%['") != nullptr;
}

int32_t Parse(const char* pattern, char* buffer, int32_t size) {
  if (pattern == nullptr || buffer == nullptr || size < 0) return -1;
  const size_t length = std::strlen(pattern);
  if (static_cast<size_t>(size) < 2 * length + 2) return -1;
  auto* out = reinterpret_cast<unsigned char*>(buffer);
  if (!HasSpecialCharacters(pattern)) {
    out[0] = tok::kPlain;
    std::memcpy(out + 1, pattern, length + 1);
    return 0;
  }
  out[0] = tok::kWild;
  bool ok = Tokeniser(reinterpret_cast<const unsigned char*>(pattern), out + 1).Run();
  try {
    PatternProgram program;
    ok = ok && CompilePattern(out + 1, program);
  } catch (...) {
    ok = false;
  }
  if (!ok) {
    out[0] = 0;  // so a later Match on it answers false
    return -1;
  }
  return 1;
}

bool EqualText(const unsigned char* a, const unsigned char* b, size_t length, bool ignoreCase) {
  for (size_t i = 0; i < length; ++i) {
    if (ignoreCase ? ToLowerLatin1(a[i]) != ToLowerLatin1(b[i]) : a[i] != b[i]) return false;
  }
  return true;
}

bool Match(const char* tokens, const char* text, size_t length, bool ignoreCase) {
  if (tokens == nullptr || text == nullptr) return false;
  const auto* t = reinterpret_cast<const unsigned char*>(tokens);
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  if (t[0] == tok::kPlain) {
    const size_t plainLength = std::strlen(tokens + 1);
    return plainLength == length && EqualText(t + 1, s, length, ignoreCase);
  }
  if (t[0] != tok::kWild) return false;
  try {
    PatternProgram program;
    return CompilePattern(t + 1, program) && RunPattern(program, s, length, ignoreCase);
  } catch (...) {
    return false;
  }
}

}  // namespace

int32_t ParsePattern(const char* pattern, char* buffer, int32_t size) {
  return Parse(pattern, buffer, size);
}

int32_t ParsePatternNoCase(const char* pattern, char* buffer, int32_t size) {
  return Parse(pattern, buffer, size);
}

bool MatchPattern(const char* tokens, const char* text) {
  return text != nullptr && Match(tokens, text, std::strlen(text), false);
}

bool MatchPatternNoCase(const char* tokens, const char* text) {
  return text != nullptr && Match(tokens, text, std::strlen(text), true);
}

bool MatchWildcard(std::string_view pattern, std::string_view text, bool caseSensitive) {
  try {
    const std::string patternText(pattern);
    std::string buffer(2 * patternText.size() + 2, '\0');
    if (buffer.size() > INT32_MAX ||
        Parse(patternText.c_str(), buffer.data(), static_cast<int32_t>(buffer.size())) < 0)
      return false;
    return Match(buffer.data(), text.empty() ? "" : text.data(), text.size(), !caseSensitive);
  } catch (...) {
    return false;
  }
}

}  // namespace corvane::dos
