// "typedef": a type definition entry named by the new type, with the base
// type collected on the way.
#include <algorithm>
#include <new>
#include <string>

#include "main/GetFunctions/Function.h"
#include "main/GetFunctions/Members.h"
#include "main/GetFunctions/Recognizers.h"
#include "main/GetFunctions/ReservedWords.h"

namespace vendral {

namespace {

constexpr size_t kBaseTypeMax = 127;
// Type words a definition may stack up ("unsigned long long int" has
// four); a text of nothing but type words then ends the walk early.
constexpr int kTypeWordsMax = 32;

bool EqualsNoCase(const std::string& word, std::string_view keyword) {
  return word.size() == keyword.size() && TextStartsWithNoCase(word.c_str(), keyword);
}

// What a type definition collects.
struct TypeDefinition {
  std::string baseType;  // T
  std::string word;      // W: the word after a type keyword
  std::string name;      // N
  int32_t endLine = 0;
  const char* bodyOpen = nullptr;  // an inline structure body
  const char* bodyClose = nullptr;

  void AddToBase(std::string_view text) {
    baseType.append(text);
    if (baseType.size() > kBaseTypeMax) baseType.resize(kBaseTypeMax);
  }
};

// After a body: the word following its closing brace is the name.
bool NameAfterBody(ScanDocument& doc, const char* open, int32_t line, TypeDefinition& type) {
  const TextIndex& index = doc.Index();
  const char* close = index.Partner(open);
  if (!close) return false;
  type.endLine = line + index.NewlinesBefore(close) - index.NewlinesBefore(open);
  type.name = doc.host->GetWordAt(doc.host->SkipWhite(close + 1, nullptr));
  return true;
}

// The words after the base type: stars, more type words, then the name,
// an optional array size and the ';'.
bool NameLoop(ScanDocument& doc, const char* p, int32_t line, TypeDefinition& type) {
  HostServices* host = doc.host;
  for (int words = 0; words <= kTypeWordsMax; ++words) {
    p = host->SkipWhite(p, &line);
    if (*p == '*') {
      type.AddToBase(" *");
      p = host->SkipWhite(p + 1, &line);
    }
    std::string word = host->GetWordAt(p);
    if (word.empty()) return *p == '{' && NameAfterBody(doc, p, line, type);
    if (IsReservedWord(word)) {
      type.AddToBase(" " + word);
      type.word = word;
      p += word.size();
      continue;
    }
    type.name = word;
    p = host->SkipWhite(p + word.size(), &line);
    if (*p == '[') {
      const char* q = p + 1;
      while (*q && *q != ']' && !IsScanWhite(*q)) ++q;
      if (*q == ']') p = q + 1;
    }
    return *p == ';';
  }
  return false;
}

bool Collect(ScanDocument& doc, const char* first, const std::string& w1, int32_t line,
             TypeDefinition& type) {
  HostServices* host = doc.host;
  type.AddToBase(w1);
  type.endLine = line;
  const char* p = host->SkipWhite(first + w1.size(), &line);
  if (!IsReservedWord(w1)) return NameLoop(doc, p, line, type);
  if (EqualsNoCase(w1, "struct")) {
    if (*p == '{') {
      type.baseType.clear();
      if (!NameAfterBody(doc, p, line, type)) return false;
      type.endLine = std::max(type.endLine, line);
      type.bodyOpen = p;
      type.bodyClose = doc.Index().Partner(p);
      return true;
    }
    std::string tag = host->GetWordAt(p);
    if (!tag.empty()) {
      type.AddToBase(" " + tag);
      type.word = tag;
      p += tag.size();
    }
    return NameLoop(doc, p, line, type);
  }
  if (EqualsNoCase(w1, "signed") || EqualsNoCase(w1, "unsigned") || EqualsNoCase(w1, "const")) {
    std::string next = host->GetWordAt(p);
    if (!next.empty()) {
      type.AddToBase(" " + next);
      type.word = next;
      p += next.size();
    }
  }
  return NameLoop(doc, p, line, type);
}

}  // namespace

const char* ScanTypedef(ScanDocument& doc, const char* cursor, int32_t& line) {
  const char* first = doc.host->SkipWhite(cursor + 7, &line);
  std::string w1 = doc.host->GetWordAt(first);
  if (w1.empty()) return first;
  TypeDefinition type;
  // A definition without a name (nothing after its body) is no entry.
  if (!Collect(doc, first, w1, line, type) || type.name.empty()) return first;

  Function* record = NewFunction(doc.file, FK_TYPEDEF);
  if (!record) return first;
  CopyCut(record->func_Name, type.name, kFuncNameMax);
  if (!type.baseType.empty()) {
    CopyCut(record->func_Qualifier, record->func_Name + " (" + type.baseType + ")",
            kFuncQualifierMax);
  }
  CopyCut(record->func_Text, type.word, kFuncTextMax);
  record->func_StartLine = static_cast<uint32_t>(line);
  record->func_EndLine = static_cast<uint32_t>(type.endLine);
  if (type.bodyOpen && type.bodyClose) {
    record->func_Members = MembersOfBody(doc, type.bodyOpen, type.bodyClose, line);
  } else {
    record->func_Members = new (std::nothrow) FieldList;
  }
  doc.data->pfd_Typedefs.push_back(record);
  return first;
}

}  // namespace vendral
