#include "main/PluginData/file_data.h"

#include <new>

#include "frame/library.h"
#include "main/GetFunctions/Function.h"

namespace vendral {

namespace {

FunctionList PluginFileData::*const kLists[] = {
    &PluginFileData::pfd_Structures,   &PluginFileData::pfd_Unions,
    &PluginFileData::pfd_SwitchCase,   &PluginFileData::pfd_Defines,
    &PluginFileData::pfd_Enumerations, &PluginFileData::pfd_Classes,
    &PluginFileData::pfd_Typedefs,     &PluginFileData::pfd_AutodocPages,
};

}  // namespace

PluginFileData* GetPluginFileData(PluginInterface* /*self*/, HostApp* /*app*/,
                                  HostProject* /*project*/, HostFile* file) {
  if (!file) return nullptr;
  if (!file->hf_FileData) file->hf_FileData = new (std::nothrow) PluginFileData;
  return file->hf_FileData;
}

void FreePluginFileData(PluginInterface* self, HostApp* app, HostProject* project, HostFile* file) {
  if (!file || !file->hf_FileData) return;
  PluginFileData* data = file->hf_FileData;
  for (FunctionList PluginFileData::*list : kLists) {
    if (!(data->*list).empty())
      BaseOf(self)->lb_IHost->FreeFunctionList(app, project, &(data->*list));
  }
  delete data;
  file->hf_FileData = nullptr;
}

}  // namespace vendral

namespace vendral {

void FreeFunctionExtra(PluginInterface* /*self*/, HostApp* /*app*/, Function* function) {
  FreeFunctionData(function);
}

}  // namespace vendral
