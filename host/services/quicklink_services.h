// Host operations around the Quick-Link panel: freeing the records the
// plug-in hangs on documents, the documents the host scans itself, tab sizes
// and the panel's list.
#pragma once

#include <cstdint>

#include "host/records.h"

class QuickLinkServices {
 public:
  virtual ~QuickLinkServices() = default;

  // The tab width of a project's documents; 8 without a project.
  virtual int32_t GetTabSize(HostProject* project) = 0;
  // text follows ":ts" in a comment; when it names a tab size, the file takes
  // it (hf_TabSize) and the answer is true.
  virtual bool ApplyTabSizeComment(HostApp* app, HostFile* file, const char* text) = 0;
  // The tab width of the source editor.
  virtual void SetEditorTabSize(HostApp* app, int32_t size) = 0;

  // Frees a Quick-Link record: the serving plug-in's FreeFunctionExtra
  // first, then the record itself.
  virtual void FreeFunction(HostApp* app, Function* record) = 0;
  // Frees every record of the list and empties it.
  virtual void FreeFunctionList(HostApp* app, HostProject* project, FunctionList* list) = 0;

  // Documents organised in pages or nodes; the host scans them itself, into
  // hf_Functions.
  virtual bool IsPageDocument(HostFile* file) = 0;
  virtual bool IsNodeDocument(HostFile* file) = 0;
  virtual void ScanPageDocument(HostApp* app, HostFile* file) = 0;
  virtual void ScanNodeDocument(HostApp* app, HostFile* file) = 0;

  // The panel's list (ha_QuickLink). Nodes change only while it is detached;
  // attaching makes visible the node given, if any.
  virtual void DetachQuickLinkList(HostApp* app) = 0;
  virtual void AttachQuickLinkList(HostApp* app, QuickLinkNode* visible) = 0;
  virtual void ClearQuickLinkList(HostApp* app) = 0;
  // Appends a node for record: a heading (generation 1, user value the
  // category) when category is not 0, else an entry shown as entryKind with
  // the record as user value. The host copies what it shows.
  virtual void AddQuickLinkEntry(HostApp* app, HostProject* project, Function* record,
                                 int32_t entryKind, int32_t category) = 0;
};
