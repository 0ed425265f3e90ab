// Handing the current file to the project's version-control plug-in.
#include "frame/globals.h"
#include "frame/library.h"
#include "host/vcs.h"
#include "tools/EditorMenu.h"

namespace vendral {

// Asks the plug-in which operations it supports and closes it again before returning. With no
// project, no plug-in name or a failed open, the default offer goes back.
VcsOffer AskVcsPlugin(LibraryBase* base, HostProject* project) {
  VcsOffer offer;
  if (!project || project->hp_VcsPlugin.empty()) return offer;
  HostServices* host = base->lb_IHost;
  VcsPlugin* plugin = host->OpenVcsPlugin(project->hp_VcsPlugin.c_str());
  if (!plugin) return offer;
  uint32_t commit = 0;
  uint32_t update = 0;
  // The plug-in answers by writing through these addresses. A tag it leaves alone keeps its 0 and
  // reads as not offered; TAG_DONE ends the list.
  const TagItem tags[] = {{VCSA_Commit, reinterpret_cast<uintptr_t>(&commit)},
                          {VCSA_Update, reinterpret_cast<uintptr_t>(&update)},
                          {TAG_DONE, 0}};
  if (plugin->vp_GetAttrs) plugin->vp_GetAttrs(plugin, tags);
  host->CloseVcsPlugin(plugin);
  offer.commit = commit != 0;
  offer.update = update != 0;
  return offer;
}

void HandToVcsPlugin(LibraryBase* base, HostApp* app, HostProject* project, uintptr_t operation) {
  HostFile* file = project ? project->hp_CurrentFile : nullptr;
  if (!file || project->hp_VcsPlugin.empty()) return;
  HostServices* host = base->lb_IHost;
  VcsPlugin* plugin = host->OpenVcsPlugin(project->hp_VcsPlugin.c_str());
  if (!plugin) return;

  DosLock* directory = IDOS->Lock(project->hp_Directory, SHARED_LOCK);
  NodeList files;
  ListNode node;
  node.ln_Columns.push_back(file->hf_Path);
  files.push_back(std::move(node));
  const char* screen = app ? app->ha_ScreenName.c_str() : "";
  // The words are told apart by position alone, so their order is fixed. The lock, the list and
  // its node belong to this function and last only for the call; the plug-in must not keep them. A
  // failed lock is passed as 0.
  const uintptr_t request[kVcsRequestWords] = {
      reinterpret_cast<uintptr_t>(directory), operation, reinterpret_cast<uintptr_t>(screen),
      reinterpret_cast<uintptr_t>(&files),    0,         reinterpret_cast<uintptr_t>(app)};
  if (plugin->vp_Request) plugin->vp_Request(plugin, request);
  if (directory) IDOS->UnLock(directory);
  host->CloseVcsPlugin(plugin);
}

}  // namespace vendral
