#include "bench/quicklink_misses.h"

#include <algorithm>
#include <map>

#include "main/GetFunctions/ReservedWords.h"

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

// "NAME(word)(parameters)": a macro makes the name, and ctags names the
// macro where the scan names the word.
bool MacroMakesName(const Lines& lines, const CtagsFunction& f) {
  std::string line = lines.Line(f.line);
  size_t at = line.find(f.name + "(");
  if (at == std::string::npos) return false;
  size_t close = line.find(')', at);
  if (close == std::string::npos) return false;
  size_t next = line.find_first_not_of(" \t", close + 1);
  return next != std::string::npos && line[next] == '(';
}

// ctags takes a macro call at the file level for a definition: after the
// call comes no body but a blank line, a preprocessor line, a ';' or the
// next call.
bool MacroCall(const Lines& lines, const CtagsFunction& f) {
  std::string line = lines.Line(f.line);
  size_t at = line.find(f.name);
  if (at == std::string::npos) return false;
  std::string rest = line.substr(at + f.name.size());
  int depth = 0;
  size_t i = 0;
  for (; i < rest.size(); ++i) {
    if (rest[i] == '(') ++depth;
    if (rest[i] == ')' && --depth == 0) break;
  }
  if (i == rest.size()) return false;  // the call goes on below: not judged
  std::string after = rest.substr(i + 1);
  size_t first = after.find_first_not_of(" \t");
  if (first != std::string::npos) {
    if (after.compare(first, 2, "//") != 0) return after[first] == ';';
  }
  std::string next = lines.Line(f.line + 1);
  size_t start = next.find_first_not_of(" \t");
  if (start == std::string::npos || next[start] == '#') return true;
  size_t last = next.find_last_not_of(" \t");
  return next.find('{') == std::string::npos && next.find(';') == std::string::npos &&
         next[last] == ')';
}

// Between the name and the body (searched on the lines below the name).
bool HeadHolds(const Lines& lines, const CtagsFunction& f, const std::string& what,
               bool lineStart) {
  for (uint32_t n = f.line; n < f.line + kParameterLines && n <= lines.count(); ++n) {
    std::string line = lines.Line(n);
    size_t brace = line.find('{');
    size_t at = line.find(what);
    if (lineStart) at = line.find_first_not_of(" \t") == line.find(what) ? at : std::string::npos;
    if (at != std::string::npos && (brace == std::string::npos || at < brace)) return true;
    if (brace != std::string::npos) break;
  }
  return false;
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

std::string ComparableName(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (c != ' ' && c != '\t') out += c;
  }
  size_t angle = out.find('<');
  if (angle != std::string::npos && angle > 0 && out.rfind("operator", 0) != 0) out.resize(angle);
  return out;
}

MissReport ClassifyMisses(const std::string& text, const std::vector<CtagsFunction>& expected,
                          const std::vector<FoundFunction>& found, const ScanPiece& scan) {
  std::multimap<std::string, size_t> byName;
  for (size_t i = 0; i < found.size(); ++i) byName.emplace(ComparableName(found[i].name), i);
  std::vector<bool> used(found.size(), false);
  MissReport report;
  std::vector<const CtagsFunction*> unmatched;
  for (const CtagsFunction& f : expected) {
    // The entry starts at the body's brace, which follows the name line
    // after the parameter list: the nearest one below the name is taken.
    size_t best = found.size();
    auto [first, last] = byName.equal_range(ComparableName(f.name));
    for (auto it = first; it != last; ++it) {
      const FoundFunction& entry = found[it->second];
      if (used[it->second] || f.line > entry.start || entry.start - f.line > kParameterLines) {
        continue;
      }
      if (best == found.size() || entry.start < found[best].start) best = it->second;
    }
    bool matched = best != found.size();
    if (matched) used[best] = true;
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
    std::string name = ComparableName(f->name);
    bool foundAlone = std::any_of(alone.begin(), alone.end(), [&](const FoundFunction& a) {
      return ComparableName(a.name) == name;
    });
    if (f->name.rfind("__anon", 0) == 0) {
      miss.cause = Cause::kLambda;
    } else if (vendral::IsReservedWord(f->name)) {
      miss.cause = Cause::kReservedName;
    } else if (MacroMakesName(lines, *f)) {
      miss.cause = Cause::kMacroName;
    } else if (foundAlone) {
      miss.cause = Cause::kDepth;
    } else if (MacroCall(lines, *f)) {
      miss.cause = Cause::kMacroCall;
    } else if (HeadHolds(lines, *f, "requires", false)) {
      miss.cause = Cause::kRequires;
    } else if (HeadHolds(lines, *f, "#", true)) {
      miss.cause = Cause::kDirectiveInHead;
    } else if (ReturnsFunctionPointer(lines, *f)) {
      miss.cause = Cause::kFunctionPointer;
    } else if (UnmatchedParenthesisInComment(lines, *f)) {
      miss.cause = Cause::kCommentParenthesis;
    } else if (byName.count(name)) {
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
      return "brace depth not 0 there (found when scanned on its own)";
    case Cause::kReservedName:
      return "the name is a reserved word, case ignored (Not, Throw, False)";
    case Cause::kMacroName:
      return "a macro makes the name: ctags names the macro, the scan the word in it";
    case Cause::kMacroCall:
      return "ctags takes a macro call at file level for a definition";
    case Cause::kLambda:
      return "ctags lists a lambda";
    case Cause::kRequires:
      return "a requires-clause between the parameter list and the body";
    case Cause::kDirectiveInHead:
      return "a preprocessor line between the head and the body";
    case Cause::kFunctionPointer:
      return "returns a function pointer: the last parameter list is the pointer's";
    case Cause::kCommentParenthesis:
      return "a parameter's comment holds an unmatched parenthesis";
    case Cause::kUnclassified:
      return "not classified";
  }
  return "?";
}
