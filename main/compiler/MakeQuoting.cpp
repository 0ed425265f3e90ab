#include "main/compiler/MakeQuoting.h"

#include <cstdio>

namespace vendral {

namespace {

bool IsControl(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code < 0x20 || code == 0x7f;
}

bool IsAsciiAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Characters sh gives no meaning anywhere in a word.
bool ShellLeavesAlone(char c) {
  switch (c) {
    case '_':
    case '.':
    case '/':
    case ':':
    case ',':
    case '+':
    case '@':
    case '%':
    case '=':
    case '-':
      return true;
    default:
      return IsAsciiAlnum(c);
  }
}

// Characters make reads specially in a target or prerequisite list, made
// literal by a backslash.
bool MakeEscapes(char c) {
  switch (c) {
    case ' ':
    case '#':
    case ':':
    case '*':
    case '?':
    case '[':
      return true;
    default:
      return false;
  }
}

bool IsVariableNameChar(char c) {
  return IsAsciiAlnum(c) || c == '_' || c == '.' || c == '-';
}

// In single quotes sh takes everything literally but a quote, which ends
// the quoted part, is escaped and opens a new one.
std::string SingleQuoted(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

std::string DoubledDollars(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '$') out += '$';
  }
  return out;
}

}  // namespace

std::optional<char> UnwritableInMake(std::string_view name) {
  for (char c : name) {
    if (IsControl(c) || c == ';' || c == '=' || c == '|' || c == '%' || c == '\\') return c;
  }
  return std::nullopt;
}

std::string DescribeCharacter(char c) {
  switch (c) {
    case '\n':
      return "a newline";
    case '\r':
      return "a carriage return";
    case '\t':
      return "a tab";
    default:
      break;
  }
  char text[32];
  if (IsControl(c)) {
    std::snprintf(text, sizeof text, "a control character (0x%02x)",
                  static_cast<unsigned>(static_cast<unsigned char>(c)));
  } else {
    std::snprintf(text, sizeof text, "'%c'", c);
  }
  return text;
}

std::string VisibleName(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (IsControl(c)) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x",
                    static_cast<unsigned>(static_cast<unsigned char>(c)));
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

std::string MakeWord(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    if (c == '$') {
      out += "$$";
      continue;
    }
    if (MakeEscapes(c)) out += '\\';
    out += c;
  }
  return out;
}

std::string ShellWord(std::string_view name) {
  std::string word(name);
  if (!word.empty() && word[0] == '-') word.insert(0, "./");
  bool plain = !word.empty();
  for (char c : word) plain = plain && ShellLeavesAlone(c);
  return plain ? word : SingleQuoted(word);
}

std::string RecipeWord(std::string_view name) {
  return DoubledDollars(ShellWord(name));
}

std::string AssignedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '$') {
      out += "$$";
    } else if (c == '#') {
      out += "\\#";
    } else {
      out += c;
    }
  }
  return out;
}

std::string EchoArgument(std::string_view message) {
  bool plain = true;
  for (char c : message) {
    plain = plain && c != '"' && c != '$' && c != '`' && c != '\\' && c != '!' && !IsControl(c);
  }
  if (plain) return "\"" + std::string(message) + "\"";
  return DoubledDollars(SingleQuoted(message));
}

bool IsPlainWord(std::string_view name) {
  return !UnwritableInMake(name) && MakeWord(name) == name && ShellWord(name) == name;
}

std::string VariableNameFrom(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (!IsVariableNameChar(c)) c = '_';
  }
  return out;
}

bool IsVariableReferenceName(std::string_view name) {
  if (name.empty() || name[0] != '$') return false;
  size_t at = 0;
  while (at < name.size()) {
    const size_t dollar = name.find('$', at);
    const std::string_view literal = name.substr(at, dollar - at);
    if (UnwritableInMake(literal) || MakeWord(literal) != literal) return false;
    if (dollar == std::string_view::npos) return true;
    if (dollar + 1 >= name.size()) return false;
    const char open = name[dollar + 1];
    const char close = open == '(' ? ')' : open == '{' ? '}' : '\0';
    if (!close) return false;
    const size_t end = name.find(close, dollar + 2);
    if (end == std::string_view::npos || end == dollar + 2) return false;
    for (size_t i = dollar + 2; i < end; ++i) {
      if (!IsVariableNameChar(name[i])) return false;
    }
    at = end + 1;
  }
  return true;
}

std::string AmigaDosQuoted(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '*') {
      quoted += '*';
      quoted += c;
    } else if (c == '\n') {
      quoted += "*N";
    } else if (c == '\x1b') {
      quoted += "*E";
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

std::string AmigaDosArgument(std::string_view text) {
  bool plain = !text.empty() && text[0] != ';' && text[0] != '<' && text[0] != '>';
  for (char c : text) plain = plain && !IsControl(c) && c != ' ' && c != '"' && c != '*';
  return plain ? std::string(text) : AmigaDosQuoted(text);
}

}  // namespace vendral
