/*
 * Turns a project into XML text and an XML document back into a project, sharing both jobs with
 * the plug-in. Saving sends the host's text through Writer and hands the same file to the plug-in
 * at fixed points, so the order of calls is the order of the text. Loading parses the whole
 * document first, then works out where the project directory was and where it is now, because the
 * file, include and target paths read later are moved from one to the other. Attributes are read
 * before content, and targets after all files. Failures come back as a reason in error.
 */
#include "corvane/host/project_file.h"

#include <strings.h>

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <vector>

#include "corvane/host/host.h"
#include "corvane/host/project_limits.h"
#include "frame/plugin_interface.h"

namespace corvane {

namespace {

constexpr size_t kPathSize = 2048;

// --- writing ---------------------------------------------------------------

class Writer {
 public:
  Writer(Host& host, DosFile* file) : host_(host), file_(file) {}
  // Formats into a stack buffer, and again into an exactly sized heap buffer when the text does
  // not fit: 5000 characters need a vector of 5001 with the terminator. The argument list has to
  // be started afresh for the second pass, since the first one used it up. The format attribute
  // counts from 2 because the object itself is argument 1.
  void Put(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    char buffer[4096];
    int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0) {
      ok_ = false;
      return;
    }
    if (static_cast<size_t>(length) >= sizeof buffer) {
      std::vector<char> big(static_cast<size_t>(length) + 1);
      va_start(args, format);
      std::vsnprintf(big.data(), big.size(), format, args);
      va_end(args);
      // FPuts stands left of the && so that it still runs after an earlier failure, while ok_
      // stays false once it has been false.
      ok_ = host_.dos().FPuts(file_, big.data()) && ok_;
      return;
    }
    ok_ = host_.dos().FPuts(file_, buffer) && ok_;
  }
  // The value is encoded but the name is not, so names have to be plain literals. The trailing
  // space separates this attribute from whatever follows, including what the plug-in writes.
  void Attr(const char* name, const std::string& value) {
    Put("%s=\"%s\" ", name, host_.xml().XMLEncodeString(value).c_str());
  }
  void Attr(const char* name, long value) { Put("%s=\"%ld\" ", name, value); }
  bool ok() const { return ok_; }

