// "corvane.library": the host operations the plug-in calls. Paths are
// AmigaDOS paths, texts Latin-1. Requester answers count the buttons from 1
// at the left; the rightmost answers 0.
#pragma once

#include <cstdint>
#include <string>

#include "host/errorhelp.h"
#include "host/exec.h"
#include "host/records.h"

struct Image;   // an image loaded for menus and windows
struct Window;  // a window, parent of requesters

// ShowRequester kinds.
constexpr int32_t REQ_INFO = 3;
constexpr int32_t REQ_QUESTION = 4;

class HostServices : public Interface {
 public:
  // --- Projects -------------------------------------------------------------
  // The project in front, or none.
  virtual HostProject* GetActiveProject(HostApp* app) = 0;
  // Non-zero when a Makefile may be written for the project now.
  virtual int32_t CanCreateMakefile(HostApp* app, HostProject* project, int32_t mode,
                                    int32_t flags) = 0;
  // Adds to list the project's files of the given category (a node per file,
  // user value the HostFile), only existing ones when mustExist is set;
  // answers how many were added.
  virtual int32_t CollectFiles(HostApp* app, NodeList* list, int32_t category, int32_t mustExist,
                               int32_t flags, int32_t reserved) = 0;

  // --- Windows ----------------------------------------------------------------
  virtual int32_t ShowRequester(HostApp* app, const char* title, const char* body,
                                const char* buttons, Window* window, int32_t kind) = 0;
  // The main window, parent of the plug-in's requesters.
  virtual Window* MainWindow(HostApp* app) = 0;
  // None when the image cannot be had; that is not an error.
  virtual Image* LoadImage(HostApp* app, const char* name) = 0;
  virtual Image* LoadButtonImage(HostApp* app, const char* name) = 0;
  virtual void DisposeImage(Image* image) = 0;

  // --- Files ------------------------------------------------------------------
  virtual bool FileExists(const char* path) = 0;

  // --- Dictionaries -------------------------------------------------------------
  // Appends the entries of an error-help file to list; false when it could
  // not be read at all (what could be read stays).
  virtual bool LoadLexFile(ErrorHelpList* list, const char* name) = 0;
  virtual void FreeLexFile(ErrorHelpList* list) = 0;
};
