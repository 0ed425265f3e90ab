// Which characters end a word of C text.
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"

namespace vendral {

// True for every character below 0x21, the operators and punctuation of C
// (the colon and the tilde excepted), '@', '`' and the byte 0xA6.
bool IsSeparatorChar(uint8_t ch);

// The interface method.
int32_t IsWordSeparator(PluginInterface* self, uint8_t ch);

}  // namespace vendral
