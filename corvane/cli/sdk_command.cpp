// corvane sdk init: an SDK directory made of links to the machine's own
// headers, for the dictionary build to read.
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "corvane/cli/cli.h"

namespace corvane::cli {

namespace {

namespace fs = std::filesystem;

// Checks the command line and the header directory before touching the disk, then creates
// DIR/include and puts one symbolic link in it. RunSdk strips the subcommand and hands the rest to
// RunInit, which makes both paths absolute, calls MakeLink and prints the follow-up command with
// ShellWord's quoting. Running it again with the same paths succeeds, since an existing directory
// and a matching link are both accepted.
constexpr const char* kDefaultIncludes = "/usr/include";

// The link at link points at target, made when it is not there. False,
// with the reason printed, when something else stands there.
bool MakeLink(Context& context, const fs::path& link, const fs::path& target) {
  std::error_code error;
  // Tested before exists(), which follows links: a dangling link would look absent there and only
  // fail at creation.
  if (fs::is_symlink(link, error)) {
    // The stored path is compared, not the directory it leads to, so another route to the same
    // place counts as a different target.
    if (fs::read_symlink(link, error) == target) return true;
    std::fprintf(context.err, "corvane sdk init: %s already points at %s\n", link.c_str(),
                 fs::read_symlink(link, error).c_str());
    return false;
  }
  if (fs::exists(link, error)) {
    std::fprintf(context.err, "corvane sdk init: %s is in the way\n", link.c_str());
    return false;
  }
  fs::create_directory_symlink(target, link, error);
  if (error) {
    std::fprintf(context.err, "corvane sdk init: %s: %s\n", link.c_str(), error.message().c_str());
    return false;
  }
  return true;
}

// A path as one word for the shell, quoted when it has to be.
std::string ShellWord(const std::string& text) {
  // An empty text is not plain: it needs '' to survive as a word.
  bool plain = !text.empty();
  for (char c : text) {
    plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || std::strchr("_./-+:,@=", c));
  }
  if (plain) return text;
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the word, adds \' and reopens
  // it: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

int RunInit(Context& context, const std::vector<std::string>& args) {
  std::string dir;
  std::string includes = kDefaultIncludes;
  for (size_t i = 0; i < args.size(); ++i) {
    // A trailing --include without a value fails this test and ends in the usage error below.
    if (args[i] == "--include" && i + 1 < args.size()) {
      includes = args[++i];
    } else if (dir.empty() && !args[i].empty() && args[i][0] != '-') {
      dir = args[i];
    } else {
      std::fprintf(context.err, "corvane sdk init: unexpected argument \"%s\"\n", args[i].c_str());
      return kExitUsage;
    }
  }
  if (dir.empty()) {
    std::fprintf(context.err, "usage: corvane sdk init DIR [--include HEADERS]\n");
    return kExitUsage;
  }
  std::error_code error;
  // Made absolute because a relative link target resolves from the link's own directory, not from
  // where the command was run.
  const fs::path target = fs::absolute(includes, error);
  if (!fs::is_directory(target, error)) {
    std::fprintf(context.err, "corvane sdk init: %s is no directory\n", target.c_str());
    return kExitUsage;
  }
  const fs::path root = fs::absolute(dir, error);
  fs::create_directories(root / "include", error);
  if (error) {
    std::fprintf(context.err, "corvane sdk init: %s: %s\n", (root / "include").c_str(),
                 error.message().c_str());
    return kExitFailed;
  }
  if (!MakeLink(context, root / "include" / "include_h", target)) return kExitFailed;
  std::fprintf(context.out,
               "SDK laid out in %s: include/include_h -> %s\n"
               "Build its dictionary with\n"
               "  corvane --assign %s dict build\n"
               "or add the line \"assign SDK=%s\" to corvane.conf in the configuration "
               "directory.\n",
               root.c_str(), target.c_str(), ShellWord("SDK=" + root.string()).c_str(),
               root.c_str());
  return kExitOk;
}

}  // namespace

int RunSdk(Context& context) {
  if (context.args.empty() || context.args.front() != "init") {
    std::fprintf(context.err, "usage: corvane sdk init DIR [--include HEADERS]\n");
    return kExitUsage;
  }
  return RunInit(context, std::vector<std::string>(context.args.begin() + 1, context.args.end()));
}

}  // namespace corvane::cli
