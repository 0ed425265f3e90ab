#include "frame/list_sort.h"

#include <strings.h>

#include <algorithm>
#include <string>

namespace vendral {

namespace {

bool IsNumber(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits compared without converting, so that no length overflows.
int CompareNumbers(const std::string& a, const std::string& b) {
  size_t za = a.find_first_not_of('0');
  size_t zb = b.find_first_not_of('0');
  std::string_view da =
      za == std::string::npos ? std::string_view() : std::string_view(a).substr(za);
  std::string_view db =
      zb == std::string::npos ? std::string_view() : std::string_view(b).substr(zb);
  if (da.size() != db.size()) return da.size() < db.size() ? -1 : 1;
  return da.compare(db);
}

int CompareTexts(const std::string& a, const std::string& b) {
  const bool na = IsNumber(a);
  const bool nb = IsNumber(b);
  if (na && nb) return CompareNumbers(a, b);
  if (na != nb) return na ? -1 : 1;
  return strcasecmp(a.c_str(), b.c_str());
}

}  // namespace

void SortRows(NodeList& list, int32_t column, bool descending) {
  if (column < 0) return;
  const auto at = static_cast<size_t>(column);
  // std::list::sort is stable.
  list.sort([at, descending](const ListNode& a, const ListNode& b) {
    const int order = CompareTexts(a.Text(at), b.Text(at));
    return descending ? order > 0 : order < 0;
  });
}

void SortByTitle(Gadget* gadget, NodeList* list, ListSort& sort) {
  if (!gadget || !list) return;
  const int32_t column = gadget->RelColumn();
  if (column < 0) return;
  sort.descending = column == sort.column ? !sort.descending : false;
  sort.column = column;
  gadget->SetList(nullptr);
  SortRows(*list, sort.column, sort.descending);
  gadget->SetList(list);
  gadget->SetSortColumn(sort.column, sort.descending);
}

}  // namespace vendral
