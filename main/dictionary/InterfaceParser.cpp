/*
 * Loads one interface description as an XML tree and walks it from library to interface to method,
 * making dictionary entries on the way down. ParseInterfaceFile wraps the run in one short-lived
 * InterfaceFile, whose Parse loads the document, hands the root to ReadLibrary and frees the tree
 * again. ReadLibrary has to look up the autodoc before it reads an interface, because HelpFor
 * draws the methods' help from it. Problems go through AddIssue into the caller's list, and
 * entries made before one stay in the dictionary.
 */
#include "main/dictionary/InterfaceParser.h"

#include <strings.h>

#include <cstring>
#include <vector>

#include "frame/globals.h"
#include "frame/library.h"
#include "frame/node_lists.h"
#include "frame/xml_read.h"
#include "main/dictionary/Autodoc.h"
#include "main/dictionary/DictionaryTexts.h"
#include "main/dictionary/LexNode.h"

namespace vendral {

namespace {

constexpr size_t kPrototypeMax = 4095;
constexpr const char* kDeprecatedHelp =
    "This function is listed as DEPRECATED.\n\nNo help is available.";
// Methods every interface has; their missing help is no news.
constexpr const char* kStandardMethods[] = {"Obtain", "Release", "Clone", "Expunge"};

// Compares only the tail: for "dos.XML" and ".xml" that is 7 - 4 = 3, so the text from offset 3.
// The size test comes first because a shorter text would make the subtraction wrap round.
bool EndsWithNoCase(const std::string& text, const char* suffix) {
  const size_t length = std::strlen(suffix);
  return text.size() >= length && strcasecmp(text.c_str() + text.size() - length, suffix) == 0;
}

// A null text is simply no match, so an attribute that is absent can be passed in unchecked.
bool EqualsNoCase(const char* text, const char* word) {
  return text && strcasecmp(text, word) == 0;
}

bool IsStandardMethod(const std::string& name) {
  for (const char* standard : kStandardMethods) {
    if (name == standard) return true;
  }
  return false;
}

// Good for one file. It keeps references to the caller's path and issue list, so it must not
// outlive the call that made it.
class InterfaceFile {
 public:
  InterfaceFile(LibraryBase* base, HostApp* app, LexDictionary* dictionary, NodeList& issues,
                const std::string& path, XmlElement* syntaxBlock)
      : base_(base),
        host_(base->lb_IHost),
        xml_(base->lb_IXML),
        app_(app),
        dictionary_(dictionary),
        issues_(issues),
        path_(path),
        syntaxBlock_(syntaxBlock) {}

  int32_t Parse() {
    if (!EndsWithNoCase(path_, ".xml")) {
      Warn(FormatText("WARNING: Extraneous file found %s, parsing skipped ", path_.c_str()));
      return 1;
    }
    XmlDocument* document = xml_->XMLNewDocument();
    if (!document) return 0;
    int32_t line = 0;
    const int32_t error = xml_->XMLParseFile(document, path_, &line);
    if (error != XMLERR_OK) {
      const std::string text =
          FormatText("ERROR: Failed to load interface file %s, error in line: %ld %s",
                     path_.c_str(), static_cast<long>(line), XmlErrorText(error));
      Error(text, line);
      host_->ShowRequester(app_, kCorvaneTitle, text.c_str(),
                           GetString(base_, msg::kContinueCancelButtons), host_->MainWindow(app_),
                           REQ_QUESTION);
    } else {
      // A null previous child asks for the first one, here the root. An empty document gives null,
      // which ReadLibrary reports.
      ReadLibrary(xml_->XMLNextChild(document, nullptr));
    }
    xml_->XMLFreeDocument(document);
    return methodMade_ ? 1 : 0;
  }

 private:
  void Warn(const std::string& text) { AddIssue(issues_, text, app_->ha_NormalPen, path_); }
  void Error(const std::string& text, int32_t line = 0) {
    AddIssue(issues_, text, app_->ha_ErrorPen, path_, line);
  }

  const char* Get(XmlElement* element, const char* name) {
    return xml_->XMLGetAttribute(element, name);
  }

