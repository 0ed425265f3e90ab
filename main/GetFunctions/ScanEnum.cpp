// "enum Tag { ... }": the enumeration and its constants with their values,
// counted on from the last value read; a value naming a define takes the
// define's value.
#include <new>
#include <string>

#include "main/GetFunctions/Comments.h"
#include "main/GetFunctions/Function.h"
#include "main/GetFunctions/Recognizers.h"

namespace vendral {

namespace {

constexpr int kMaxReplacements = 10;

bool IsCommentStart(const char* p) {
  return p[0] == '/' && (p[1] == '*' || p[1] == '/');
}

// A value as written when it reads as a number (the counter then takes
// it), else the value of the define it names, else the counter.
std::string Resolve(ScanDocument& doc, std::string text, uint32_t& counter) {
  for (int replacements = 0;; ++replacements) {
    int32_t number = 0;
    if (ParseNumber(text, number)) {
      counter = static_cast<uint32_t>(number);
      return text;
    }
    // An empty value would name every define.
    if (text.empty() || text.find_first_of(" \t") != std::string::npos ||
        replacements == kMaxReplacements) {
      break;
    }
    const Function* define = doc.FindDefine(text);
    if (!define) break;
    text = define->func_Text;
  }
  return std::to_string(static_cast<int32_t>(counter));
}

// After "=": up to ',', '}' or a newline (passed), comments left out.
// lastLine is the line the value ended on.
const char* CollectValue(ScanDocument& doc, const char* p, int32_t& line, int32_t& lastLine,
                         std::string& value) {
  p = doc.host->SkipWhite(p, &line);
  for (;;) {
    lastLine = line;
    if (!*p || *p == ',' || *p == '}') return p;
    if (*p == '\n') {
      ++line;
      return p + 1;
    }
    if (IsCommentStart(p)) {
      const char* after = SkipComment(doc, p, &line, true);
      if (after != p) {
        p = after;
        continue;
      }
    }
    if (value.size() < kFuncTextMax) value += *p;
    ++p;
  }
}

// Past the rest of a constant: to the next ',' (stepped over) or the '}'.
const char* NextConstant(ScanDocument& doc, const char* p, int32_t& line) {
  while (*p && *p != '}') {
    if (*p == ',') return p + 1;
    if (*p == '\n') {
      ++line;
    } else if (IsCommentStart(p)) {
      const char* after = SkipComment(doc, p, &line, true);
      if (after != p) {
        p = after;
        continue;
      }
    }
    ++p;
  }
  return p;
}

}  // namespace

const char* ScanEnum(ScanDocument& doc, const char* cursor, int32_t& line) {
  HostServices* host = doc.host;
  const char* afterKeyword = cursor + 4;
  if (!IsScanWhite(*afterKeyword)) return afterKeyword;
  int32_t current = line;

  // Up to the body: at most one word, the tag. Comments before it are
  // passed over without their bookmarks: when this is no enumeration the
  // scan goes over them again.
  const char* p = afterKeyword;
  std::string tag;
  int32_t tagLine = 0;
  for (;;) {
    if (!*p) {
      line = current;
      return p;
    }
    if (*p == '{') break;
    if (*p == '\n') {
      ++current;
      ++p;
    } else if (*p == ' ' || *p == '\t') {
      ++p;
    } else if (IsCommentStart(p)) {
      p = SkipComment(doc, p, &current, false);
      if (*p) {
        if (*p == '\n') ++current;
        ++p;
      }
    } else {
      std::string word = host->GetWordAt(p);
      if (word.empty() || !tag.empty()) return afterKeyword;
      tag = std::move(word);
      tagLine = current;
      p += tag.size();
    }
  }

  Function* parent = nullptr;
  uint32_t counter = 0;
  for (++p; *p && *p != '}';) {
    if (*p == '\n') {
      ++current;
      ++p;
      continue;
    }
    if (*p == ' ' || *p == '\t') {
      ++p;
      continue;
    }
    if (IsCommentStart(p)) {
      const char* after = SkipComment(doc, p, &current, true);
      p = after == p ? p + 1 : after;
      continue;
    }
    if (*p == '#') {
      p = SkipDirective(p, &current);
      if (!*p) return afterKeyword;
      continue;
    }
    std::string name = host->GetWordAt(p);
    if (name.empty()) {
      ++p;
      continue;
    }
    int32_t nameLine = current;
    p += name.size();
    while (*p == ' ' || *p == '\t') ++p;
    std::string value;
    int32_t valueLine = current;
    if (*p == '=') {
      p = CollectValue(doc, p + 1, current, valueLine, value);
      host->StripTrailing(value);
      value = Resolve(doc, value, counter);
    } else {
      value = std::to_string(static_cast<int32_t>(counter));
    }

    if (!tag.empty() && !parent) {
      parent = NewFunction(doc.file, FK_ENUMERATION);
      if (parent) {
        CopyCut(parent->func_Name, tag, kFuncNameMax);
        parent->func_StartLine = parent->func_EndLine = static_cast<uint32_t>(tagLine);
        parent->func_Level = FUNC_LEVEL_ENUMERATION;
        parent->func_Constants = new (std::nothrow) FunctionList;
        doc.data->pfd_Enumerations.push_back(parent);
      }
    }
    if (Function* constant = NewFunction(doc.file, FK_ENUMVALUE)) {
      CopyCut(constant->func_Name, name, kFuncNameMax);
      constant->func_Text = std::move(value);
      constant->func_StartLine = static_cast<uint32_t>(nameLine);
      constant->func_EndLine = static_cast<uint32_t>(valueLine);
      if (tag.empty()) {
        doc.data->pfd_Enumerations.push_back(constant);
      } else if (parent && parent->func_Constants) {
        constant->func_Level = FUNC_LEVEL_CONSTANT;
        constant->func_Enumeration.reset(new (std::nothrow) std::string(tag));
        parent->func_Constants->push_back(constant);
      } else {
        DeleteFunction(constant);
      }
    }
    ++counter;
    p = NextConstant(doc, p, current);
  }
  line = current;
  return *p == '}' ? p + 1 : p;
}

}  // namespace vendral
