// Any bytes at all: the scan ends, and what it makes can be listed and freed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "main/GetFunctions/QuickLinkFixture.h"

namespace quicklink_test {
namespace {

namespace fs = std::filesystem;

class Robustness : public QuickLinkFixture {
 protected:
  // Scans text as a source with the panel shown, builds, hints and marks;
  // also looks for declaration starts all over it.
  void Exercise(const std::string& text) {
    HostFile* file = Document(text);
    file->hf_CursorLine = 3;
    ShowPanel(file);
    Scan(file, 0);
    for (QuickLinkNode& node : app()->ha_QuickLink.ql_Nodes) {
      main()->QuickLinkHint(&app()->ha_QuickLink.ql_HintHook, &app()->ha_QuickLink, &node);
    }
    main()->MarkCurrentFunction(main(), app(), 3);
    Dump(file);
    const char* start = file->hf_Text.c_str();
    for (size_t i = 0; i < file->hf_Text.size(); i += 7) {
      main()->FindDeclarationStart(main(), app(), start, start + i);
    }
  }
};

TEST_F(Robustness, RandomBytes) {
  std::mt19937 random(2017);
  const std::string code = "/*{}()[];:#'\"\\\n\t ,=*&~structunionenumclasstypedefswitchcase";
  for (int round = 0; round < 400; ++round) {
    std::string text(random() % 300, ' ');
    for (char& c : text) {
      c = (random() % 4 == 0) ? static_cast<char>(random() % 256) : code[random() % code.size()];
    }
    Exercise(text);
  }
}

TEST_F(Robustness, TruncatedSources) {
  std::string all;
  fs::path root = fs::path(VENDRAL_SOURCE_DIR) / "main" / "GetFunctions" / "testdata";
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.path().filename() != "input.c") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    all += text.str();
  }
  for (size_t length = 0; length <= all.size(); length += 1 + length / 40) {
    Exercise(all.substr(0, length));
    Exercise(all.substr(all.size() - length));
  }
}

TEST_F(Robustness, UnclosedConstructsAndLongLines) {
  for (const std::string& text :
       {std::string("/* open"), std::string("\"open"), std::string("'open"),
        std::string("int f() {"), std::string("#define X \\"), std::string("enum E { A = "),
        std::string("switch ( x ) {"), std::string("typedef struct {"), std::string(100000, '('),
        std::string(100000, '{') + std::string(100000, '}'),
        "int f(" + std::string(5000, 'x') + ") {}\n", "//// " + std::string(5000, '\t') + "\n",
        "#define L " + std::string(5000, 'v') + "\n", std::string("struct ") + "\xff\xfe {"}) {
    Exercise(text);
  }
}

// Inputs that once crashed the scan or took it quadratic time: 40,000
// nested unnamed unions (each a call deeper, each listed with its members)
// and 80,000 switches that never close (each walked to the end).
TEST_F(Robustness, DeepNestingAndUnclosedSwitches) {
  std::string unions;
  for (int i = 0; i < 40000; ++i) unions += "union {\n";
  unions += "int x;\n";
  for (int i = 0; i < 40000; ++i) unions += "} u;\n";
  HostFile* file = ScanText(unions);
  PluginFileData* data = file->hf_FileData;
  ASSERT_EQ(data->pfd_Unions.size(), 40000u);
  int depth = 0;
  for (const Field* field = data->pfd_Unions.front()->func_Members->front(); field; ++depth) {
    field = field->fd_Fields.empty() ? nullptr : field->fd_Fields.front();
  }
  EXPECT_EQ(depth, 257);

  std::string switches = "void f(int x) {\n";
  for (int i = 0; i < 80000; ++i) switches += "switch (x) {\ncase 1:\n";
  file = ScanText(switches);
  EXPECT_EQ(file->hf_FileData->pfd_SwitchCase.size(), 160000u);
  EXPECT_EQ(file->hf_FileData->pfd_SwitchCase.back()->func_Name, "1");
}

}  // namespace
}  // namespace quicklink_test
