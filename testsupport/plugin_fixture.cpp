/*
 * Gives each test a host of its own on a temporary configuration directory. SetUp builds the host
 * through MakeHost but does not start the plug-in, so a test can still change files or the host
 * before it calls StartPlugin. TearDown destroys the host while the directory, a member of the
 * fixture, still exists.
 */
#include "testsupport/plugin_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "corvane/host/config.h"

namespace testsupport {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "vendral-test-XXXXXX").string();
  // mkdtemp replaces the six X characters in the buffer itself, so it needs writable data. On
  // failure path_ stays empty, and the destructor then removes nothing.
  path_ = mkdtemp(pattern.data()) ? pattern : "";
}

TempDir::~TempDir() {
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& relative, const std::string& content) const {
  fs::path file = fs::path(path_) / relative;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  return file.string();
}

bool HaveProgram(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

PluginLibrary* InitForTest(ExecServices* exec, void* segList) {
  return vendral::InitLibrary(exec, segList);
}

void PluginFixture::SetUp() {
  MakeHost();
}

void PluginFixture::TearDown() {
  host_.reset();
}

void PluginFixture::MakeHost() {
  // Called again, this destroys the old host before the new one is built.
  host_.reset();
  std::vector<std::string> errors;
  corvane::HostConfig config = corvane::LoadConfig(config_.path(), VENDRAL_PROGDIR, {}, errors);
  config.assigns["PROGDIR"] = config_.path() + "/progdir";
  config.assigns["T"] = config_.path() + "/t";
  config.assigns["tbimages"] = config_.path() + "/progdir/images/tbimages";
  config.assigns["LOCALE"] = config_.path() + "/progdir/locale";
  host_ = std::make_unique<corvane::Host>(std::move(config));
  host_->host().requesters().SetQuiet(true);
}

void PluginFixture::StartPlugin() {
  std::string error;
  ASSERT_TRUE(host_->StartPlugin(InitForTest, error)) << error;
}

}  // namespace testsupport
