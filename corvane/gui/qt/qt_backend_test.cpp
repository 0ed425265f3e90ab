// The settings window in the desktop GUI: every page on the screen, a
// picture of each in build/screenshots/, and a user's clicks and keys
// reaching the plug-in. Needs a display (.ci/run starts Xvfb).
#include "corvane/gui/qt/qt_backend.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <set>

#include "corvane/paths/host_path.h"
#include "main/GetFunctions/Field.h"
#include "main/PluginData/PluginData.h"
#include "testsupport/demo_project.h"
#include "testsupport/plugin_fixture.h"

namespace {

namespace fs = std::filesystem;

// Each script line and each check below builds its paths from this one string, so the folder the
// back end writes to is the one the tests read.
const std::string kShots = std::string(VENDRAL_PROGDIR) + "/../screenshots";

// A picture with text on it: many colours, some of them dark.
// Narrow windows (the target editor, "Add Objects") pass a smaller width.
void ExpectNotBlank(const std::string& path, int minWidth = 300) {
  // A fatal check here ends only this helper, so the caller's loop still goes on to the next
  // picture.
  QImage image(QString::fromStdString(path));
  ASSERT_FALSE(image.isNull()) << path;
  EXPECT_GT(image.width(), minWidth) << path;
  EXPECT_GT(image.height(), 200) << path;
  // Every second pixel is sampled both ways, about a quarter of the picture. A plain fill yields
  // one colour and fails the test for more than 8; light areas without text fail the test for more
  // than 40 dark samples.
  std::set<QRgb> colours;
  int dark = 0;
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) {
      QRgb pixel = image.pixel(x, y);
      colours.insert(pixel);
      if (qGray(pixel) < 96) ++dark;
    }
  }
  EXPECT_GT(colours.size(), 8u) << path;
  EXPECT_GT(dark, 40) << path;
}

// Gives each test a started plug-in and a demo project. Run lends the host a back end for the
// length of one settings window.
class QtSettingsTest : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    // A skip returns from here before the project exists, and the test body does not run. TearDown
    // still does, so it has to cope with a null project_.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; .ci/run starts Xvfb";
    // Window places are remembered in the test's own configuration.
    setenv("XDG_CONFIG_HOME", (config().path() + "/xdg").c_str(), 1);
    // Runs after the environment is set, so that whatever the plug-in reads at its start already
    // sees the test's own directory.
    PluginFixture::SetUp();
    StartPlugin();
    project_ = testsupport::MakeDemoProject(host(), config().path() + "/demo");
    // An assignment, not an OR: any other flag the demo project came with is cleared.
    project_->record().hp_Flags = PRJF_AUTOMAKE;
  }
  void TearDown() override {
    // The project was made from host(), so it goes before the base class takes the fixture down.
    project_.reset();
    PluginFixture::TearDown();
  }

  // Opens the settings at the given page, waits until the window is done and hands back the
  // plug-in's result. A missing back end also gives 0, but is recorded as a failure first.
  uint16_t Run(std::optional<corvane::gui::Script> script, int32_t page,
               const std::function<void()>& whileOpen = nullptr) {
    std::string why;
    std::unique_ptr<corvane::gui::Backend> backend =
        corvane::gui::MakeQtBackend(std::move(script), stdout, stderr, why);
    EXPECT_TRUE(backend) << why;
    if (!backend) return 0;
    host().SetGuiBackend(std::move(backend));
    // Has to be queued before the window opens, because the next call returns only when the window
    // has closed. The callback then runs from inside the window's own event loop.
    if (whileOpen) QTimer::singleShot(300, whileOpen);
    HostProject& p = project_->record();
    uint16_t result = main()->OpenProjectSettings(main(), app(), &p, p.hp_PluginData, page);
    host().SetGuiBackend(nullptr);
    return result;
  }

  std::unique_ptr<corvane::Project> project_;
};

