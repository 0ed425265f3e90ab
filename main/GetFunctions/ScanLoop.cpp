#include "main/GetFunctions/ScanLoop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "main/GetFunctions/Blocks.h"
#include "main/GetFunctions/Bookmarks.h"
#include "main/GetFunctions/CodeLexer.h"
#include "main/GetFunctions/Comments.h"
#include "main/GetFunctions/Conditionals.h"
#include "main/GetFunctions/Recognizers.h"
#include "main/GetFunctions/ScanFunction.h"

namespace vendral {

namespace {

// A namespace or linkage block the scan is in.
struct OpenBlock {
  int32_t depth;       // the brace depth inside it, as outside
  size_t scopeLength;  // of the scope before it was entered
  const char* brace;   // its '{': no declaration inside begins before it
};

struct Cursor {
  const char* p = nullptr;
  int32_t line = 1;
  int32_t depth = 0;
  BranchDepth branches;
  // The '{' a namespace or linkage keyword announced, and its name.
  const char* blockBrace = nullptr;
  std::string blockName;
  std::vector<OpenBlock> blocks;
  std::string scope;  // the namespaces around the cursor, "a::b"
  // Functions whose bodies the scan is in: a body opened in each branch of
  // an #if ends once.
  std::vector<FunctionStart> functions;
};

// Past a character literal; stops where the scan stops.
const char* SkipCharacter(const ScanDocument& doc, const char* p, int32_t& line) {
  auto inside = [&doc](const char* q) { return doc.end - q > 2; };
  const char* q = p + 1;
  while (inside(q) && *q != '\'') {
    if (*q == '\\' && !inside(++q)) break;
    if (*q == '\n') ++line;
    ++q;
  }
  if (inside(q) && *q == '\'') ++q;
  return q;
}

// Past a string literal; stops at the end of the text.
const char* SkipString(const char* p, int32_t& line) {
  const char* q = p + 1;
  while (*q && *q != '"') {
    if (*q == '\\' && q[1]) ++q;
    if (*q == '\n') ++line;
    ++q;
  }
  return *q == '"' ? q + 1 : q;
}

void OpenBrace(ScanDocument& doc, Cursor& at, bool functions) {
  const char* p = at.p;
  if (p == at.blockBrace) {
    at.blocks.push_back(OpenBlock{at.depth, at.scope.size(), p});
    if (!at.blockName.empty()) {
      if (!at.scope.empty()) at.scope += "::";
      at.scope += at.blockName;
    }
    at.blockBrace = nullptr;
    return;
  }
  if (at.depth == 0 && functions) {
    const char* floor = at.blocks.empty() ? nullptr : at.blocks.back().brace + 1;
    FunctionStart start = ScanFunction(doc, p, at.line, Enclosure{at.scope, floor});
    if (start.record) at.functions.push_back(start);
  }
  ++at.depth;
}

void CloseBrace(ScanDocument& doc, Cursor& at) {
  if (!at.blocks.empty() && at.blocks.back().depth == at.depth) {
    at.scope.resize(at.blocks.back().scopeLength);
    at.blocks.pop_back();
    return;
  }
  if (--at.depth != 0) return;
  for (const FunctionStart& start : at.functions) FinishFunction(doc, start, at.line);
  at.functions.clear();
}

void Directive(ScanDocument& doc, Cursor& at) {
  const char* p = at.p;
  if (TextStartsWith(p, "#define")) {
    at.p = ScanDefine(doc, p, at.line);
  } else if (TextStartsWith(p, "#include ")) {
    while (*p && *p != '\n') ++p;  // no continuation lines here
    at.p = p;
  } else {
    bool zero = false;
    Conditional kind = ClassifyConditional(doc.text, p, zero);
    if (kind != Conditional::kNone) at.depth = at.branches.Apply(kind, zero, at.depth);
    at.p = SkipDirective(p, &at.line);
  }
}

// One step at a C-like position that is neither a newline nor a marker.
void StepCode(ScanDocument& doc, Cursor& at, bool functions) {
  const char* p = at.p;
  switch (*p) {
    case '/': {
      ScanAutodocHeader(doc, p, at.line);
      const char* after = SkipComment(doc, p, &at.line, true);
      at.p = after == p ? p + 1 : after;
      return;
    }
    case '#':
      Directive(doc, at);
      return;
    case '\'':
      at.p = code_lexer::IsDigitSeparator(doc.text, static_cast<size_t>(p - doc.text))
                 ? p + 1
                 : SkipCharacter(doc, p, at.line);
      return;
    case '"':
      if (p != doc.text && p[-1] == '\\') {
        at.p = p + 1;
      } else if (size_t raw =
                     code_lexer::SkipRawString(doc.text, static_cast<size_t>(doc.end - doc.text),
                                               static_cast<size_t>(p - doc.text));
                 doc.text + raw != p) {
        at.p = doc.text + raw;
        for (; p < at.p; ++p) at.line += *p == '\n';
      } else {
        at.p = SkipString(p, at.line);
      }
      return;
    case '{':
      OpenBrace(doc, at, functions);
      at.p = p + 1;
      return;
    case '}':
      CloseBrace(doc, at);
      at.p = p + 1;
      return;
    case 'e':  // enum, extern
    case 'c':  // class
    case 't':  // typedef
    case 's':  // struct, switch
    case 'u':  // union
    case 'n':  // namespace
      break;
    default:
      at.p = p + 1;
      return;
  }
  bool white = FollowsScanWhite(doc, p);

  if (TextStartsWith(p, "enum")) {
    at.p = white ? ScanEnum(doc, p, at.line) : p + 1;
  } else if (white && TextStartsWith(p, "class")) {
    ScanClass(doc, p, at.line);
    at.p = p + 5;
  } else if (white && TextStartsWith(p, "typedef")) {
    at.p = ScanTypedef(doc, p, at.line);
  } else if (white && TextStartsWith(p, "struct")) {
    ScanStructure(doc, p, at.line);
    at.p = p + 6;
  } else if (white && TextStartsWith(p, "union")) {
    ScanUnion(doc, p, at.line);
    at.p = p + 5;
  } else if (white && TextStartsWith(p, "switch")) {
    // The body is scanned again, so nested switches are found.
    ScanSwitch(doc, p, at.line);
    at.p = p + 6;
  } else if (white && (TextStartsWith(p, "namespace") || TextStartsWith(p, "extern"))) {
    if (const char* brace = FindBlockBrace(doc, p, at.blockName)) at.blockBrace = brace;
    at.p = p + (*p == 'n' ? 9 : 6);
  } else {
    at.p = p + 1;
  }
}

// Bodies still open when the scan ends take the partner of their brace.
void FinishOpenFunctions(ScanDocument& doc, Cursor& at) {
  for (const FunctionStart& start : at.functions) {
    const char* close = doc.Index().Partner(start.brace);
    FinishFunction(doc, start, close ? 1 + doc.Index().NewlinesBefore(close) : 0);
  }
  at.functions.clear();
}

// What a character means to the loop: most mean nothing and are passed in
// a tight loop; a keyword's first letter counts only after white space.
enum : uint8_t { kPass = 0, kStop = 1, kKeyword = 2 };

struct StopTable {
  uint8_t kind[256] = {};

