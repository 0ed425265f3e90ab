#include "frame/catalog.h"

#include "frame/library.h"

namespace vendral {

namespace {

const char* Lookup(const LibraryBase* base, Catalog* catalog, CatString string) {
  if (!base || !base->lb_ILocale) return string.text;
  return base->lb_ILocale->GetCatalogStr(catalog, string.id, string.text);
}

}  // namespace

const char* GetString(const LibraryBase* base, CatString string) {
  return Lookup(base, base ? base->lb_Catalog : nullptr, string);
}

const char* GetHostString(const LibraryBase* base, CatString string) {
  return Lookup(base, base ? base->lb_HostCatalog : nullptr, string);
}

}  // namespace vendral