TEST_F(QtSettingsTest, EveryPageOnTheScreen) {
  struct Page {
    const char* tab;
    const char* file;
  };
  const Page pages[] = {
      {"general", "settings-1-general.png"},         {"make", "settings-2-make.png"},
      {"compiler", "settings-3-compiler.png"},       {"targets", "settings-4-targets.png"},
      {"environment", "settings-5-environment.png"}, {"help", "settings-6-help.png"}};
  // Each page adds two script lines, for example "page make" followed by a screenshot command for
  // settings-2-make.png.
  std::string script;
  for (const Page& page : pages) {
    script +=
        std::string("page ") + page.tab + "\nscreenshot \"" + kShots + "/" + page.file + "\"\n";
  }
  // The paths window is pictured and left with O_K first, then the six pages follow in the same
  // settings window. Ending with "close" is expected to give 0.
  EXPECT_EQ(Run(corvane::gui::ParseScript(
                    "page compiler\npress \"Compiler _Paths\"\nscreenshot \"" + kShots +
                    "/settings-paths.png\"\npress O_K\n" + script + "close\n"),
                0),
            0);
  EXPECT_EQ(
      Run(corvane::gui::ParseScript("screenshot \"" + kShots + "/settings-reduced.png\"\nclose\n"),
          3),
      0);
  std::vector<std::string> files = {"settings-paths.png", "settings-reduced.png"};
  for (const Page& page : pages) files.push_back(page.file);
  for (const std::string& file : files) {
    std::cout << "screenshot " << fs::canonical(kShots + "/" + file).string() << "\n";
    ExpectNotBlank(kShots + "/" + file);
  }
}

// The windows the settings window opens, each on the screen with a picture
// taken: the Makefile content editors, the rule and variable editors, the
// target editor with "Add Objects", and the host's two editors.
TEST_F(QtSettingsTest, EditorWindowsOnTheScreen) {
  HostProject& p = project_->record();
  PluginData& d = *p.hp_PluginData;
  // Names are joined to the project's directory, so "src/main.c" is added as hp_Directory followed
  // by "/src/main.c".
  for (const char* name : {"src/main.c", "src/util.c", "lib/libfoo.a"}) {
    project_->AddFile(p.hp_Directory + "/" + name);
  }
  auto shot = [](const std::string& file) {
    return "screenshot \"" + kShots + "/" + file + "\"\n";
  };
  // Each call makes a new back end, since a script belongs to the back end it was built with.
  auto run = [&](int32_t page, const std::string& script) {
    std::string why;
    host().SetGuiBackend(
        corvane::gui::MakeQtBackend(corvane::gui::ParseScript(script), stdout, stderr, why));
    uint16_t result = main()->OpenProjectSettings(main(), app(), &p, &d, page);
    host().SetGuiBackend(nullptr);
    return result;
  };
  // One picture is taken before O_K and one after it, which catches both the rule editor and the
  // list it returns to.
  run(16, "press _New\ntype \"Rule Name\" install\npress New\nanswer _OK prog\n" +
              shot("editor-rule.png") + "press O_K\n" + shot("editor-rules.png") + "key return\n");
  run(17, "press _New\nfile Work:mk extra.mk\n" + shot("editor-includes.png") + "key return\n");
  // Two Return keys are needed: the first leaves the variable editor, the second the list beneath
  // it.
  run(18, "press _New\ntype _Name: LIBS\n" + shot("editor-variable.png") + "key return\n" +
              shot("editor-variables.png") + "key return\n");

  std::string why;
  host().SetGuiBackend(corvane::gui::MakeQtBackend(
      corvane::gui::ParseScript(shot("editor-target.png") + "press \"Add objects\"\n" +
                                shot("editor-add-objects.png") + "close\nclose\n"),
      stdout, stderr, why));
  // Takes the first target, so the demo project must have at least one. The script closes twice,
  // once for "Add objects" and once for the editor itself.
  main()->EditTargets(main(), app(), &p, p.hp_Targets.front(), 0);
  host().SetGuiBackend(corvane::gui::MakeQtBackend(
      corvane::gui::ParseScript("select Constructs 1\n" + shot("editor-constructs.png") +
                                "close\n"),
      stdout, stderr, why));
  host().host().EditConstructs(app(), &d.pd_Constructs);
  // The help list and the labels are locals passed by address, so they have to live until
  // EditLexFile returns.
  ErrorHelpList help;
  help.push_back(ErrorHelp{0,
                           {ErrorPattern{"undefined reference", EPK_SUBSTRING, 0}},
                           "A function is used but never defined.\nLink its object."});
  NodeList labels;
  for (const char* label : {"GCC", "VBCC", "Other"}) labels.push_back(ListNode{{label}});
  host().SetGuiBackend(
      corvane::gui::MakeQtBackend(corvane::gui::ParseScript("select Entries 1\nselect Matches 1\n" +
                                                            shot("editor-errors.png") + "close\n"),
                                  stdout, stderr, why));
  host().host().EditLexFile(app(), &p, &help, "Vendral_Errors.lex", &labels, 6);
  host().SetGuiBackend(nullptr);

  for (const char* file :
       {"editor-rule.png", "editor-rules.png", "editor-includes.png", "editor-variable.png",
        "editor-variables.png", "editor-target.png", "editor-add-objects.png",
        "editor-constructs.png", "editor-errors.png"}) {
    // Checked first because fs::canonical throws for a path that does not exist.
    ASSERT_TRUE(fs::exists(kShots + "/" + file)) << file;
    std::cout << "screenshot " << fs::canonical(kShots + "/" + file).string() << "\n";
    ExpectNotBlank(kShots + "/" + file, 150);
  }
}

