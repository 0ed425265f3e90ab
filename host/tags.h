// Tag lists: (tag, data) pairs ended by tag 0.
#pragma once

#include <cstdint>

struct TagItem {
  uint32_t ti_Tag;
  uintptr_t ti_Data;
};

constexpr uint32_t TAG_DONE = 0;
