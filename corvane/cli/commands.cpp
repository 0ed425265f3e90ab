// Every command of corvane, in the order --help lists them.
#include "corvane/cli/cli.h"

namespace corvane::cli {

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"attrs", "attrs [--json]", "Load the plug-in and print its self-description.",
       "Loads the plug-in from the host's plug-in directory, opens it and prints every\n"
       "answer of its attribute query, one line per tag with the tag's name.\n"
       "  --json   an object keyed by tag number; texts as strings, numbers as numbers\n",
       RunAttrs},
  };
  return commands;
}

}  // namespace corvane::cli
