#include "main/FileFuncs/file_attributes.h"

#include <strings.h>

#include "frame/file_out.h"
#include "frame/library.h"
#include "frame/xml_read.h"
#include "main/PluginData/PluginData.h"

namespace vendral {

void WriteFileAttributes(PluginInterface* self, HostApp* /*app*/, HostProject* /*project*/,
                         DosFile* file, HostFile* entry) {
  if (!file || !entry || !entry->hf_FileData) return;
  const std::string& flags = entry->hf_FileData->pfd_CompileFlags;
  if (!flags.empty()) FilePrintf(file, " cflags=\"%s\"", XmlText(BaseOf(self), flags).c_str());
  if (entry->hf_Flags & HFF_NOMAKE) FilePrintf(file, " makefile=\"no\"");
}

void ReadFileAttributes(PluginInterface* self, HostApp* app, HostProject* project,
                        XmlElement* element, HostFile* entry) {
  if (!element || !entry || !entry->hf_FileData) return;
  XmlServices* xml = BaseOf(self)->lb_IXML;
  if (auto flags = Attribute(xml, element, "cflags")) entry->hf_FileData->pfd_CompileFlags = *flags;
  if (auto makefile = Attribute(xml, element, "makefile")) {
    if (strcasecmp(makefile->c_str(), "no") == 0) entry->hf_Flags |= HFF_NOMAKE;
  }
  if (entry->hf_TreeNode) self->UpdateFileNode(self, app, project, entry);
}

}  // namespace vendral