// The dictionary build's options and issue windows and the dictionary
// editor on both kinds of entry.
TEST_F(QtSettingsTest, DictionaryWindowsOnTheScreen) {
  // A miniature SDK: one header, one well-formed interface, one XML file whose library element is
  // never closed and one file that is not XML.
  const std::string sdk = config().path() + "/sdk";
  config().Write("sdk/include/include_h/dos.h", "struct Lock\n{\n  long fl_Key;\n};\n");
  config().Write("sdk/include/interfaces/readme.txt", "not an interface\n");
  config().Write("sdk/include/interfaces/broken.xml", "<?xml version=\"1.0\"?>\n<library>\n");
  config().Write("sdk/include/interfaces/dos.xml",
                 "<?xml version=\"1.0\"?>\n<library openname=\"dos.library\">\n"
                 "<interface name=\"main\" struct=\"DOSIFace\" global=\"IDOS\">\n"
                 "<method name=\"Open\" result=\"BPTR\"/></interface></library>\n");
  // Makes "SDK:include/include_h/dos.h", used for the structure entry below, lead to the header
  // just written.
  corvane::dos::SetAssign("SDK", {sdk});
  auto shot = [](const std::string& file) {
    return "screenshot \"" + kShots + "/" + file + "\"\n";
  };
  // Only installs the back end. The script plays during the next call that opens a window, so show
  // has to come before each such call.
  auto show = [&](const std::string& script) {
    std::string why;
    host().SetGuiBackend(
        corvane::gui::MakeQtBackend(corvane::gui::ParseScript(script), stdout, stderr, why));
  };
  show("tick \"Include system _structures\"\n" + shot("dict-options.png") +
       "press O_K\nanswer C_ontinue\nsort Issues Line\n" + shot("dict-issues.png") + "close\n");
  EXPECT_EQ(main()->BuildDictionary(main(), app(), nullptr, nullptr), 1u);

  LexNode* function = main()->AllocLexNode(main(), app());
  function->lx_Type = LXT_FUNCTION;
  function->lx_Target = "Open";
  function->lx_Extended = "Open( STRPTR name, LONG accessMode )";
  function->lx_Description = "dos.library/Open\n\n   NAME\n\tOpen -- Open a file.";
  function->lx_Interface = "IDOS";
  function->lx_Result = "BPTR";
  show(shot("dict-editor-function.png") + "close\n");
  // The address of the pointer is passed, and the free below uses whatever the pointer holds
  // afterwards.
  EXPECT_EQ(main()->EditDictionary(main(), app(), nullptr, &function), 0u);
  main()->FreeLexNode(main(), app(), function);

  LexNode* structure = main()->AllocLexNode(main(), app());
  structure->lx_Type = LXT_STRUCTURE;
  structure->lx_Target = "Lock";
  structure->lx_File = "SDK:include/include_h/dos.h";
  structure->lx_Line = 1;
  for (const char* member : {"BPTR fl_Link", "long fl_Key", "long fl_Access"}) {
    Field* field = vendral::AllocField();
    field->fd_Def = member;
    structure->lx_Fields.push_back(field);
  }
  show("select \"Structure Fields\" 2\n" + shot("dict-editor-structure.png") + "close\n");
  EXPECT_EQ(main()->EditDictionary(main(), app(), nullptr, &structure), 0u);
  main()->FreeLexNode(main(), app(), structure);
  host().SetGuiBackend(nullptr);
  main()->FreeDictionary(main(), app(), nullptr, nullptr);

  for (const char* file : {"dict-options.png", "dict-issues.png", "dict-editor-function.png",
                           "dict-editor-structure.png"}) {
    ASSERT_TRUE(fs::exists(kShots + "/" + file)) << file;
    std::cout << "screenshot " << fs::canonical(kShots + "/" + file).string() << "\n";
    ExpectNotBlank(kShots + "/" + file, 150);
  }
}

