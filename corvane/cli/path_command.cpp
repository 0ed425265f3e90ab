// corvane path: the plug-in's conversions between AmigaDOS paths and the
// Unix-style paths make and GCC use.
#include "corvane/cli/cli.h"

namespace corvane::cli {

namespace {

constexpr uint32_t kPathSize = 2048;

}  // namespace

int RunPath(Context& context) {
  const std::vector<std::string>& args = context.args;
  if (args.size() != 2 || (args[0] != "unix" && args[0] != "amiga")) {
    std::fprintf(context.err, "usage: corvane path unix|amiga PATH\n");
    return kExitUsage;
  }
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  PluginInterface* main = host->main();
  char out[kPathSize];
  const char* converted = args[0] == "unix"
                              ? main->ToUnixPath(main, args[1].c_str(), out, sizeof out)
                              : main->ToAmigaPath(main, args[1].c_str(), out, sizeof out);
  if (!converted) {
    std::fprintf(context.err, "corvane path: \"%s\" has no %s form of at most %u characters\n",
                 args[1].c_str(), args[0].c_str(), kPathSize - 1);
    return kExitFailed;
  }
  std::fprintf(context.out, "%s\n", converted);
  return kExitOk;
}

}  // namespace corvane::cli
