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
};