  StopTable(const ScanDocument& doc, bool cLike) {
    kind['\n'] = kStop;
    if (cLike) {
      for (char c : {'e', 'c', 't', 's', 'u', 'n'}) kind[static_cast<uint8_t>(c)] = kKeyword;
      for (char c : {'/', '#', '\'', '"', '{', '}'}) kind[static_cast<uint8_t>(c)] = kStop;
    }
    if (!doc.marker.empty()) kind[static_cast<uint8_t>(doc.marker[0])] = kStop;
  }

  // The first position from p on where the loop has something to do.
  const char* Next(const ScanDocument& doc, const char* p, const char* limit) const {
    for (; p < limit; ++p) {
      uint8_t k = kind[static_cast<uint8_t>(*p)];
      if (k == kStop || (k == kKeyword && (p == doc.text || IsScanWhite(p[-1])))) break;
    }
    return p;
  }
};

}  // namespace

bool ScanText(ScanDocument& doc, bool cLike) {
  bool functions = !(doc.file->hf_Flags & HFF_NOFUNCTIONS);
  StopTable stops(doc, cLike);
  const char* limit = doc.end - std::min<ptrdiff_t>(2, doc.end - doc.text);
  Cursor at;
  at.p = doc.text;
  while (doc.end - at.p > 2 && *at.p) {
    if (doc.project && doc.project->hp_AbortScan) {
      doc.project->hp_AbortScan = 0;
      FinishOpenFunctions(doc, at);
      return false;
    }
    at.p = stops.Next(doc, at.p, limit);
    if (at.p >= limit) break;
    if (*at.p == '\n') {
      ++at.line;
      ++at.p;
    } else if (!doc.marker.empty() && TextStartsWith(at.p, doc.marker)) {
      at.p = AddBookmark(doc, at.p, at.line);
    } else if (cLike) {
      StepCode(doc, at, functions);
    } else {
      ++at.p;
    }
  }
  // The last two characters start nothing, but a body may end there.
  for (; cLike && at.p < doc.end; ++at.p) {
    if (*at.p == '\n') ++at.line;
    if (*at.p == '}') CloseBrace(doc, at);
  }
  FinishOpenFunctions(doc, at);
  return true;
}

}  // namespace vendral
