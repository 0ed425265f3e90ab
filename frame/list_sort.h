// Lists the user sorts by clicking a column title.
#pragma once

#include <cstdint>

#include "host/gui/gadget.h"

namespace vendral {

// The column a list is sorted by (-1: as made) and its direction.
struct ListSort {
  int32_t column = -1;
  bool descending = false;
};

// Orders the rows by the text of one column: whole numbers by value and
// before other texts, other texts with case ignored. Rows that compare
// equal keep their order, either way round.
void SortRows(NodeList& list, int32_t column, bool descending);

// A click on a title of the gadget's list: a new column sorts rising, the
// same column again turns the order round. The gadget shows the order.
void SortByTitle(Gadget* gadget, NodeList* list, ListSort& sort);

}  // namespace vendral
