// The current dictionary: handing it out, releasing it, and where its file
// lives.
#pragma once

#include <string>

#include "frame/library.h"
#include "frame/plugin_interface.h"

namespace vendral {

// The dictionary file's name, in the configuration's "Dictionaries".
inline constexpr const char* kDictionaryFileName = "Vendral.lex";
inline constexpr size_t kDictionaryPathSize = 2048;

// main80: the current dictionary, or none.
LexDictionary* GetDictionary(PluginInterface* self);
// main81: drops one use of the dictionary (the current one when none is
// given); the last use frees it.
void FreeDictionary(PluginInterface* self, HostApp* app, HostProject* project,
                    LexDictionary* dictionary);

// FreeDictionary without an interface at hand.
void ReleaseDictionary(LibraryBase* base, LexDictionary* dictionary);
// Frees the dictionary whatever its use count: entries, Lextras, record.
void DeleteDictionary(LibraryBase* base, LexDictionary* dictionary);

// "<config>Dictionaries" and the file in it; empty when too long.
std::string DictionaryDirectory(HostApp* app);
std::string DictionaryFilePath(HostApp* app, const std::string& name);

// Whether a directory (or volume) exists.
bool DirectoryExists(const std::string& path);

}  // namespace vendral
