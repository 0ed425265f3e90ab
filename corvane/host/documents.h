// Documents: files loaded into a file entry's text, as the editor holds them.
#pragma once

#include <string>

#include "host/records.h"

namespace corvane {

// Reads the file at an AmigaDOS path into file: hf_Text gets its bytes as
// they are, hf_Path and hf_MatchPath the path. False with the reason in
// error when it cannot be read.
bool LoadDocumentFile(const std::string& path, HostFile& file, std::string& error);

}  // namespace corvane
