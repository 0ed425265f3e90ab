// Host operations on projects and their files.
#pragma once

#include <cstdint>

#include "host/records.h"

class ProjectServices {
 public:
  virtual ~ProjectServices() = default;
  // The project in front, or none.
  virtual HostProject* GetActiveProject(HostApp* app) = 0;
  // Non-zero when a Makefile may be written for the project now.
  virtual int32_t CanCreateMakefile(HostApp* app, HostProject* project, int32_t mode,
                                    int32_t flags) = 0;
  // Adds to list the files of the project in front of the given category (a
  // node per file, user value the HostFile), only existing ones when
  // mustExist is set; answers how many were added.
  virtual int32_t CollectFiles(HostApp* app, NodeList* list, int32_t category, int32_t mustExist,
                               int32_t flags, int32_t reserved) = 0;

  // Non-zero when text is acceptable as a project name.
  virtual int32_t CheckProjectName(HostApp* app, const char* text) = 0;
  // Makes path the project's working directory (not hp_Directory itself).
  virtual void SetProjectDirectory(HostApp* app, HostProject* project, const char* path) = 0;
  // Non-zero when the build command may be offered for the project.
  virtual int32_t CheckBuildReady(HostApp* app, HostProject* project, int32_t mode,
                                  int32_t flags) = 0;
  // The document to make current instead of one about to be closed; none
  // when no other is open.
  virtual HostFile* NeighbourDocument(HostApp* app, HostProject* project, HostFile* document) = 0;
  // Closes an open document that is not a project file entry, or one that
  // LoadDocument made, and frees it with what hangs on it.
  virtual void FreeDocument(HostApp* app, HostFile* document) = 0;
  // The project tab bar (ha_ProjectTabs): its nodes change only while it is
  // detached; attaching shows current as the tab in front.
  virtual void DetachProjectTabs(HostApp* app) = 0;
  virtual void AttachProjectTabs(HostApp* app, ListNode* current) = 0;
  // Adds an existing file to the project tree (category: the heading to
  // put it under, none for the one its name gives). mode 2: name is taken
  // from the current directory.
  // markNew: the entry is new, for the targets to take (HFF_NEW). Non-zero
  // when it was added; a file that is missing, a directory, already in the
  // project or not nameable in the project is refused.
  virtual int32_t AddFileToProject(HostApp* app, HostProject* project, ListNode* category,
                                   const char* name, int32_t mode, int32_t reserved1,
                                   int32_t reserved2, int32_t reserved3, int32_t markNew) = 0;
};
