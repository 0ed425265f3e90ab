// The stand-in "locale.library". A catalog is a text file
// <catalog dir>/<language>/<name> of lines "NUMBER=text" (";" starts a
// comment line; "\n", "\t", "\e" and "\\" are escapes); texts are Latin-1.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/locale.h"

struct Locale {
  std::string language;
};

struct Catalog {
  std::map<int32_t, std::string> texts;
};

namespace corvane {

// Reads a catalog file; none when it cannot be read.
std::unique_ptr<Catalog> ReadCatalog(const std::string& hostPath);

class LocaleLibrary : public LocaleServices {
 public:
  // language: the user's, e.g. "british-english" or "deutsch"; empty = none.
  // catalogDirs: host directories searched for <language>/<name>.
  LocaleLibrary(std::string language, std::vector<std::string> catalogDirs);

  Locale* OpenLocale() override;
  void CloseLocale(Locale* locale) override;
  Catalog* OpenCatalog(Locale* locale, const char* name, const char* builtInLanguage) override;
  void CloseCatalog(Catalog* catalog) override;
  const char* GetCatalogStr(Catalog* catalog, int32_t number, const char* defaultText) override;

 private:
  std::string language_;
  std::vector<std::string> catalogDirs_;
};

}  // namespace corvane
