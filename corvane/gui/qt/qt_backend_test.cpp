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

#include "main/PluginData/PluginData.h"
#include "testsupport/demo_project.h"
#include "testsupport/plugin_fixture.h"

namespace {

namespace fs = std::filesystem;

const std::string kShots = std::string(VENDRAL_PROGDIR) + "/../screenshots";

// A picture with text on it: many colours, some of them dark.
void ExpectNotBlank(const std::string& path) {
  QImage image(QString::fromStdString(path));
  ASSERT_FALSE(image.isNull()) << path;
  EXPECT_GT(image.width(), 300) << path;
  EXPECT_GT(image.height(), 200) << path;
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

class QtSettingsTest : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; .ci/run starts Xvfb";
    // Window places are remembered in the test's own configuration.
    setenv("XDG_CONFIG_HOME", (config().path() + "/xdg").c_str(), 1);
    PluginFixture::SetUp();
    StartPlugin();
    project_ = testsupport::MakeDemoProject(host(), config().path() + "/demo");
    project_->record().hp_Flags = PRJF_AUTOMAKE;
  }
  void TearDown() override {
    project_.reset();
    PluginFixture::TearDown();
  }

  uint16_t Run(std::optional<corvane::gui::Script> script, int32_t page,
               const std::function<void()>& whileOpen = nullptr) {
    std::string why;
    std::unique_ptr<corvane::gui::Backend> backend =
        corvane::gui::MakeQtBackend(std::move(script), stdout, stderr, why);
    EXPECT_TRUE(backend) << why;
    if (!backend) return 0;
    host().SetGuiBackend(std::move(backend));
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
  std::string script;
  for (const Page& page : pages) {
    script +=
        std::string("page ") + page.tab + "\nscreenshot \"" + kShots + "/" + page.file + "\"\n";
  }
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

// A person's clicks and keys: the "_2 Make" tab, a box ticked, Return.
TEST_F(QtSettingsTest, ClicksAndKeysReachThePlugin) {
  auto shown = [] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->isVisible() && top->findChild<QTabWidget*>()) return top;
    }
    return static_cast<QWidget*>(nullptr);
  };
  auto key = [shown](int code) {
    if (QWidget* window = shown()) {
      QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
      QApplication::sendEvent(window->focusWidget() ? window->focusWidget() : window, &press);
    }
  };
  auto user = [shown, key] {
    QWidget* window = shown();
    ASSERT_NE(window, nullptr);
    window->findChild<QTabWidget*>()->setCurrentIndex(1);
    for (QCheckBox* box : window->findChildren<QCheckBox*>()) {
      if (box->text() == "Show compiler &commands") box->click();
    }
    // Return once the window has shown "O_K" enabled; Escape as a way out.
    QTimer::singleShot(300, [key] { key(Qt::Key_Return); });
    QTimer::singleShot(5000, [key] { key(Qt::Key_Escape); });
  };
  EXPECT_EQ(Run(std::nullopt, 0, user), 1);
  EXPECT_TRUE(project_->record().hp_PluginData->pd_Flags & PDF_SHOWCOMMANDS);
}

}  // namespace