 private:
  Host& host_;
  DosFile* file_;
  bool ok_ = true;
};

// Inside dir, relative to it ("" for dir itself).
std::string StoredPath(const std::string& dir, const std::string& path) {
  // With dir "Work:p", "Work:p/src/a.c" has its '/' at index 6 and is stored as "src/a.c", while
  // "Work:pq/a.c" has a 'q' there and is stored whole. A dir ending in ':' or '/' needs no
  // separator after it. The size test above the comparison keeps the index inside the path.
  if (strcasecmp(path.c_str(), dir.c_str()) == 0) return "";
  if (dir.empty() || path.size() <= dir.size()) return path;
  if (strncasecmp(path.c_str(), dir.c_str(), dir.size()) != 0) return path;
  char last = dir.back();
  if (last == ':' || last == '/') return path.substr(dir.size());
  if (path[dir.size()] == '/') return path.substr(dir.size() + 1);
  return path;
}

// Leaves the start tag open without its ">", so that the plug-in can add attributes of its own to
// the same element.
void WriteProjectElement(Writer& out, const HostProject& p, const std::string& location) {
  out.Put("<project ");
  out.Attr("name", p.hp_Name);
  // Stored relative to the folder of the project file, so it becomes "" when the two are the same;
  // LoadProject needs location beside it to rebuild the old absolute directory.
  out.Attr("directory", StoredPath(location, p.hp_Directory));
  out.Attr("location", location);
  out.Attr("plugin", p.hp_PluginPath);
  out.Attr("compiler", p.hp_Compiler);
  out.Attr("compilerswitches", p.hp_CompilerSwitches);
  out.Attr("builder", p.hp_Builder);
  out.Attr("makefile", p.hp_MakefileName);
  out.Attr("debugger", p.hp_Debugger);
  out.Attr("debugformat", p.hp_DebugFormat);
  out.Attr("logfile", p.hp_LogFile);
  out.Attr("headerdir", p.hp_HeaderDir);
  out.Attr("buildoptions", p.hp_BuildOptions);
  char flags[32];
  // PRJF_LOADING describes a load in progress and is kept out of the file.
  std::snprintf(flags, sizeof flags, "0x%" PRIx64, p.hp_Flags & ~PRJF_LOADING);
  out.Attr("projectflags", std::string(flags));
  out.Attr("stacksize", static_cast<long>(p.hp_StackSize));
  out.Attr("dependdepth", p.hp_DependDepth);
  out.Attr("tabwidth", p.hp_TabWidth);
  out.Attr("rebootmode", p.hp_RebootMode);
  out.Attr("vcsplugin", p.hp_VcsPlugin);
  out.Attr("openscript", p.hp_OpenScript);
}

bool WriteProject(Project& project, DosFile* file, const std::string& location) {
  Host& host = project.host();
  HostProject& p = project.record();
  PluginInterface* main = host.main();
  HostApp* app = &host.app();
  Writer out(host, file);
  out.Put("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<!DOCTYPE corvane_project>\n");
  WriteProjectElement(out, p, location);
  main->WritePluginAttrs(main, app, p.hp_PluginData, file);
  out.Put(">\n");

  out.Put("\t<includepaths>\n");
  for (const ListNode& path : p.hp_IncludePaths) {
    out.Put("\t\t<path ");
    out.Attr("name", path.Text());
    out.Put("/>\n");
  }
  out.Put("\t</includepaths>\n\t<files>\n");
  // File paths are relative to the project directory, not to location. The tag again stays open
  // until the plug-in has written its attributes for the entry. On loading, ReadContent itself
  // takes just path and hostflags from it.
  for (HostFile* entry : project.Files()) {
    out.Put("\t\t<file path=\"%s\" type=\"%d\" hostflags=\"0x%x\"",
            host.xml().XMLEncodeString(StoredPath(p.hp_Directory, entry->hf_Path)).c_str(),
            entry->hf_Type, entry->hf_Flags);
    main->WriteFileAttributes(main, app, &p, file, entry);
    out.Put(" />\n");
  }
  out.Put("\t</files>\n\t<targets>\n");
  main->WriteTargets(main, &p, file, 2);
  out.Put("\t</targets>\n");
  main->WriteProjectSettings(main, app, &p, file);
  out.Put("</project>\n");
  return out.ok();
}

// --- reading ---------------------------------------------------------------

class Reader {
 public:
  Reader(XmlServices& xml, XmlElement* element) : xml_(xml), element_(element) {}
  // An absent attribute leaves the field as it was, so a file that lacks one keeps the value the
  // new Project started with.
  void Text(const char* name, std::string& field) {
    if (const char* value = xml_.XMLGetAttribute(element_, name)) field = value;
  }
  template <typename Number>
  void Int(const char* name, Number& field) {
    if (const char* value = xml_.XMLGetAttribute(element_, name)) {
      // Base 0 takes decimal as well as the "0x" form in which projectflags is written; a leading
      // zero means octal, so "010" reads as 8.
      field = static_cast<Number>(std::strtoll(value, nullptr, 0));
    }
  }
  // A number held to its range; what was out of it is noted in clamped.
  template <typename Number>
  void Ranged(const NumberRange& range, Number& field, std::vector<std::string>& clamped) {
    const char* value = xml_.XMLGetAttribute(element_, range.key);
    if (!value) return;
    long long number = std::strtoll(value, nullptr, 0);
    // A tabwidth of 40 against the range 1 to 32 is held at 32 and noted as "tabwidth 40 -> 32".
    // Text that is no number reads as 0 and is then held like any other value, so it gives a
    // stacksize of 65536.
    if (number < range.low || number > range.high) {
      const long long held = number < range.low ? range.low : range.high;
      clamped.push_back(std::string(range.key) + " " + std::to_string(number) + " -> " +
                        std::to_string(held));
      number = held;
    }
    field = static_cast<Number>(number);
  }

