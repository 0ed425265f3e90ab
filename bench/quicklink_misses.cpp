#include "bench/quicklink_misses.h"

#include <algorithm>
#include <map>

namespace {

constexpr uint32_t kParameterLines = 64;

class Lines {
 public:
  explicit Lines(const std::string& text) : text_(text) {
    starts_.push_back(0);
    for (size_t i = 0; i < text.size(); ++i)
      if (text[i] == '\n') starts_.push_back(i + 1);
  }
  uint32_t count() const { return static_cast<uint32_t>(starts_.size()); }
  // Line n (1-based) without its newline.
  std::string Line(uint32_t n) const { return Get(n, n).substr(0, Get(n, n).find('\n')); }
  // Lines [first, last], 1-based, with their newlines.
  std::string Get(uint32_t first, uint32_t last) const {
    if (first < 1 || first > starts_.size() || last < first) return {};
    size_t begin = starts_[first - 1];
    size_t end = last < starts_.size() ? starts_[last] : text_.size();
    return text_.substr(begin, end - begin);
  }

 private:
  const std::string& text_;
  std::vector<size_t> starts_;
};

bool Blank(const std::string& line) {
  return line.find_first_not_of(" \t\r") == std::string::npos;
}

bool EndsWith(const std::string& text, const std::string& end) {
  size_t last = text.find_last_not_of(" \t\r");
  return last != std::string::npos && last + 1 >= end.size() &&
         text.compare(last + 1 - end.size(), end.size(), end) == 0;
}

// Where something above a function ends: a blank line, a directive, a
// comment, or the closing brace of the body before.
bool Boundary(const std::string& line) {
  return Blank(line) || line[0] == '#' || line[0] == '}' || EndsWith(line, "*/");
}

// "type (*name(parameters))(parameters) {": the parameter list before the
// body is the returned pointer's, and the name is looked for before it.
bool ReturnsFunctionPointer(const Lines& lines, const CtagsFunction& f) {
  return lines.Line(f.line).find("(*" + f.name + "(") != std::string::npos;
}

// The host's bracket matching does not know comments, so an unmatched
// parenthesis in a parameter's comment pairs the list's ")" with another "(".
bool UnmatchedParenthesisInComment(const Lines& lines, const CtagsFunction& f) {
  for (uint32_t n = f.line; n < f.line + kParameterLines && n <= lines.count(); ++n) {
    std::string line = lines.Line(n);
    size_t comment = line.find("/*");
    if (comment == std::string::npos) comment = line.find("//");
    if (comment != std::string::npos) {
      std::string text = line.substr(comment);
      if (std::count(text.begin(), text.end(), '(') != std::count(text.begin(), text.end(), ')'))
        return true;
    }
    if (line.find('{') != std::string::npos) break;
  }
  return false;
}

// The function alone: from the boundary above its name to the line before
// the next function ctags reports.
std::string Piece(const Lines& lines, uint32_t line, uint32_t next) {
  uint32_t first = line;
  while (first > 1 && line - first < 200 && !Boundary(lines.Line(first - 1))) --first;
  uint32_t last = std::min(next > line ? next - 1 : lines.count(), line + 5000);
  return lines.Get(first, last);
}

}  // namespace

MissReport ClassifyMisses(const std::string& text, const std::vector<CtagsFunction>& expected,
                          const std::vector<FoundFunction>& found, const ScanPiece& scan) {
  std::multimap<std::string, size_t> byName;
  for (size_t i = 0; i < found.size(); ++i) byName.emplace(found[i].name, i);
  std::vector<bool> used(found.size(), false);
  MissReport report;
  std::vector<const CtagsFunction*> unmatched;
  for (const CtagsFunction& f : expected) {
    bool matched = false;
    auto [first, last] = byName.equal_range(f.name);
    for (auto it = first; it != last && !matched; ++it) {
      const FoundFunction& entry = found[it->second];
      // The entry starts at the body's brace, which follows the name line
      // after the parameter list.
      if (!used[it->second] && f.line <= entry.start && entry.start - f.line <= kParameterLines) {
        used[it->second] = matched = true;
      }
    }
    if (matched) {
      ++report.found;
    } else {
      unmatched.push_back(&f);
    }
  }
  for (size_t i = 0; i < found.size(); ++i) {
    if (!used[i]) report.extra.push_back(found[i]);
  }

  std::vector<uint32_t> starts;
  for (const CtagsFunction& f : expected) starts.push_back(f.line);
  std::sort(starts.begin(), starts.end());
  Lines lines(text);
  for (const CtagsFunction* f : unmatched) {
    Miss miss{*f, Cause::kUnclassified, {}};
    auto next = std::upper_bound(starts.begin(), starts.end(), f->line);
    miss.snippet = Piece(lines, f->line, next == starts.end() ? 0 : *next);
    std::vector<FoundFunction> alone = scan(miss.snippet);
    bool foundAlone = std::any_of(alone.begin(), alone.end(),
                                  [&](const FoundFunction& a) { return a.name == f->name; });
    if (foundAlone) {
      miss.cause = Cause::kDepth;
    } else if (ReturnsFunctionPointer(lines, *f)) {
      miss.cause = Cause::kFunctionPointer;
    } else if (UnmatchedParenthesisInComment(lines, *f)) {
      miss.cause = Cause::kCommentParenthesis;
    } else if (byName.count(f->name)) {
      miss.cause = Cause::kElsewhere;
    }
    report.misses.push_back(std::move(miss));
  }
  return report;
}

const char* CauseName(Cause cause) {
  switch (cause) {
    case Cause::kElsewhere:
      return "listed, but at other lines";
    case Cause::kDepth:
      return "brace depth not 0 there (braces left open, e.g. by #if/#else branches)";
    case Cause::kFunctionPointer:
      return "returns a function pointer: the last parameter list is the pointer's";
    case Cause::kCommentParenthesis:
      return "a parameter's comment holds an unmatched parenthesis";
    case Cause::kUnclassified:
      return "not classified";
  }
  return "?";
}
