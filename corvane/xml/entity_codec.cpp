#include "corvane/xml/entity_codec.h"

#include <cstdint>
#include <cstring>

namespace corvane::xml {
namespace {

struct Entity {
  char character;
  std::string_view name;  // between '&' and ';'
};
constexpr Entity kEntities[] = {
    {'&', "amp"}, {'<', "lt"}, {'>', "gt"}, {'"', "quot"}, {'\'', "apos"},
};

std::string_view EntityName(char c) {
  for (const Entity& entity : kEntities) {
    if (entity.character == c) return entity.name;
  }
  return {};
}

void AppendEntity(std::string& out, std::string_view name) {
  out += '&';
  out += name;
  out += ';';
}

void AppendNumeric(std::string& out, unsigned char c) {
  out += "&#";
  out += std::to_string(c);
  out += ';';
}

int DigitValue(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#233;" or "#xE9;" just after the '&'. Answers the characters used, or 0.
size_t DecodeNumeric(std::string_view text, char* result) {
  size_t i = 1;
  const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
  if (hex) ++i;
  const size_t firstDigit = i;
  uint32_t code = 0;
  for (int digit; i < text.size() && (digit = DigitValue(text[i], hex)) >= 0; ++i) {
    // Anything this large is '?' anyway; stop before it can overflow.
    if (code <= 0xFFFF) code = code * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
  }
  if (i == firstDigit || i >= text.size() || text[i] != ';') return 0;
  *result = code == 0 || code > 0xFF ? '?' : static_cast<char>(code);
  return i + 1;
}

// The reference just after an '&'; answers the characters used, or 0.
size_t DecodeReference(std::string_view text, char* result) {
  if (!text.empty() && text[0] == '#') return DecodeNumeric(text, result);
  for (const Entity& entity : kEntities) {
    if (text.size() > entity.name.size() && text.starts_with(entity.name) &&
        text[entity.name.size()] == ';') {
      *result = entity.character;
      return entity.name.size() + 1;
    }
  }
  return 0;
}

}  // namespace

std::string EncodeEntities(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const std::string_view name = EntityName(c);
    if (name.empty()) {
      out += c;
    } else {
      AppendEntity(out, name);
    }
  }
  return out;
}

void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    const bool quote = c == '"' || c == '\'';
    if (u < 0x20 && (attribute || (c != '\t' && c != '\n'))) {
      AppendNumeric(out, u);
    } else if (!EntityName(c).empty() && (attribute || !quote)) {
      AppendEntity(out, EntityName(c));
    } else {
      out += c;
    }
  }
}

void DecodeEntities(std::string& text) {
  text.resize(DecodeEntities(text.data(), text.size()));
}

size_t DecodeEntities(char* text, size_t length) {
  const std::string_view all(text, length);
  // The runs between references move as a whole: a long text with a few
  // references costs little more than one look through it.
  size_t out = 0;
  size_t in = 0;
  while (in < length) {
    const void* found = std::memchr(text + in, '&', length - in);
    const size_t next =
        found ? static_cast<size_t>(static_cast<const char*>(found) - text) : length;
    if (out != in) std::memmove(text + out, text + in, next - in);
    out += next - in;
    in = next;
    if (in == length) break;
    char decoded;
    const size_t used = DecodeReference(all.substr(in + 1), &decoded);
    if (used == 0) {
      text[out++] = text[in++];
    } else {
      text[out++] = decoded;
      in += used + 1;
    }
  }
  return out;
}

}  // namespace corvane::xml