  void ReadLibrary(XmlElement* root) {
    if (!root) {
      Error(FormatText("ERROR: Interface file %s did not contain a root element", path_.c_str()));
      return;
    }
    if (!ElementIs(xml_, root, "library")) {
      Error(FormatText("ERROR: Root element in interface file %s has unexepcted name",
                       path_.c_str()));
      return;
    }
    const char* openName = Get(root, "openname");
    if (!openName) {
      Error(FormatText("ERROR: Failed to find \"opename\" attribute in interface file %s",
                       path_.c_str()));
      return;
    }
    // FilePart gives the offset of the last path component: "LIBS:x.library" yields 5, which
    // leaves "x.library" for the autodoc search.
    const std::string library = std::string(openName).substr(IDOS->FilePart(openName));
    // Looked up once and kept for all methods of the file. Without it the walk goes on and the
    // methods get empty help.
    autodoc_ = FindAutodoc(library);
    if (!autodoc_) Warn(FormatText("WARNING: No suitable AutoDoc found for %s: ", library.c_str()));

    bool globalSeen = false;
    bool lastGlobalNamed = false;
    for (XmlElement* child : Children(xml_, root)) {
      if (!ElementIs(xml_, child, "interface")) continue;
      const char* global = Get(child, "global");
      if (global) {
        globalSeen = true;
        // Overwritten by each interface that has a global, so the last of those decides. An
        // interface without a global leaves the flag as it was.
        lastGlobalNamed = Get(child, "name") != nullptr;
      }
      ReadInterface(child, global);
    }
    // Checked after the walk, so the error does not undo entries: a file whose only interface
    // lacks a global still gives 1 if its methods were entered.
    if (!globalSeen || !lastGlobalNamed) {
      Error(FormatText("ERROR: Failed to find \"interface\" attribute in interface file %s",
                       path_.c_str()));
    }
  }

  void AddToSyntax(const char* name) {
    if (!syntaxBlock_ || !name) return;
    XmlElement* find = xml_->XMLNewElement("find");
    if (!find) return;
    xml_->XMLSetAttribute(find, "case", "yes");
    xml_->XMLSetContent(find, name);
    xml_->XMLAddChild(syntaxBlock_, find);
  }

  void ReadInterface(XmlElement* element, const char* global) {
    const char* nameValue = Get(element, "name");
    const std::string name = nameValue ? nameValue : "";
    if (!global) {
      // Told in the error pen: the methods lose their interface.
      Error(FormatText("WARNING: Failed to find \"global\" attribute for interface %s in file %s",
                       name.c_str(), path_.c_str()));
    } else {
      // The global goes in ahead of its methods, which gives the syntax block the order of the
      // file.
      AddToSyntax(global);
      AddGlobal(element, global, name);
    }
    for (XmlElement* method : Children(xml_, element)) ReadMethod(method, global);
  }

  void AddGlobal(XmlElement* element, const char* global, const std::string& name) {
    LexNode* entry = NewLexNode();
    if (!entry) return;
    try {
      entry->lx_Type = LXT_INTERFACE;
      entry->lx_Target = global;
      if (const char* structure = Get(element, "struct")) entry->lx_Result = structure;
      entry->lx_Interface = name;
      entry->lx_File = path_;
      entry->lx_Line = 1;
      // Needs lx_Result set before it, since the structure is looked up by that name.
      CopyStructureMembers(*entry);
    } catch (...) {
      DeleteLexNode(entry);
      return;
    }
    // The entry is ours until AddEntry takes it. A refused one has to be deleted here, just as
    // after an exception above.
    if (!AddEntry(host_, dictionary_, entry)) DeleteLexNode(entry);
  }

  // The members of the interface structure, as the headers gave them.
  void CopyStructureMembers(LexNode& global) {
    // Works only with what the dictionary holds at this moment. A structure added later does not
    // reach the global, which then stays without fields.
    const LexBucket* bucket = BucketOf(host_, dictionary_, global.lx_Result);
    if (!bucket) return;
    bucket->ForEachNamed(global.lx_Result, [&global](const LexNode* structure) {
      if (structure->lx_Type != LXT_STRUCTURE) return false;
      CopyFields(structure->lx_Fields, global.lx_Fields);
      return true;
    });
  }

