// A scratch directory for tests that read and write files.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "corvane/xml/xml_library.h"

namespace corvane::xml {

class XmlFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvane_xml_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Paths handed to the library are taken as relative to the scratch dir.
  std::string Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return name;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path dir_;
  XmlLibrary xml_{[this](const std::string& path) { return (dir_ / path).string(); }};
};

// Frees the document whatever the test does.
class ScopedDocument {
 public:
  explicit ScopedDocument(XmlServices& xml) : xml_(xml), document_(xml.XMLNewDocument()) {}
  ~ScopedDocument() { xml_.XMLFreeDocument(document_); }
  ScopedDocument(const ScopedDocument&) = delete;
  ScopedDocument& operator=(const ScopedDocument&) = delete;
  XmlDocument* get() const { return document_; }
  operator XmlDocument*() const { return document_; }

 private:
  XmlServices& xml_;
  XmlDocument* document_;
};

}  // namespace corvane::xml
