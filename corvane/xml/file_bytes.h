// Whole files in and out, as bytes.
#pragma once

#include <string>

namespace corvane::xml {

// False when the file cannot be opened or read (a directory included).
bool ReadFileBytes(const std::string& hostPath, std::string& bytes);
bool WriteFileBytes(const std::string& hostPath, const std::string& bytes);

}  // namespace corvane::xml
