// Catalog texts: each user-visible text has a number and a built-in British
// English form, used when the catalog is missing or lacks the number.
#pragma once

#include <cstdint>

namespace vendral {

struct LibraryBase;

struct CatString {
  int32_t id;
  const char* text;
};

// From "Vendral.catalog".
const char* GetString(const LibraryBase* base, CatString string);
// From the host's "Corvane.catalog".
const char* GetHostString(const LibraryBase* base, CatString string);

namespace msg {
inline constexpr CatString kMissingMakefile{
    7019,
    "The specified makefile could not be located.\nPlease select a makefile in the project "
    "settings."};
inline constexpr CatString kCompileMenu{7027, "Compile the current project"};
inline constexpr CatString kRunMenu{7028, "Run the compiled program"};
inline constexpr CatString kDebugMenu{7029, "Debug the compiled executable"};
inline constexpr CatString kOutputWindowTitle{7030, "Compiler output window"};
inline constexpr CatString kRequestTitle{9000, "Request"};
inline constexpr CatString kOkButton{9001, "O_K"};
// From the host's catalog.
inline constexpr CatString kHelpMenuItem{44001, "Help..."};
}  // namespace msg

}  // namespace vendral
