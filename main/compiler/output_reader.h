// The builder's output, line by line, made into rows of the build output:
// each line's pen, its place in a source (its own, or that of the message
// it belongs to), its help, and whether it counts as a warning or an error.
// The build process reads with it, and so does "corvane classify", which
// shows a saved log as a build would.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "frame/plugin_interface.h"
#include "host/errorhelp.h"
#include "host/host_services.h"

namespace vendral {

struct OutputPlace {
  std::string file;  // AmigaDOS form
  int32_t line = 0;  // from 1; 0 for the file itself, without a line
  int32_t column = 0;
};

// What became of one line.
struct OutputRow {
  int32_t pen = 0;
  uint32_t type = 0;           // GetMessageType; 0 for lines in the normal pen
  const char* help = nullptr;  // belongs to the error-help list
  bool located = false;
  OutputPlace place;             // when located
  InfoNode* record = nullptr;    // the row's location record, shared with its message's rows
  bool countsAsWarning = false;  // its own text made it a warning
  bool countsAsError = false;
};

struct OutputReaderSetup {
  PluginInterface* plugin = nullptr;      // classifies and locates
  PluginInterface* helpPlugin = nullptr;  // FindErrorHelp; the plug-in itself when null
  const ErrorHelpList* help = nullptr;    // none: no help texts
  HostServices* host = nullptr;
  HostApp* app = nullptr;
  HostProject* project = nullptr;
};

class OutputReader {
 public:
  explicit OutputReader(const OutputReaderSetup& setup);

  // Classifies, locates and counts line (trailing blanks gone) and adds it
  // to the project's build output.
  const OutputRow& Read(const std::string& line);

 private:
  // What the walk back needs to know of a row already read.
  struct Seen {
    bool boundary = false;  // begins another message: make, a command, a normal line
    bool linker = false;
    bool located = false;
    OutputPlace place;
    InfoNode* record = nullptr;
  };
  // How far back a line may look for its place.
  static constexpr size_t kWalkLimit = 100;
  static constexpr size_t kKnownPathsLimit = 4096;

  bool Locate(const std::string& line, uint32_t type);
  bool WalkBack(const std::string& line);
  InfoNode* Record(const std::string& line);
  void Remember(const std::string& line);

  OutputReaderSetup setup_;
  int32_t previousPen_ = 0;
  OutputRow row_;
  std::array<Seen, kWalkLimit> seen_;  // a ring of the rows read last
  size_t seenCount_ = 0;
  std::array<char, 2048> parseCopy_{};
  std::array<char, 2048> file_{};
  std::unordered_map<std::string, std::string> absolutePaths_;  // file as named, absolute
};

}  // namespace vendral
