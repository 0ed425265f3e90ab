// Whole files in and out, as bytes.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace corvane::xml {

// False when the file cannot be opened or read (a directory included).
bool ReadFileBytes(const std::string& hostPath, std::string& bytes);
// The same into a buffer of size + 1 bytes, the last a NUL, its bytes left
// as the file has them without being cleared first.
bool ReadFileBuffer(const std::string& hostPath, std::unique_ptr<char[]>& buffer, size_t& size);
bool WriteFileBytes(const std::string& hostPath, const std::string& bytes);

}  // namespace corvane::xml
