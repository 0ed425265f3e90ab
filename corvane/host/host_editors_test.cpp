// The host's own editors driven by scripts: constructs and the error-help
// file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "corvane/gui/scripted_backend.h"
#include "corvane/host/lexfile.h"
#include "corvane/paths/host_path.h"
#include "testsupport/plugin_fixture.h"

namespace {

namespace fs = std::filesystem;

// Gives each test three constructs, one error-help entry and three compiler labels. Run drives an
// editor by script, so no one has to be at the screen, and the tests compare the lists before and
// after.
class HostEditorsTest : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
    for (const char* name : {"for", "while", "do"}) {
      ListNode node;
      node.ln_Columns = {name};
      // The node carries its Construct as an integer in ln_UserData. Names casts it back, and
      // FreeConstructList takes the list at the end.
      node.ln_UserData = reinterpret_cast<uintptr_t>(
          library().NewConstruct(app(), name, (std::string(name) + "() {}").c_str(), 0, "", ""));
      constructs_.push_back(node);
    }
    help_.push_back(ErrorHelp{0,
                              {ErrorPattern{"undefined reference", EPK_SUBSTRING, 0}},
                              "Link the object that defines it."});
    for (const char* label : {"GCC", "VBCC", "Other"}) {
      ListNode node;
      node.ln_Columns = {label};
      labels_.push_back(node);
    }
  }

  void TearDown() override {
    // The constructs are released through the host's library, so this comes before the base
    // fixture is torn down.
    library().FreeConstructList(&constructs_);
    PluginFixture::TearDown();
  }

  corvane::HostLibrary& library() { return host().host(); }

  // Runs one editor on a script; its output lands in output_.
  template <typename Open>
  int32_t Run(const std::string& script, Open open) {
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    // Scripted output goes to the memory stream, to be checked by the test, while the backend's
    // other stream is stderr.
    host().SetGuiBackend(std::make_unique<corvane::gui::ScriptedBackend>(
        corvane::gui::ParseScript(script), out, stderr));
    int32_t result = open();
    // The backend holds out, so it is taken from the host before the stream is closed. Closing
    // then settles buffer and size for the assignment to output_.
    host().SetGuiBackend(nullptr);
    std::fclose(out);
    output_.assign(buffer, size);
    std::free(buffer);
    return result;
  }

  // The result is 1 when changes were saved, and 0 after a cancel or a save that changed nothing.
  int32_t Constructs(const std::string& script) {
    return Run(script, [&] { return library().EditConstructs(app(), &constructs_); });
  }
  int32_t Errors(const std::string& script) {
    return Run(script, [&] {
      return library().EditLexFile(app(), nullptr, &help_, "Vendral_Errors.lex", &labels_, 6);
    });
  }

  // Joins the construct's own name and the text its node shows, so a rename that reached just one
  // of the two would fail the comparison.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const ListNode& node : constructs_) {
      names.push_back(reinterpret_cast<const Construct*>(node.ln_UserData)->co_Name + "|" +
                      node.Text());
    }
    return names;
  }

  NodeList constructs_, labels_;
  ErrorHelpList help_;
  std::string output_;
};

TEST_F(HostEditorsTest, ConstructsSavedOrCancelled) {
  struct Case {
    const char* steps;
    int32_t result;
    std::vector<std::string> names;
  };
  // The third script renames while to loop, moves do up to give for, do, loop, then deletes for
  // and adds if, which ends as do, loop, if. The second shows that saving an untouched list
  // reports no change.
  const Case cases[] = {
      {"select Constructs 2\ntype _Name: loop\npress _Cancel\n",
       0,
       {"for|for", "while|while", "do|do"}},
      {"press _Save\n", 0, {"for|for", "while|while", "do|do"}},
      {"select Constructs 2\ntype _Name: loop\nselect Constructs 3\npress Up\n"
       "select Constructs for\npress _Delete\npress _New\ntype _Name: if\ntype _Text: \"if () "
       "{}\"\n"
       "tick \"_Prompt before inserting\"\npress _Save\n",
       1,
       {"do|do", "loop|loop", "if|if"}},
  };
  // The cases share one list, so the first two must leave it intact for the third to start from
  // for, while, do.
  for (const Case& c : cases) {
    EXPECT_EQ(Constructs(c.steps), c.result) << c.steps;
    EXPECT_EQ(Names(), c.names) << c.steps;
  }
  // A new construct is appended, so the one made by the last case is at the back.
  const Construct* made = reinterpret_cast<const Construct*>(constructs_.back().ln_UserData);
  EXPECT_EQ(made->co_Text, "if () {}");
  EXPECT_EQ(made->co_Prompt, 1);
}

TEST_F(HostEditorsTest, ErrorHelpSavedToTheConfigurationDirectory) {
  const std::string file = config().path() + "/Vendral_Errors.lex";
  // Cancelling must undo the typed text in the caller's list and must not create the file either.
  EXPECT_EQ(Errors("select Entries 1\ntype \"_Help text:\" changed\npress _Cancel\n"), 0);
  EXPECT_EQ(help_.front().eh_Text, "Link the object that defines it.");
  EXPECT_FALSE(fs::exists(file));

  EXPECT_EQ(
      Errors("press _New\nchoose _Compiler: VBCC\nselect Matches 1\n"
             "type \"Message _text:\" \"is never used\"\nchoose \"Matches _as:\" 2\n"
             "tick \"Case _sensitive\"\ntype \"_Help text:\" \"Use it.\"\nshow\npress _Save\n"),
      1);
  // The show step prints the window before the save. The entry appears there under its compiler's
  // label and not its number.
  EXPECT_TRUE(output_.find("\"VBCC\" | \"Use it.\"") != std::string::npos) << output_;
  ASSERT_EQ(help_.size(), 2u);
  const ErrorHelp& added = help_.back();
  // The compiler is stored as its position in labels_, counted from 0: GCC is 0 and VBCC is 1.
  EXPECT_EQ(added.eh_CompilerType, 1);
  EXPECT_EQ(added.eh_Text, "Use it.");
  ASSERT_EQ(added.eh_Patterns.size(), 1u);
  EXPECT_EQ(added.eh_Patterns.front().ep_Text, "is never used");
  // The script's choice 2 for the way of matching arrives as EPK_LINE.
  EXPECT_EQ(added.eh_Patterns.front().ep_Kind, EPK_LINE);
  EXPECT_EQ(added.eh_Patterns.front().ep_CaseSensitive, 1);
  // The file holds what the list holds.
  ErrorHelpList read;
  // Reads the saved file into a fresh list, which proves that the new entry went to disk behind
  // the old one and not just into help_.
  ASSERT_TRUE(corvane::LoadErrorHelp(&host().xml(), corvane::dos::ToAmigaDosPath(file), &read));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read.back().eh_Patterns.front().ep_Text, "is never used");
}

}  // namespace
