// Every command of corvane, in the order --help lists them.
#include "corvane/cli/cli.h"

namespace corvane::cli {

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"attrs", "attrs [PROJECT.qpx] [--json]", "Load the plug-in and print its self-description.",
       "Loads the plug-in from the host's plug-in directory, opens it and prints every\n"
       "answer of its attribute query, one line per tag with the tag's name. With a\n"
       "project, that project is the one in front and its settings are passed, so the\n"
       "bookmark marker, the fold labels and whether compiling, running and debugging\n"
       "are possible answer for it.\n"
       "  --json   an object keyed by tag number; texts as strings, numbers as numbers\n",
       RunAttrs},
      {"new", "new PROJECT.qpx --dir DIR [--name NAME] [--profile linux|amigaos] [FILES...]",
       "Make a project from a directory of C/C++ sources.",
       "Sorts the files into the project tree by the plug-in's patterns and makes the\n"
       "default target. Without FILES, the header and source files found below DIR.\n"
       "  --name NAME        the project's name (default: the directory's name)\n"
       "  --profile linux    the machine's gcc and make (default)\n"
       "  --profile amigaos  the plug-in's AmigaOS tools, for an SDK behind the SDK: assign\n",
       RunNew},
      {"show", "show PROJECT.qpx [--json]", "Print a project's settings, files and targets.",
       "  --json   the same as one JSON object\n", RunShow},
      {"set", "set PROJECT.qpx KEY=VALUE...", "Change a project's settings.",
       "Every change is checked first; if one is bad, nothing is changed (exit 2).\n"
       "Project:  name, compiler, switches, builder, makefile, debugger, logfile,\n"
       "          headerdir, buildoptions, vcsplugin (texts);\n"
       "          stacksize (65536-1048576), dependdepth (0-10), tabwidth (1-32),\n"
       "          debugformat (stabs|dwarf2|gdb), rebootmode (none|soft|hard),\n"
       "          includepaths=DIR,DIR... (replaces the list; empty clears it),\n"
       "          compilertype (gcc|vbcc|custom)\n"
       "Flags:    PRJF_NAME=on|off, PDF_NAME=on|off (see corvane show)\n"
       "Files:    file[PATH].cflags=SWITCHES, file[PATH].nomake=on|off,\n"
       "          file[PATH].HFF_NAME=on|off (PATH as shown, or its ending)\n"
       "Targets:  target[NAME].name|linker|switches=TEXT, target[NAME].flags=NUMBER,\n"
       "          target[NAME].BTF_NAME=on|off\n"
       "Changes that touch the Makefile mark it out of date (PRJF_MAKESTALE).\n",
       RunSet},
  };
  return commands;
}

}  // namespace corvane::cli
