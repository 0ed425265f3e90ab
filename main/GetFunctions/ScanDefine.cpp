// "#define": a define entry named by the macro (with its parameter list)
// with its value on one line, blanks collapsed and continuations joined.
#include <string>

#include "main/GetFunctions/Comments.h"
#include "main/GetFunctions/Function.h"
#include "main/GetFunctions/Recognizers.h"

namespace vendral {

namespace {

constexpr const char* kNoValue = "Defined with no value";

// A newline continues the line when the last character before it other
// than blanks and tabs is a backslash.
bool Continues(const char* lineStart, const char* newline) {
  const char* p = newline;
  while (p > lineStart && (p[-1] == ' ' || p[-1] == '\t')) --p;
  return p > lineStart && p[-1] == '\\';
}

// The macro's value from its first character. Answers where it ended.
const char* CollectValue(ScanDocument& doc, const char* keyword, const char* p, int32_t& line,
                         std::string& value) {
  bool inString = false;
  auto add = [&value](char c) {
    if (value.size() < kFuncTextMax) value += c;
  };
  for (;;) {
    char c = *p;
    if (!c) return p;
    if (inString) {
      // A backslash takes the character after it (an escaped backslash
      // does not escape the quote that follows); a line that does not
      // continue ends the string and the value, as it ends the macro.
      if (c == '\\' && p[1] && p[1] != '\n') {
        add(c);
        add(p[1]);
        p += 2;
        continue;
      }
      if (c == '\n' && !Continues(keyword, p)) return p;
    } else {
      if (c == '\'') {
        // A character literal, quotes in it included ('"').
        add(c);
        for (++p; *p && *p != '\n' && *p != '\''; ++p) {
          if (*p == '\\' && p[1] && p[1] != '\n') add(*p++);
          add(*p);
        }
        if (*p == '\'') add(*p++);
        continue;
      }
      if (c == '\n') {
        if (!Continues(keyword, p)) return p;
        ++line;
        ++p;
        continue;
      }
      if (c == '/' && p[1] == '/') return p;
      if (c == '/' && p[1] == '*') {
        const char* after = SkipComment(doc, p, &line, true);
        if (after != p) {
          if (*after == '\n' || !*after) return after;
          p = after + 1;  // the character after a comment goes with it
          continue;
        }
      }
      if (c == '\\') {
        ++p;
        continue;
      }
    }
    if (c == ' ' || c == '\t') {
      if (!value.empty() && value.back() != ' ') add(' ');
      for (; IsScanWhite(*p); ++p) {
        if (*p != '\n') continue;
        if (!Continues(keyword, p)) return p;
        ++line;
      }
      continue;
    }
    if (c == '"' && p[-1] != '\\') inString = !inString;
    if (c == '\n') ++line;
    add(c);
    ++p;
  }
}

}  // namespace

const char* ScanDefine(ScanDocument& doc, const char* cursor, int32_t& line) {
  const char* p = cursor + 7;
  if (!IsScanWhite(*p)) return p;
  int32_t defineLine = line;
  const char* name = doc.host->SkipWhite(p, &line);
  // Blanks end the name except inside a parameter list.
  const char* nameEnd = name;
  bool inParameters = false;
  for (; *nameEnd && *nameEnd != '\n' && *nameEnd != '\\'; ++nameEnd) {
    if (*nameEnd == '(') inParameters = true;
    if (*nameEnd == ')') inParameters = false;
    if ((*nameEnd == ' ' || *nameEnd == '\t') && !inParameters) break;
  }
  if (!*nameEnd) return nameEnd;

  Function* record = NewFunction(doc.file, FK_DEFINE);
  if (record) {
    CopyCut(record->func_Name, std::string_view(name, static_cast<size_t>(nameEnd - name)),
            kFuncNameMax);
    doc.host->StripTrailing(record->func_Name);
    record->func_StartLine = record->func_EndLine = static_cast<uint32_t>(defineLine);
  }
  const char* value = nameEnd;
  while (*value == ' ' || *value == '\t') ++value;
  const char* resume = name;
  std::string text;
  if (*value != '\n') resume = CollectValue(doc, cursor, value, line, text);
  doc.host->StripTrailing(text);
  if (!record) return resume;
  record->func_Text = text.empty() ? kNoValue : text;
  doc.data->pfd_Defines.push_back(record);
  return resume;
}

}  // namespace vendral
