#include "corvane/cli/text_out.h"

#include <unistd.h>

#include <cstdlib>

#include "corvane/host/visible_text.h"

namespace corvane::cli {

namespace {

// Tools on this machine write UTF-8 (gcc's quotes); such text is shown as
// it came instead of being taken for Latin-1.
bool IsUtf8(const std::string& text) {
  bool wide = false;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
    } else if (c >= 0x80) {
      return false;
    }
    if (i + extra >= text.size() && extra) return false;
    for (size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    wide |= extra > 0;
    i += extra + 1;
  }
  return wide;
}

}  // namespace

std::string Latin1ToUtf8(const std::string& text) {
  if (IsUtf8(text)) return text;
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

void AppendJsonString(std::string& out, const std::string& latin1) {
  out.reserve(out.size() + latin1.size() + latin1.size() / 8 + 2);
  out += '"';
  const bool utf8 = IsUtf8(latin1);
  for (char c : latin1) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", c);
          out += escape;
        } else if (static_cast<unsigned char>(c) >= 0x80 && !utf8) {
          out += static_cast<char>(0xC0 | (static_cast<unsigned char>(c) >> 6));
          out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

std::string JsonString(const std::string& latin1) {
  std::string out;
  AppendJsonString(out, latin1);
  return out;
}

std::string Visible(const std::string& latin1) {
  return Latin1ToUtf8(EscapeControls(latin1, !IsUtf8(latin1), false));
}

std::string VisibleName(const std::string& latin1) {
  return Latin1ToUtf8(EscapeControls(latin1, !IsUtf8(latin1), true));
}

Style::Style(FILE* stream, bool allowed) {
  const char* noColor = std::getenv("NO_COLOR");
  enabled_ = allowed && !(noColor && *noColor) && isatty(fileno(stream));
}

std::string Style::Paint(const std::string& text, Colour colour) const {
  if (!enabled_ || colour == Colour::kNone) return text;
  const char* code = "";
  switch (colour) {
    case Colour::kBold:
      code = "1";
      break;
    case Colour::kDim:
      code = "2";
      break;
    case Colour::kRed:
      code = "31";
      break;
    case Colour::kYellow:
      code = "33";
      break;
    case Colour::kGreen:
      code = "32";
      break;
    case Colour::kCyan:
      code = "36";
      break;
    case Colour::kNone:
      break;
  }
  return std::string("\x1b[") + code + "m" + text + "\x1b[0m";
}

}  // namespace corvane::cli
