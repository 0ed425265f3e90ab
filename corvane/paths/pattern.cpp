#include "corvane/paths/pattern.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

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

// Tokens of a parse that succeeded: plain text or a pattern.
bool MatchTokens(const unsigned char* t, const unsigned char* s, size_t length, bool ignoreCase,
                 const PatternProgram* program) {
  if (t[0] == tok::kPlain) {
    const size_t plainLength = std::strlen(reinterpret_cast<const char*>(t + 1));
    return plainLength == length && EqualText(t + 1, s, length, ignoreCase);
  }
  return t[0] == tok::kWild && program && RunPattern(*program, s, length, ignoreCase);
}

bool Match(const char* tokens, const char* text, size_t length, bool ignoreCase) {
  if (tokens == nullptr || text == nullptr) return false;
  const auto* t = reinterpret_cast<const unsigned char*>(tokens);
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  try {
    PatternProgram program;
    if (t[0] == tok::kWild && !CompilePattern(t + 1, program)) return false;
    return MatchTokens(t, s, length, ignoreCase, &program);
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
    std::optional<CompiledPattern> compiled = CompiledPattern::Compile(pattern, caseSensitive);
    return compiled && compiled->Matches(text);
  } catch (...) {
    return false;
  }
}

// The tokens and the program made from them; the program's classes point
// into the tokens, so the two live and move together.
struct CompiledPattern::Compiled {
  std::vector<char> tokens;
  PatternProgram program;
  bool ignoreCase = false;
};

std::optional<CompiledPattern> CompiledPattern::Compile(std::string_view pattern,
                                                        bool caseSensitive) {
  const std::string text(pattern);
  if (text.size() != std::strlen(text.c_str()) || 2 * text.size() + 2 > INT32_MAX) {
    return std::nullopt;  // a zero byte would end the pattern early
  }
  auto compiled = std::make_shared<Compiled>();
  compiled->tokens.resize(2 * text.size() + 2);
  compiled->ignoreCase = !caseSensitive;
  if (Parse(text.c_str(), compiled->tokens.data(), static_cast<int32_t>(compiled->tokens.size())) <
      0) {
    return std::nullopt;
  }
  const auto* t = reinterpret_cast<const unsigned char*>(compiled->tokens.data());
  if (t[0] == tok::kWild && !CompilePattern(t + 1, compiled->program)) return std::nullopt;
  return CompiledPattern(std::move(compiled));
}

bool CompiledPattern::Matches(std::string_view text) const {
  const auto* t = reinterpret_cast<const unsigned char*>(compiled_->tokens.data());
  const auto* s = reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
  return MatchTokens(t, s, text.size(), compiled_->ignoreCase, &compiled_->program);
}

}  // namespace corvane::dos