 private:
  XmlServices& xml_;
  XmlElement* element_;
};

// The element's own name is read through the attribute "ELEMENTID" and compared without regard to
// case.
bool Named(XmlServices& xml, XmlElement* element, const char* name) {
  const char* actual = xml.XMLGetAttribute(element, "ELEMENTID");
  return actual && strcasecmp(actual, name) == 0;
}

// The next child is looked up from the current one after the visit, so visit may change a child's
// attributes but must not remove or free the child.
void ForEachChild(XmlServices& xml, XmlElement* parent,
                  const std::function<void(XmlElement*)>& visit) {
  for (XmlElement* child = xml.XMLNextChild(parent, nullptr); child;
       child = xml.XMLNextChild(parent, child)) {
    visit(child);
  }
}

void ReadProjectElement(XmlServices& xml, XmlElement* root, HostProject& p,
                        std::vector<std::string>& clamped) {
  Reader in(xml, root);
  in.Text("name", p.hp_Name);
  in.Text("plugin", p.hp_PluginPath);
  in.Text("compiler", p.hp_Compiler);
  in.Text("compilerswitches", p.hp_CompilerSwitches);
  in.Text("builder", p.hp_Builder);
  in.Text("makefile", p.hp_MakefileName);
  in.Text("debugger", p.hp_Debugger);
  in.Ranged(kDebugFormatRange, p.hp_DebugFormat, clamped);
  in.Text("logfile", p.hp_LogFile);
  in.Text("headerdir", p.hp_HeaderDir);
  in.Text("buildoptions", p.hp_BuildOptions);
  // Starts at zero, so unlike the other fields a missing projectflags clears the flags instead of
  // keeping them. PRJF_LOADING is carried over from the record because the load is still running.
  uint64_t flags = 0;
  in.Int("projectflags", flags);
  p.hp_Flags = flags | (p.hp_Flags & PRJF_LOADING);
  in.Ranged(kStackSizeRange, p.hp_StackSize, clamped);
  in.Ranged(kDependDepthRange, p.hp_DependDepth, clamped);
  in.Ranged(kTabWidthRange, p.hp_TabWidth, clamped);
  in.Ranged(kRebootModeRange, p.hp_RebootMode, clamped);
  in.Text("vcsplugin", p.hp_VcsPlugin);
  in.Int("openscript", p.hp_OpenScript);
  // The title is not stored in the file; it is built from the name just read.
  p.hp_Title = "Project:  " + p.hp_Name;
}

// A project folder saved elsewhere: paths under the old directory move.
std::string Relocated(const std::string& path, const std::string& from, const std::string& to) {
  // With from "Old:p" and to "Work:q", "Old:p/src/a.c" becomes "Work:q/src/a.c", and "Old:p"
  // itself becomes "Work:q". "Old:px/a.c" is returned unchanged, because the character after the
  // prefix is no separator. The comparison ignores case, but the rest of the path keeps its own.
  if (from.empty() || from == to || path.size() < from.size()) return path;
  if (strncasecmp(path.c_str(), from.c_str(), from.size()) != 0) return path;
  if (path.size() > from.size() && from.back() != ':' && from.back() != '/' &&
      path[from.size()] != '/') {
    return path;
  }
  return to + path.substr(from.size());
}

// Changes the parsed document rather than the finished targets, so ReadTargets sees paths that are
// already moved. It looks at the name of each element directly below a target; names that do not
// lie under the old directory stay as they are.
void RelocateTargets(XmlServices& xml, XmlElement* targets, const std::string& from,
                     const std::string& to) {
  ForEachChild(xml, targets, [&](XmlElement* target) {
    ForEachChild(xml, target, [&](XmlElement* entry) {
      const char* name = xml.XMLGetAttribute(entry, "name");
      if (!name) return;
      std::string moved = Relocated(name, from, to);
      if (moved != name) xml.XMLSetAttribute(entry, "name", moved.c_str());
    });
  });
}

// Joins a stored path to dir. When the joined path cannot be built within kPathSize, the stored
// text is returned alone.
std::string FullPath(Host& host, const std::string& dir, const std::string& stored) {
  std::string path = dir;
  if (!host.dos().AddPart(path, stored, kPathSize)) return stored;
  return path;
}

// Expects hp_Directory to be set and savedIn to be the directory at the time of saving. It walks
// the root's children twice: the first pass takes everything but targets, the second takes targets
// alone, whatever order the document has them in.
void ReadContent(Project& project, XmlServices& xml, XmlElement* root, const std::string& savedIn) {
  Host& host = project.host();
  HostProject& p = project.record();
  PluginInterface* main = host.main();
  HostApp* app = &host.app();
  ForEachChild(xml, root, [&](XmlElement* element) {
    if (Named(xml, element, "includepaths")) {
      ForEachChild(xml, element, [&](XmlElement* path) {
        // Include paths are written to the file as they stand, not made relative, so here just
        // those under the old directory change.
        if (const char* name = xml.XMLGetAttribute(path, "name")) {
          ListNode node;
          node.ln_Columns = {Relocated(name, savedIn, p.hp_Directory)};
          p.hp_IncludePaths.push_back(std::move(node));
        }
      });
    } else if (Named(xml, element, "files")) {
      ForEachChild(xml, element, [&](XmlElement* entry) {
        const char* stored = xml.XMLGetAttribute(entry, "path");
        if (!stored) return;
        std::string path =
            Relocated(FullPath(host, p.hp_Directory, stored), savedIn, p.hp_Directory);
        const char* flags = xml.XMLGetAttribute(entry, "hostflags");
        // A path that occurs twice gives the same entry again, so the attributes of the second
        // element are read onto the first one's record.
        HostFile* file = project.AddFile(
            path, flags ? static_cast<uint32_t>(std::strtoul(flags, nullptr, 0)) : 0);
        // The plug-in is asked for its data on the entry first, so that ReadFileAttributes has a
        // record to fill.
        main->GetPluginFileData(main, app, &p, file);
        main->ReadFileAttributes(main, app, &p, entry, file);
      });
    } else if (!Named(xml, element, "targets")) {
      // Elements the host does not know belong to the plug-in; targets are held back for the
      // second pass.
      main->ReadProjectSetting(main, app, &p, element);
    }
  });
  // Targets name files, so they come once all files are there.
  ForEachChild(xml, root, [&](XmlElement* element) {
    if (!Named(xml, element, "targets")) return;
    RelocateTargets(xml, element, savedIn, p.hp_Directory);
    main->ReadTargets(main, &p, element);
  });
}

// Why a project file the XML library could not open did not open.
std::string UnopenedReason(DosServices& dos, const std::string& path) {
  // The parser reports just that opening failed, so the cause is looked for here by examining the
  // object and then opening it. The last return covers a file that does open at this second
  // attempt.
  ExamineData what;
  if (!dos.ExamineObject(path, what)) {
    return dos.IoErr() == ERROR_OBJECT_NOT_FOUND ? "no such file" : dos.Fault(dos.IoErr());
  }
  if (what.IsDir()) return "is a directory";
  DosFile* file = dos.Open(path, MODE_OLDFILE);
  if (!file) return "cannot be read: " + dos.Fault(dos.IoErr());
  dos.Close(file);
  return "cannot be read";
}

}  // namespace

