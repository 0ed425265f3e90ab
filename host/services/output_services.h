// Host operations on build output.
#pragma once

class OutputServices {
 public:
  virtual ~OutputServices() = default;
  // True when line is a linker message about an undefined reference or a
  // multiple definition, as opposed to a line that merely quotes the words.
  virtual bool IsLinkerError(const char* line) = 0;
};
