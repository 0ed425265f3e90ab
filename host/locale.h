// "locale.library": the user's locale and translation catalogs.
#pragma once

#include <cstdint>

#include "host/exec.h"

struct Locale;
struct Catalog;

class LocaleServices : public Interface {
 public:
  // None when no locale can be had (then texts stay built-in).
  virtual Locale* OpenLocale() = 0;
  virtual void CloseLocale(Locale* locale) = 0;
  // None when the user's language is the built-in one or no catalog exists.
  virtual Catalog* OpenCatalog(Locale* locale, const char* name, const char* builtInLanguage) = 0;
  virtual void CloseCatalog(Catalog* catalog) = 0;
  // The catalog's text for number, else defaultText. Catalog may be none.
  virtual const char* GetCatalogStr(Catalog* catalog, int32_t number, const char* defaultText) = 0;
};
