// corvane quicklink over files whose names a shell would act on, or that
// hold control characters: each is read as the one file it names, and a
// listing for people shows control characters escaped.
#include <gtest/gtest.h>
#include <unistd.h>

#include "testsupport/corvane_process.h"
#include "testsupport/plugin_fixture.h"

namespace {

TEST(QuickLinkNames, HostileNamesAreReadLiterallyAndShownEscaped) {
  testsupport::TempDir tmp;
  struct Case {
    const char* name;
    const char* shown;  // in the text listing's header
    const char* json;   // in the JSON line's "file"
  };
  const Case cases[] = {
      {"a b.c", "src/a b.c", "src/a b.c"},
      {"$(touch made).c", "src/$(touch made).c", "src/$(touch made).c"},
      {"`touch made`;'q\".c", "src/`touch made`;'q\".c", "src/`touch made`;'q\\\".c"},
      {"new\nline.c", "src/new\\nline.c", "src/new\\nline.c"},
      {"tab\there.h", "src/tab\\there.h", "src/tab\\there.h"},
  };
  for (const Case& c : cases) tmp.Write(std::string("src/") + c.name, "int only(void) { }\n");

  testsupport::CorvaneRun text =
      testsupport::RunCorvane({"quicklink", "src"}, tmp.path(), tmp.path() + "/config");
  EXPECT_EQ(text.status, 0) << text.err;
  testsupport::CorvaneRun json =
      testsupport::RunCorvane({"quicklink", "src", "--json"}, tmp.path(), tmp.path() + "/config");
  EXPECT_EQ(json.status, 0) << json.err;
  for (const Case& c : cases) {
    EXPECT_NE(text.out.find(std::string("==> ") + c.shown + " <==\nFunctions\n    only"),
              std::string::npos)
        << c.shown << "\n"
        << text.out;
    EXPECT_NE(json.out.find(std::string("{\"file\": \"") + c.json + "\", \"nodes\""),
              std::string::npos)
        << c.json << "\n"
        << json.out;
  }
  EXPECT_NE(access((tmp.path() + "/made").c_str(), F_OK), 0) << "a name was run";

  testsupport::CorvaneRun missing = testsupport::RunCorvane(
      {"quicklink", "gone\n$(x).c", "src/a b.c"}, tmp.path(), tmp.path() + "/config");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "corvane quicklink: gone\\n$(x).c: No such file or directory\n");
}

}  // namespace
