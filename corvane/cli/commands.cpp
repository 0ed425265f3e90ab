// Every command of corvane, in the order --help lists them.
#include "corvane/cli/cli.h"

namespace corvane::cli {

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"build", "build PROJECT.qpx [--all] [--clean] [--options [TEXT]] [--answer N]... [--json]",
       "Build a project: the Makefile when it is due, then the builder.",
       "Shows the build output as it arrives: every row in its pen, the file, line and\n"
       "column a message points at, the help for known errors, then the summary.\n"
       "  --all           rebuild everything\n"
       "  --clean         run the clean rule\n"
       "  --options TEXT  append TEXT to the builder's command line; --options alone\n"
       "                  opens the build-options prompt\n"
       "  --answer N      answer the next question with button N (1 = leftmost,\n"
       "                  0 = rightmost); repeatable, in the order asked. Without\n"
       "                  answers, questions are asked on a terminal, else answered 0\n"
       "  --json          one JSON object per output row\n"
       "Ctrl-C stops the builder. Exit status: 0 no errors, 1 errors or aborted,\n"
       "2 the build could not start.\n",
       RunBuild},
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
      {"makefile", "makefile PROJECT.qpx", "Write a project's Makefile.",
       "The plug-in writes the Makefile named in the project, in the project's\n"
       "directory, showing the lines it adds to the build output as they arrive\n"
       "(errors in red on a terminal). The old Makefile stays until the new one is\n"
       "complete; on success the project is saved, no longer marked out of date.\n"
       "Exit status 1 when the Makefile could not be written.\n",
       RunMakefile},
      {"options", "options PROJECT.qpx [--choose RULE | --text OPTIONS]",
       "Set the options for the project's next build with options.",
       "Shows the build-options prompt: the rules of the project's Makefile are offered\n"
       "as choices and the options text can be edited. On a terminal it asks; otherwise\n"
       "it is answered with\n"
       "  --choose RULE    take a rule of the Makefile as the options\n"
       "  --text OPTIONS   take this text as the options\n"
       "The result is saved with the project. Exit status 1 when the prompt was\n"
       "cancelled or RULE is not among the Makefile's rules.\n",
       RunOptions},
      {"rule", "rule list PROJECT.qpx | rule run PROJECT.qpx NAME",
       "List a project's custom rules, or run one.",
       "list  each custom rule with when it runs, its dependencies and commands\n"
       "run   runs the commands of rule NAME as an AmigaDOS script in the project's\n"
       "      directory: each command is echoed, a command that ends with a warning or\n"
       "      worse is explained (\"why\"), and the script goes on up to return code 20\n",
       RunRule},
      {"path", "path unix|amiga PATH", "Convert a path between AmigaDOS and make's form.",
       "Prints the plug-in's conversion of PATH: \"unix\" gives the form make and GCC use\n"
       "(Work:src/x.c -> /Work/src/x.c, / -> ../), \"amiga\" the AmigaDOS form of a path\n"
       "from their output (/Work/x.c -> Work:x.c, ../ -> /). Exit status 1 when the path\n"
       "has no such form of at most 2047 characters.\n",
       RunPath},
      {"classify", "classify [--project PROJECT.qpx | --compiler gcc|vbcc] [--json] [LOGFILE]",
       "Show a build log as the build output window shows it.",
       "Reads LOGFILE (standard input without one or with -) and runs every line\n"
       "through the plug-in in order, as a build does: its pen, its message type, the\n"
       "file, line and column it points at, and the error help attached to it. The\n"
       "compiler kind comes from the project, or from --compiler (default gcc, with\n"
       "help switched on). Each line is shown as a mark (E error, W warning, ? another\n"
       "pen) and its type, then the line in its pen's colour. A line longer than 2047\n"
       "characters comes in pieces, as the build reads it.\n"
       "  --json   one object per line: text, pen (normal, warning, error or other),\n"
       "           pen_number, type, and file, line and column when the line was located\n"
       "           and help when an entry matched\n",
       RunClassify},
      {"quicklink",
       "quicklink FILE [--project PROJECT.qpx] [--cursor-line N] [--fold|--unfold CATEGORY] "
       "[--json]",
       "Show a source file's Quick-Link list as the panel shows it.",
       "Loads FILE as a document (of the project, when given, so that its settings and\n"
       "fold state apply; otherwise with the plug-in's default settings), scans it and\n"
       "prints the Quick-Link panel: the headings, the entries under them with their\n"
       "hints, folded headings and hidden entries marked.\n"
       "  --cursor-line N   the editor's cursor line: the function containing it is\n"
       "                    marked current and highlighted (\">\")\n"
       "  --fold CATEGORY   fold a category (its heading, case ignored, or its number)\n"
       "  --unfold CATEGORY open it again; with a project the fold state is saved\n"
       "  --json            one object per node: generation, category (headings), kind,\n"
       "                    name, text, qualifier, start, end, flags, hint and members\n",
       RunQuickLink},
      {"dict", "dict build|info|lookup|find|add-lextra ...",
       "Build, inspect and search the SDK dictionary.",
       "build [--functions|--syntax] [--structures] [--defines] [--enumerations]\n"
       "      [--defaults] [--answer N]...\n"
       "    Builds the dictionary from the SDK behind the SDK: assign: the headers of\n"
       "    SDK:include/include_h (and the MUI, newlib and clib2 include directories),\n"
       "    the interface descriptions of SDK:Include/Interfaces and SDK:MUI/xml, and\n"
       "    the autodocs. The flags tick the options window's boxes (the others are\n"
       "    unticked) and skip it: --functions (or --syntax) adds the OS functions to\n"
       "    the syntax file syntax/c.xml, the other three take in the system's\n"
       "    structures, defines and enumerations. --defaults takes the options the\n"
       "    last build used. Without either the window asks on a terminal. A progress\n"
       "    bar runs on the error stream; Ctrl-C is its Cancel button and leaves the\n"
       "    old dictionary and syntax file as they were. The issues met are printed\n"
       "    at the end. Saved as Dictionaries/Vendral.lex in the configuration.\n"
       "    Exit status 1 when cancelled or nothing was built, 2 without an SDK.\n"
       "info [--json]\n"
       "    Entries by kind, build options, version, Lextras, file size, load time.\n"
       "lookup NAME [--prefix] [--ignore-case] [--interface IFACE] [--json]\n"
       "    The entries of that name (or beginning with it), with every field and\n"
       "    member; --interface keeps those of one interface global (IDOS).\n"
       "find NAME [--project PROJECT.qpx] [--json]\n"
       "    What the editor's tools find for a word: the project's structures, defines\n"
       "    and enumerations, then the dictionary's structures, interfaces and\n"
       "    functions, then an include file of that name; and the interface global.\n"
       "add-lextra FILE.lextra\n"
       "    Adds a Lextra's entries to the dictionary and records it; Ctrl-C cancels.\n",
       RunDict},
      {"sdk", "sdk init DIR [--include HEADERS]",
       "Lay out an SDK directory over this machine's headers.",
       "Makes DIR/include/include_h a link to HEADERS (default /usr/include), so that\n"
       "\"corvane --assign SDK=DIR dict build\" builds a dictionary of the machine's\n"
       "own defines, structures and enumerations for completion in Linux C projects.\n",
       RunSdk},
  };
  return commands;
}

}  // namespace corvane::cli
