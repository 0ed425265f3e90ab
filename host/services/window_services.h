// Host operations on windows, requesters and images.
#pragma once

#include <cstdint>

#include "host/records.h"

struct Image;   // an image loaded for menus and windows
struct Window;  // a window, parent of requesters

// ShowRequester kinds.
constexpr int32_t REQ_INFO = 3;
constexpr int32_t REQ_QUESTION = 4;

class WindowServices {
 public:
  virtual ~WindowServices() = default;
  // Answers count the buttons from 1 at the left; the rightmost answers 0.
  virtual int32_t ShowRequester(HostApp* app, const char* title, const char* body,
                                const char* buttons, Window* window, int32_t kind) = 0;
  // The main window, parent of the plug-in's requesters.
  virtual Window* MainWindow(HostApp* app) = 0;
  // None when the image cannot be had; that is not an error.
  virtual Image* LoadImage(HostApp* app, const char* name) = 0;
  virtual Image* LoadButtonImage(HostApp* app, const char* name) = 0;
  virtual void DisposeImage(Image* image) = 0;
};
