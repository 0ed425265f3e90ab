// Targets in the host's project file.
#include <strings.h>

#include <cstdlib>

#include "frame/file_out.h"
#include "frame/library.h"
#include "frame/xml_read.h"
#include "targets/ProjectFileIndex.h"
#include "targets/target_files.h"
#include "targets/targets.h"

namespace vendral {

namespace {

constexpr const char* kOldSdkLinker = "sdk:gcc/bin/gcc";

void WriteEntries(LibraryBase* base, DosFile* file, const std::string& indent, const char* name,
                  const NodeList& entries) {
  for (const ListNode& entry : entries) {
    if (entry.Text().empty()) break;
    FilePrintf(file, "%s<%s name=\"%s\" />\n", indent.c_str(), name,
               XmlText(base, entry.Text()).c_str());
  }
}

void WriteTarget(LibraryBase* base, HostProject* project, DosFile* file, uint32_t depth,
                 const BuildTarget& target) {
  std::string indent(depth, '\t');
  const std::string& linker = target.bt_Linker.empty() ? project->hp_Compiler : target.bt_Linker;
  FilePrintf(file, "%s<target name=\"%s\" ", indent.c_str(), XmlText(base, target.bt_Name).c_str());
  FilePrintf(file, "linker=\"%s\" ", XmlText(base, linker).c_str());
  // Written even when empty: a missing attribute reads back as "-lauto",
  // which would give a target without switches ones it never had.
  FilePrintf(file, "switches=\"%s\" ", XmlText(base, target.bt_Switches).c_str());
  if (target.bt_Flags != 0) FilePrintf(file, "flags=\"0x%x\" ", target.bt_Flags);
  FilePrintf(file, ">\n");
  WriteEntries(base, file, indent + '\t', "file", target.bt_Objects);
  WriteEntries(base, file, indent + '\t', "lib", target.bt_Libs);
  FilePrintf(file, "%s</target>\n", indent.c_str());
}

// Hexadecimal with or without "0x".
uint32_t HexOf(const std::string& text) {
  return static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
}

BuildTarget* ReadTarget(LibraryBase* base, const ProjectFileIndex& files, XmlElement* element) {
  XmlServices* xml = base->lb_IXML;
  BuildTarget* target = NewTarget(nullptr);
  if (!target) return nullptr;
  if (auto name = Attribute(xml, element, "name")) {
    TagItem tags[] = {{TA_Name, reinterpret_cast<uintptr_t>(name->c_str())}, {TAG_DONE, 0}};
    ApplyTargetAttrs(target, tags);
  }
  if (auto linker = Attribute(xml, element, "linker")) {
    if (strcasecmp(linker->c_str(), kOldSdkLinker) == 0) *linker = kDefaultLinker;
    TagItem tags[] = {{TA_Linker, reinterpret_cast<uintptr_t>(linker->c_str())}, {TAG_DONE, 0}};
    ApplyTargetAttrs(target, tags);
  }
  if (auto switches = Attribute(xml, element, "switches")) {
    TagItem tags[] = {{TA_Switches, reinterpret_cast<uintptr_t>(switches->c_str())}, {TAG_DONE, 0}};
    ApplyTargetAttrs(target, tags);
  }
  if (auto flags = Attribute(xml, element, "flags")) target->bt_Flags = HexOf(*flags);
  for (XmlElement* child : Children(xml, element)) {
    bool object = ElementIs(xml, child, "file");
    if (!object && !ElementIs(xml, child, "lib")) continue;
    auto name = Attribute(xml, child, "name");
    HostFile* file = name ? files.Find(*name) : nullptr;
    if (!file) continue;
    if (object) {
      AddTargetObject(file, target);
    } else {
      AddTargetLib(file, target);
    }
  }
  return target;
}

}  // namespace

uint32_t WriteTargets(PluginInterface* self, HostProject* project, DosFile* file, uint32_t depth) {
  if (!project || !file) return 0;
  uint32_t written = 0;
  for (const BuildTarget* target : project->hp_Targets) {
    if (!target || target->bt_Name.empty()) continue;
    WriteTarget(BaseOf(self), project, file, depth, *target);
    ++written;
  }
  return written;
}

uint32_t ReadTargets(PluginInterface* self, HostProject* project, XmlElement* element) {
  if (!project || !element) return 0;
  LibraryBase* base = BaseOf(self);
  // Entries name files by their paths: one index for all of them, as a
  // project of thousands of files has as many entries.
  const ProjectFileIndex files(base->lb_IHost, project);
  for (XmlElement* child : Children(base->lb_IXML, element)) {
    if (!ElementIs(base->lb_IXML, child, "target")) continue;
    if (BuildTarget* target = ReadTarget(base, files, child)) {
      project->hp_Targets.push_back(target);
    }
  }
  return 0;
}

}  // namespace vendral