  void ReadMethod(XmlElement* method, const char* global) {
    const char* name = Get(method, "name");
    const char* status = Get(method, "status");
    // Comes before AddToSyntax, so methods that are unnamed or unimplemented reach neither the
    // syntax block nor the dictionary.
    if (!name || EqualsNoCase(status, "unimplemented")) return;
    AddToSyntax(name);
    std::vector<std::pair<std::string, std::string>> arguments;
    for (XmlElement* argument : Children(xml_, method)) {
      const char* type = Get(argument, "type");
      const char* argumentName = Get(argument, "name");
      // Missing attributes become empty strings, so the argument keeps its place in the prototype.
      // The element's own name is not looked at, which lets a "vararg" count like an "arg".
      arguments.emplace_back(type ? type : "", argumentName ? argumentName : "");
    }
    const char* result = Get(method, "result");

    LexNode* entry = NewLexNode();
    if (!entry) return;
    try {
      entry->lx_Type = LXT_FUNCTION;
      entry->lx_Target = name;
      entry->lx_Extended = MethodPrototype(name, arguments, EqualsNoCase(status, "private"));
      entry->lx_Description = HelpFor(name, result, global);
      if (result) entry->lx_Result = result;
      // For a method this holds the global, such as "IDOS"; AddGlobal stores the interface's own
      // name there, such as "main".
      if (global) entry->lx_Interface = global;
      entry->lx_File = path_;
    } catch (...) {
      DeleteLexNode(entry);
      return;
    }
    if (!AddEntry(host_, dictionary_, entry)) {
      DeleteLexNode(entry);
      return;
    }
    // Reached only once the dictionary has accepted the entry, so refused methods are not counted.
    // Globals never are.
    ++dictionary_->ld_Count;
    methodMade_ = true;
  }

  std::string HelpFor(const std::string& name, const char* result, const char* global) {
    // Tested before the autodoc, so a result like "LONG DEPRECATED" gets the fixed text even if no
    // autodoc was found.
    if (result && std::strstr(result, "DEPRECATED")) return kDeprecatedHelp;
    // Silent, because ReadLibrary has already warned once for the whole file.
    if (!autodoc_) return "";
    std::optional<std::string> help = GetAutodocHelp(*autodoc_, name);
    if (help) return *help;
    if (!IsStandardMethod(name)) {
      std::string issue = "WARNING: No help text found for method: ";
      if (global) issue += std::string(global) + "->";
      Warn(issue + name);
    }
    return "";
  }

  LibraryBase* base_;
  HostServices* host_;
  XmlServices* xml_;
  HostApp* app_;
  LexDictionary* dictionary_;
  NodeList& issues_;
  const std::string& path_;
  XmlElement* syntaxBlock_;
  std::optional<std::string> autodoc_;
  bool methodMade_ = false;
};

}  // namespace

void AddIssue(NodeList& issues, const std::string& text, int32_t pen, const std::string& file,
              int32_t line) {
  AppendText(issues, text);
  // AppendText puts the new line at the end of the list, so back() is the one to complete.
  ListNode& issue = issues.back();
  issue.ln_Pen = pen;
  issue.ln_Columns.push_back(file);
  issue.ln_Columns.push_back(line > 0 ? std::to_string(line) : std::string());
}

std::string MethodPrototype(const std::string& name,
                            const std::vector<std::pair<std::string, std::string>>& arguments,
                            bool isPrivate) {
  std::string prototype = name + "(";
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) prototype += ",";
    // The blank belongs to the argument and the comma has none, giving "Open( CONST_STRPTR name,
    // LONG accessMode )". An empty name still leaves its separating blank.
    prototype += " " + arguments[i].first + " " + arguments[i].second;
  }
  prototype += " )";
  if (isPrivate) prototype += "  **PRIVATE**";
  // Cut last, so the limit covers the closing bracket and the private mark too.
  if (prototype.size() > kPrototypeMax) prototype.resize(kPrototypeMax);
  return prototype;
}

int32_t ParseInterfaceFile(PluginInterface* self, HostApp* app, HostProject* /*project*/,
                           LexDictionary* dictionary, NodeList& issues, const std::string& path,
                           XmlElement* syntaxBlock) {
  // A null here gives 0 without an issue line. The syntax block is not tested because it may be
  // null.
  if (!self || !app || !dictionary) return 0;
  return InterfaceFile(BaseOf(self), app, dictionary, issues, path, syntaxBlock).Parse();
}

}  // namespace vendral
