#include "corvane/process/command_line.h"

namespace corvane::process {

namespace {

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

class LineScanner {
 public:
  explicit LineScanner(std::string_view line) : line_(line) {}

  bool AtEnd() const { return pos_ >= line_.size(); }
  char Peek() const { return line_[pos_]; }
  void Advance() { ++pos_; }

  void SkipBlanks() {
    while (!AtEnd() && IsBlank(Peek())) ++pos_;
  }

  // At an opening quote. A missing closing quote ends the word at the end
  // of the line, as the AmigaDOS shell does.
  std::string QuotedWord() {
    std::string text;
    ++pos_;
    while (!AtEnd() && Peek() != '"') {
      char c = Peek();
      ++pos_;
      if (c == '*' && !AtEnd()) {
        switch (Peek()) {
          case '"':
            c = '"';
            ++pos_;
            break;
          case 'N':
          case 'n':
            c = '\n';
            ++pos_;
            break;
          case 'E':
          case 'e':
            c = '\x1b';
            ++pos_;
            break;
          case '*':
            ++pos_;
            break;
          default:
            break;  // any other "*x" stays as written
        }
      }
      text += c;
    }
    if (!AtEnd()) ++pos_;  // the closing quote
    return text;
  }

  std::string PlainWord() {
    size_t start = pos_;
    while (!AtEnd() && !IsBlank(Peek())) ++pos_;
    return std::string(line_.substr(start, pos_ - start));
  }

  // The file name of a redirection: right after the operator or after blanks.
  std::optional<std::string> RedirectionTarget() {
    SkipBlanks();
    if (AtEnd() || Peek() == ';') return std::nullopt;
    if (Peek() == '"') return QuotedWord();
    return PlainWord();
  }

 private:
  std::string_view line_;
  size_t pos_ = 0;
};

}  // namespace

CommandLine ParseCommandLine(std::string_view line) {
  CommandLine result;
  LineScanner scan(line);
  for (;;) {
    scan.SkipBlanks();
    if (scan.AtEnd()) break;
    const char c = scan.Peek();
    if (c == ';') break;
    if (c == '"') {
      result.words.push_back({scan.QuotedWord(), true});
      continue;
    }
    if (c == '>' || c == '<') {
      scan.Advance();
      bool append = false;
      if (c == '>' && !scan.AtEnd() && scan.Peek() == '>') {
        scan.Advance();
        append = true;
      }
      std::optional<std::string> target = scan.RedirectionTarget();
      if (!target || target->empty()) {
        result.error =
            std::string("missing file name after ") + (append ? ">>" : std::string(1, c));
        break;
      }
      if (c == '<') {
        result.input = std::move(target);
      } else {
        result.output = std::move(target);
        result.append = append;
      }
      continue;
    }
    result.words.push_back({scan.PlainWord(), false});
  }
  return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

}  // namespace corvane::process
