// A stand-in host with the plug-in started, an SDK directory of its own
// behind the SDK: assign, and helpers around the dictionary file.
#pragma once

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "corvane/paths/host_path.h"
#include "main/GetFunctions/Field.h"
#include "testsupport/plugin_fixture.h"

namespace testsupport {

class DictionaryFixture : public PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
    corvane::dos::SetAssign("SDK", {sdk_.path()});
  }
  void TearDown() override {
    if (main()) main()->FreeDictionary(main(), app(), nullptr, nullptr);
    PluginFixture::TearDown();
  }

  // Files below the SDK directory; the AmigaDOS path of the one written.
  std::string WriteSdk(const std::string& relative, const std::string& content) {
    return corvane::dos::ToAmigaDosPath(sdk_.Write(relative, content));
  }
  const TempDir& sdk() const { return sdk_; }

  std::string DictionaryFile() const { return config().path() + "/Dictionaries/Vendral.lex"; }
  void WriteDictionaryFile(const std::string& text) const {
    config().Write("Dictionaries/Vendral.lex", text);
  }
  std::string ReadDictionaryFile() const { return ReadHostFile(DictionaryFile()); }
  static std::string ReadHostFile(const std::string& path) { return ReadFile(path); }
  // The names in a host directory, sorted.
  static std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // The file's text with the time it was written taken out.
  static std::string WithoutCreated(const std::string& text) {
    return std::regex_replace(text, std::regex("created=\"[0-9]+\""), "created=\"*\"");
  }

  LexDictionary* Current() { return main()->GetDictionary(main()); }
  int32_t Load() { return main()->LoadDictionary(main(), app(), nullptr); }

  // The entries of that name in the current dictionary, in bucket order.
  std::vector<LexNode*> Named(const std::string& name) { return Named(Current(), name); }
  std::vector<LexNode*> Named(LexDictionary* dictionary, const std::string& name) {
    std::vector<LexNode*> found;
    if (!dictionary) return found;
    const auto& bucket = dictionary->ld_Buckets[host().host().HashName(name.c_str())];
    if (!bucket) return found;
    for (LexNode* entry : *bucket) {
      if (entry->lx_Target == name) found.push_back(entry);
    }
    return found;
  }
  // Every entry of the dictionary, in bucket order.
  static std::vector<LexNode*> AllEntries(LexDictionary* dictionary) {
    std::vector<LexNode*> all;
    for (const auto& bucket : dictionary->ld_Buckets) {
      if (bucket) all.insert(all.end(), bucket->lb_Entries.begin(), bucket->lb_Entries.end());
    }
    return all;
  }

  LexNode* NewEntry(uint32_t type, const std::string& target) {
    LexNode* entry = main()->AllocLexNode(main(), app());
    entry->lx_Type = type;
    entry->lx_Target = target;
    return entry;
  }
  static Field* NewField(uint8_t kind, const std::string& def) {
    Field* field = vendral::AllocField();
    field->fd_Kind = kind;
    field->fd_Def = def;
    return field;
  }

 private:
  TempDir sdk_;
};

}  // namespace testsupport
