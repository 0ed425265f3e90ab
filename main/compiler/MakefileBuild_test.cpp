// The generated Makefile drives the machine's make and gcc: a project of
// sources and headers in subdirectories builds, and touching a header
// rebuilds exactly the objects whose sources include it (as gcc -MM says,
// for the project's own headers).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "corvane/host/project_new.h"
#include "corvane/paths/host_path.h"
#include "testsupport/plugin_fixture.h"

namespace {

namespace fs = std::filesystem;

const std::pair<const char*, const char*> kFiles[] = {
    {"include/common.h", "#ifndef COMMON_H\n#define COMMON_H\n#define SCALE 2\n#endif\n"},
    {"include/geo/shape.h",
     "#ifndef SHAPE_H\n#define SHAPE_H\n#include \"common.h\"\n"
     "struct shape { int w, h; };\nint area(const struct shape* s);\n#endif\n"},
    {"src/geo/internal.h",
     "#ifndef INTERNAL_H\n#define INTERNAL_H\n#include \"geo/shape.h\"\n"
     "#define TWICE(x) ((x) * SCALE)\n#endif\n"},
    {"src/geo/area.c",
     "#include \"internal.h\"\nint area(const struct shape* s) { return TWICE(s->w * s->h) / 2; "
     "}\n"},
    {"src/geo/scale.c", "#include \"common.h\"\nint scaled(int x) { return x * SCALE; }\n"},
    {"include/io/print.h",
     "#ifndef PRINT_H\n#define PRINT_H\nvoid print_number(const char* label, int n);\n#endif\n"},
    {"src/io/print.c",
     "#include <stdio.h>\n#include \"io/print.h\"\n"
     "void print_number(const char* label, int n) { printf(\"%s %d\\n\", label, n); }\n"},
    {"src/main.c",
     "#include \"geo/shape.h\"\n#include \"io/print.h\"\nint scaled(int x);\n"
     "int main(void) {\n  struct shape s = {3, 4};\n  print_number(\"area\", area(&s));\n"
     "  print_number(\"scaled\", scaled(5));\n  return 0;\n}\n"},
};

class MakefileBuildTest : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    if (!testsupport::HaveProgram("make") || !testsupport::HaveProgram("gcc"))
      GTEST_SKIP() << "make and gcc are needed";
    PluginFixture::SetUp();
    StartPlugin();
    for (const auto& [path, text] : kFiles) dir_.Write(path, text);
    corvane::dos::SetCurrentHostDir(dir_.path());
  }
  void TearDown() override {
    corvane::dos::SetCurrentHostDir("");
    project_.reset();
    PluginFixture::TearDown();
  }

  int Make(const std::string& arguments = "") {
    return std::system(
        ("cd '" + dir_.path() + "' && make -f Makefile " + arguments + " >make.log 2>&1").c_str());
  }

  // The project headers gcc -MM lists for a source.
  std::set<fs::path> GccHeaders(const std::string& source) {
    const std::string out = dir_.path() + "/deps.txt";
    std::system(
        ("cd '" + dir_.path() + "' && gcc -MM -Iinclude '" + source + "' >'" + out + "'").c_str());
    std::set<fs::path> headers;
    std::istringstream words(testsupport::ReadFile(out));
    for (std::string word; words >> word;) {
      if (word.size() > 2 && word.compare(word.size() - 2, 2, ".h") == 0) {
        headers.insert(fs::weakly_canonical(fs::path(dir_.path()) / word));
      }
    }
    return headers;
  }

  testsupport::TempDir dir_;
  std::unique_ptr<corvane::Project> project_;
};

TEST_F(MakefileBuildTest, BuildsAndRebuildsWhatAHeaderChangeTouches) {
  std::string error;
  corvane::NewProjectSpec spec;
  spec.directory = corvane::dos::ToAmigaDosPath(dir_.path());
  spec.name = "shapes";
  project_ = corvane::NewProject(host(), spec, error);
  ASSERT_TRUE(project_) << error;
  HostProject& p = project_->record();
  ListNode include;
  include.ln_Columns = {"include"};
  p.hp_IncludePaths.push_back(include);
  p.hp_DependDepth = 10;
  app()->ha_CurrentProject = &p;
  main()->WriteMakefile(main(), app(), &p);

  ASSERT_EQ(Make(), 0) << testsupport::ReadFile(dir_.path() + "/make.log");
  std::system(("cd '" + dir_.path() + "' && ./shapes >run.log").c_str());
  EXPECT_EQ(testsupport::ReadFile(dir_.path() + "/run.log"), "area 12\nscaled 10\n");

  const std::vector<std::string> sources = {"src/main.c", "src/geo/area.c", "src/geo/scale.c",
                                            "src/io/print.c"};
  auto object = [&](const std::string& source) {
    return fs::path(dir_.path()) / (source.substr(0, source.size() - 2) + ".o");
  };
  for (const auto& [header, text] : kFiles) {
    if (!std::string(header).ends_with(".h")) continue;
    // Everything old, the header newer than the objects.
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& entry : fs::recursive_directory_iterator(dir_.path())) {
      if (entry.is_regular_file()) fs::last_write_time(entry.path(), past);
    }
    const fs::path touched = fs::weakly_canonical(fs::path(dir_.path()) / header);
    fs::last_write_time(touched, past + std::chrono::minutes(30));

    ASSERT_EQ(Make(), 0) << testsupport::ReadFile(dir_.path() + "/make.log");
    for (const std::string& source : sources) {
      const bool rebuilt = fs::last_write_time(object(source)) > past + std::chrono::minutes(30);
      EXPECT_EQ(rebuilt, GccHeaders(source).count(touched) == 1)
          << source << " after touching " << header;
    }
  }

  // clean removes the objects, never a source.
  ASSERT_EQ(Make("clean"), 0) << testsupport::ReadFile(dir_.path() + "/make.log");
  for (const std::string& source : sources) {
    EXPECT_FALSE(fs::exists(object(source))) << source;
    EXPECT_TRUE(fs::exists(fs::path(dir_.path()) / source)) << source;
  }
}

}  // namespace