std::unique_ptr<Project> LoadProject(Host& host, const std::string& path, std::string& error,
                                     std::vector<std::string>* warnings) {
  // Checked before a Project is made, since its construction and the rest of the load call the
  // plug-in.
  if (!host.main()) {
    error = "no plug-in is loaded";
    return nullptr;
  }
  XmlServices& xml = host.xml();
  XmlDocument* document = xml.XMLNewDocument();
  if (!document) {
    error = "out of memory";
    return nullptr;
  }
  int32_t line = 0;
  int32_t code = xml.XMLParseFile(document, path, &line);
  // Root stays null when parsing failed, so parse errors and documents with another root element
  // share one exit that frees the document. The code then tells which reason to give.
  XmlElement* root = code == XMLERR_OK ? xml.XMLNextChild(document, nullptr) : nullptr;
  if (!root || !Named(xml, root, "project")) {
    if (code == XMLERR_OPEN) {
      error = UnopenedReason(host.dos(), path);
    } else if (code != XMLERR_OK) {
      error = "not a readable project file: XML error " + std::to_string(code) + " at line " +
              std::to_string(line) + ": " + XMLErrorText(code);
    } else {
      error = "not a project file (no <project> element)";
    }
    xml.XMLFreeDocument(document);
    return nullptr;
  }

  auto project = std::make_unique<Project>(host);
  HostProject& p = project->record();
  // Stays set while the plug-in's read calls run and is cleared once the content is in.
  p.hp_Flags |= PRJF_LOADING;
  // Where the project directory was when saved, and where it is now: a
  // directory inside the file's own moves with the file.
  std::string here = path.substr(0, host.dos().PathPart(path));
  const char* locationAttr = xml.XMLGetAttribute(root, "location");
  const char* directoryAttr = xml.XMLGetAttribute(root, "directory");
  // Without a location attribute the file counts as saved where it is now; the old and new
  // directories then come out equal and no path is moved.
  std::string location = locationAttr ? locationAttr : here;
  std::string directory = directoryAttr ? directoryAttr : "";
  std::string savedIn;
  // A ':' marks an absolute directory, which moves only if it lay under the old location. A
  // relative one is joined to both places: saved in "Work:old" with directory "src" and now read
  // from "Work:new", it gives savedIn "Work:old/src" and hp_Directory "Work:new/src".
  if (directory.find(':') != std::string::npos) {
    savedIn = directory;
    p.hp_Directory = Relocated(directory, location, here);
  } else {
    savedIn = FullPath(host, location, directory);
    p.hp_Directory = FullPath(host, here, directory);
  }
  p.hp_FileName = path.substr(host.dos().FilePart(path));
  std::vector<std::string> clamped;
  // Replaces hp_Flags except for PRJF_LOADING, so a flag derived from the paths, such as
  // PRJF_MAKESTALE, has to be set after this call.
  ReadProjectElement(xml, root, p, clamped);
  if (warnings && !clamped.empty()) {
    std::string text = "numbers out of range were clamped:";
    for (size_t i = 0; i < clamped.size(); ++i) text += (i ? ", " : " ") + clamped[i];
    warnings->push_back(text);
  }
  PluginInterface* main = host.main();
  main->ReadPluginAttrs(main, &host.app(), p.hp_PluginData, root);
  ReadContent(*project, xml, root, savedIn);
  // A project read from another place than it was saved for has a
  // Makefile naming the old place's files: it is due again.
  if (strcasecmp(savedIn.c_str(), p.hp_Directory.c_str()) != 0) p.hp_Flags |= PRJF_MAKESTALE;
  p.hp_Flags &= ~PRJF_LOADING;
  if (p.hp_Tab) p.hp_Tab->ln_Columns = {p.hp_Name, p.hp_Name};
  xml.XMLFreeDocument(document);
  return project;
}

bool SaveProject(Project& project, const std::string& path, std::string& error) {
  Host& host = project.host();
  DosServices& dos = host.dos();
  DosFile* file = dos.OpenReplacement(path);
  if (!file) {
    error = "cannot save " + path + ": " + dos.Fault(dos.IoErr());
    return false;
  }
  // The location comes from the path being saved to, not from the record, so saving under another
  // folder stores the directory relative to that folder.
  const bool written = WriteProject(project, file, path.substr(0, dos.PathPart(path)));
  // Called even after a failed write, as it also ends the replacement begun by OpenReplacement;
  // written tells it whether the new text is complete. A failure may leave no system error text,
  // hence the fallback wording.
  if (!dos.CloseReplacement(file, written)) {
    const std::string why = dos.Fault(dos.IoErr());
    error = "cannot save " + path + ": " + (why.empty() ? "the file could not be written" : why);
    return false;
  }
  return true;
}

}  // namespace corvane
