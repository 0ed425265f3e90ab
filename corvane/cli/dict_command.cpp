// corvane dict: the SDK dictionary, by subcommand.
#include <cstring>

#include "corvane/cli/cli.h"

namespace corvane::cli {

namespace {

struct Subcommand {
  const char* name;
  int (*run)(Context& context, const std::vector<std::string>& args);
};

// The usage line in RunDict spells these names out by hand, so a new row here needs the same name
// added there.
constexpr Subcommand kSubcommands[] = {
    {"build", RunDictBuild},          {"info", RunDictInfo},
    {"lookup", RunDictLookup},        {"find", RunDictFind},
    {"add-lextra", RunDictAddLextra}, {"edit", RunDictEdit},
};

}  // namespace

int RunDict(Context& context) {
  if (context.args.empty()) {
    std::fprintf(context.err,
                 "usage: corvane dict build|info|lookup|find|add-lextra|edit ... (see corvane dict "
                 "--help)\n");
    return kExitUsage;
  }
  const std::string& name = context.args.front();
  // The subcommand's own name is dropped: "lookup Foo --json" reaches RunDictLookup as {"Foo",
  // "--json"}, so the parsers start at index 0.
  const std::vector<std::string> args(context.args.begin() + 1, context.args.end());
  for (const Subcommand& subcommand : kSubcommands) {
    // name is a std::string, so this compares the text and not the pointers.
    if (name == subcommand.name) return subcommand.run(context, args);
  }
  std::fprintf(context.err, "corvane dict: unknown subcommand \"%s\" (see corvane dict --help)\n",
               name.c_str());
  return kExitUsage;
}

}  // namespace corvane::cli
