// Just enough JSON reading for tests that compare with a tool's JSON output.
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace jsontest {

struct Value {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject } kind = Kind::kNull;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<Value> items;
  std::map<std::string, Value> members;

  const Value& operator[](const std::string& key) const {
    static const Value kNone;
    auto it = members.find(key);
    return it == members.end() ? kNone : it->second;
  }
  bool IsNull() const { return kind == Kind::kNull; }
};

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // False on malformed input.
  bool Read(Value& value) {
    if (!ReadValue(value)) return false;
    SkipSpace();
    return at_ == text_.size();
  }

 private:
  void SkipSpace() {
    while (at_ < text_.size() &&
           std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) {
      ++at_;
    }
  }
  bool Take(char c) {
    SkipSpace();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool ReadString(std::string& out) {
    if (!Take('"')) return false;
    while (at_ < text_.size() && text_[at_] != '"') {
      char c = text_[at_++];
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) return false;
      c = text_[at_++];
      switch (c) {
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'u': {
          if (at_ + 4 > text_.size()) return false;
          const unsigned code =
              std::strtoul(std::string(text_.substr(at_, 4)).c_str(), nullptr, 16);
          at_ += 4;
          // UTF-8 of a code point of the basic plane; enough for messages.
          if (code < 0x80) {
            out += static_cast<char>(code);
          } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
          } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
          }
          break;
        }
        default:
          out += c;
      }
    }
    return Take('"');
  }
  bool ReadValue(Value& value) {
    SkipSpace();
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    if (c == '"') {
      value.kind = Value::Kind::kString;
      return ReadString(value.text);
    }
    if (c == '[') {
      ++at_;
      value.kind = Value::Kind::kArray;
      if (Take(']')) return true;
      do {
        value.items.emplace_back();
        if (!ReadValue(value.items.back())) return false;
      } while (Take(','));
      return Take(']');
    }
    if (c == '{') {
      ++at_;
      value.kind = Value::Kind::kObject;
      if (Take('}')) return true;
      do {
        std::string key;
        if (!ReadString(key) || !Take(':') || !ReadValue(value.members[key])) return false;
      } while (Take(','));
      return Take('}');
    }
    for (const auto& [word, kind, flag] : {std::tuple{"true", Value::Kind::kBool, true},
                                           std::tuple{"false", Value::Kind::kBool, false},
                                           std::tuple{"null", Value::Kind::kNull, false}}) {
      if (text_.substr(at_, std::string_view(word).size()) == word) {
        at_ += std::string_view(word).size();
        value.kind = kind;
        value.boolean = flag;
        return true;
      }
    }
    char* end = nullptr;
    const std::string rest(text_.substr(at_, 64));
    value.number = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str()) return false;
    at_ += static_cast<size_t>(end - rest.c_str());
    value.kind = Value::Kind::kNumber;
    return true;
  }

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace jsontest