// A person's clicks and keys: the "_2 Make" tab, a box ticked, Return.
TEST_F(QtSettingsTest, ClicksAndKeysReachThePlugin) {
  // Finds the settings window by its tabs, as other top-level widgets may exist. The cast on the
  // null result keeps both returns of one type, which the lambda needs.
  auto shown = [] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->isVisible() && top->findChild<QTabWidget*>()) return top;
    }
    return static_cast<QWidget*>(nullptr);
  };
  // The window is looked up when the key is sent, not when the timer is set, so a key that comes
  // after the window has gone is dropped.
  auto key = [shown](int code) {
    if (QWidget* window = shown()) {
      QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
      QApplication::sendEvent(window->focusWidget() ? window->focusWidget() : window, &press);
    }
  };
  auto user = [shown, key] {
    QWidget* window = shown();
    ASSERT_NE(window, nullptr);
    // Index 1 is the second tab. The change of page emits the same signal as a click on the tab,
    // so the plug-in hears of it.
    window->findChild<QTabWidget*>()->setCurrentIndex(1);
    for (QCheckBox* box : window->findChildren<QCheckBox*>()) {
      // Qt marks the shortcut with "&" where the plug-in's label has "_". click() is used because
      // setChecked would not emit the clicked signal that the back end listens to.
      if (box->text() == "Show compiler &commands") box->click();
    }
    // Return once the window has shown "O_K" enabled; Escape as a way out.
    QTimer::singleShot(300, [key] { key(Qt::Key_Return); });
    // Counted from this callback, which itself runs about 300 ms after the start: Return comes at
    // about 600 ms, Escape at about 5300 ms.
    QTimer::singleShot(5000, [key] { key(Qt::Key_Escape); });
  };
  // The 1 tells an accepted window from the 0 that a closed one gives, and the flag shows that the
  // tick reached the project's data.
  EXPECT_EQ(Run(std::nullopt, 0, user), 1);
  EXPECT_TRUE(project_->record().hp_PluginData->pd_Flags & PDF_SHOWCOMMANDS);
}

}  // namespace
