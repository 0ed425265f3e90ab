#include "corvane/host/locale.h"

#include <cstdlib>
#include <fstream>

namespace corvane {

namespace {

std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    switch (text[++i]) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'e':
        out += '\x1b';
        break;
      default:
        out += text[i];
    }
  }
  return out;
}

}  // namespace

std::unique_ptr<Catalog> ReadCatalog(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) return nullptr;
  auto catalog = std::make_unique<Catalog>();
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    size_t equals = line.find('=');
    if (equals == std::string::npos || equals == 0) continue;
    char* end = nullptr;
    long number = std::strtol(line.c_str(), &end, 10);
    if (end != line.c_str() + equals) continue;
    catalog->texts[static_cast<int32_t>(number)] = Unescape(line.substr(equals + 1));
  }
  return catalog;
}

LocaleLibrary::LocaleLibrary(std::string language, std::vector<std::string> catalogDirs)
    : language_(std::move(language)), catalogDirs_(std::move(catalogDirs)) {}

Locale* LocaleLibrary::OpenLocale() {
  if (language_.empty()) return nullptr;
  return new Locale{language_};
}

void LocaleLibrary::CloseLocale(Locale* locale) {
  delete locale;
}

Catalog* LocaleLibrary::OpenCatalog(Locale* locale, const char* name, const char* builtInLanguage) {
  if (!locale || !name) return nullptr;
  if (builtInLanguage && locale->language == builtInLanguage) return nullptr;
  for (const std::string& dir : catalogDirs_) {
    if (auto catalog = ReadCatalog(dir + "/" + locale->language + "/" + name)) {
      return catalog.release();
    }
  }
  return nullptr;
}

void LocaleLibrary::CloseCatalog(Catalog* catalog) {
  delete catalog;
}

const char* LocaleLibrary::GetCatalogStr(Catalog* catalog, int32_t number,
                                         const char* defaultText) {
  if (!catalog) return defaultText;
  auto it = catalog->texts.find(number);
  return it == catalog->texts.end() ? defaultText : it->second.c_str();
}

}  // namespace corvane
