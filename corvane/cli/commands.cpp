// Every command of corvane, in the order --help lists them.
#include "corvane/cli/cli.h"

namespace corvane::cli {

// The one table behind both the usage listing and the dispatch in Main. To add a command, declare
// its function in cli.h and put an entry here; the parser needs no change, and the entry's
// position sets its place in the listing. Main takes the global options out wherever they stand,
// so a command cannot have an option of its own called --config, --assign, --plugin, --no-color,
// -h, --help or --version: it would not reach the command's arguments.
const std::vector<Command>& Commands() {
  // Entries are filled by position: name, usage, summary, details, function. The first four are
  // all plain strings, so swapping two of them still compiles. The help printer puts "corvane "
  // before the usage, so the usage starts with the command's name. It adds the line break after
  // the summary but none after the details, so the details end with their own. The pilcrow is
  // spelled as its two UTF-8 bytes; a hex escape takes in every hex digit after it, so text
  // beginning with 0-9 or a-f right behind one needs a separate string literal.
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
       "The linux profile's builder, make -j N -O -f, runs a job per core and keeps\n"
       "each job's output together. A builder that fails counts as an error even\n"
       "when it said nothing the classifier knows. When the Makefile is due and cannot\n"
       "be written (a name make cannot write, two sources making one object, a\n"
       "Makefile of someone else's kept in its place) nothing is built; nor when the\n"
       "Makefile is not due but was written for another project (exit 2).\n"
       "Ctrl-C stops the builder. One build of a project runs at a time: while one\n"
       "runs, another corvane build of it is refused. Exit status: 0 no errors,\n"
       "1 errors or aborted, 2 the build could not start (also when refused).\n",
       RunBuild},
      {"attrs", "attrs [PROJECT.qpx] [--json]", "Load the plug-in and print its self-description.",
       "Loads the plug-in from the host's plug-in directory, opens it and prints every\n"
       "answer of its attribute query, one line per tag with the tag's name. With a\n"
       "project, that project is the one in front and its settings are passed, so the\n"
       "bookmark marker, the fold labels and whether compiling, running and debugging\n"
       "are possible answer for it.\n"
       "  --json   an object keyed by tag number; texts as strings, numbers as numbers\n",
       RunAttrs},
      {"new",
       "new PROJECT.qpx --dir DIR [--name NAME] [--profile linux|amigaos] [--force] [FILES...]",
       "Make a project from a directory of C/C++ sources.",
       "Sorts the files into the project tree by the plug-in's patterns and makes the\n"
       "default target. FILES are named from DIR and must exist; without FILES, the\n"
       "header and source files found below DIR. A name make cannot write (a newline,\n"
       "a tab, ';', '=', '|', '%' or a backslash in it) or a ':' in a file name (an\n"
       "AmigaDOS path cannot hold one) is refused. When DIR has a Makefile of its own\n"
       "or one made for another project, the project's is named Makefile.corvane (or\n"
       "Makefile.corvane2, ...) and the other is left alone.\n"
       "  --name NAME        the project's name (default: the directory's name)\n"
       "  --profile linux    the machine's gcc (-Wall -O2 -g) and make, one job per core\n"
       "                     with each job's output kept together (default)\n"
       "  --profile amigaos  the plug-in's AmigaOS tools, for an SDK behind the SDK: assign\n"
       "  --force            replace an existing PROJECT.qpx\n",
       RunNew},
      {"import", "import FILE [-o PROJECT.qpx] [--profile linux|amigaos] [--answer N]... [--force]",
       "Make a project from a StormC project file (NAME.\xC2\xB6).",
       "The plug-in's import entries say which files they take: the StormC entry takes\n"
       "names ending in \".\xC2\xB6\" (the pilcrow, written in UTF-8 or as the Latin-1 byte\n"
       "0xB6). The project is made as \"new\" makes one for the profile; the sources and\n"
       "headers the StormC file lists are added, named from its directory, and the\n"
       "sources go into the default target. A listed file that is missing, a directory,\n"
       "listed twice or named so that make cannot name it is skipped with a line on the\n"
       "error stream. The project's directory is the StormC file's. The SDK dictionary\n"
       "is loaded; when it is missing or old, the plug-in asks whether to build it (a\n"
       "build asks for its options as \"dict build\" does; without a terminal, those it\n"
       "offers are taken). The import stands whatever the answer.\n"
       "  -o PROJECT.qpx     where to save (default: beside FILE, named as the import\n"
       "                     names the project: Demo.\xC2\xB6 gives Demo.qpx)\n"
       "  --profile linux    the machine's gcc and make (default); amigaos the plug-in's\n"
       "                     AmigaOS tools\n"
       "  --answer N         answer the next question with button N (1 = leftmost,\n"
       "                     0 = rightmost); repeatable\n"
       "  --force            replace an existing project file\n"
       "Exit status: 0 imported, 1 not a StormC project or nothing in it to import,\n"
       "2 bad usage, no such file, a name no import takes, or the project file exists.\n",
       RunImport},
      {"add", "add PROJECT.qpx FILE... [--target NAME]", "Add files to a project.",
       "FILES are named from the project's directory and must exist. Sources join the\n"
       "target NAME as objects and linker objects as libraries; without --target they\n"
       "join the only target, or none when there are several. Names are checked as\n"
       "\"new\" checks them; if one is bad, nothing changes (exit 2).\n",
       RunAdd},
      {"remove", "remove PROJECT.qpx FILE...", "Remove files from a project and its targets.",
       "FILE is a path as \"show\" prints it, or its ending (\"main.c\", \"src/main.c\").\n"
       "The files stay on disk.\n",
       RunRemove},
      {"target",
       "target add PROJECT.qpx NAME [--linker CMD] [--switches TEXT] [--manual] [FILE...] | "
       "target remove PROJECT.qpx NAME",
       "Add a build target to a project, or remove one.",
       "add     a target named NAME, built by \"all\" unless --manual, linked like the\n"
       "        project's first target unless --linker and --switches say otherwise,\n"
       "        with the project's FILEs (as \"remove\" names them) as its objects and\n"
       "        libraries. A NAME beginning with '$' is made of Makefile variables,\n"
       "        such as $(OUT)/prog\n"
       "remove  the target NAME; its files stay in the project\n"
       "The linker command and its switches are command-line text and reach the shell\n"
       "as written.\n",
       RunTarget},
      {"show", "show PROJECT.qpx [--json]", "Print a project's settings, files and targets.",
       "  --json   the same as one JSON object\n", RunShow},
      {"set", "set PROJECT.qpx KEY=VALUE...", "Change a project's settings.",
       "Every change is checked first; if one is bad, nothing is changed (exit 2).\n"
       "No value may hold a control character.\n"
       "Project:  name, compiler, switches, builder, makefile, debugger, logfile,\n"
       "          headerdir, buildoptions, vcsplugin (texts);\n"
       "          stacksize (65536-1048576), dependdepth (0-10), tabwidth (1-32),\n"
       "          debugformat (stabs|dwarf2|gdb), rebootmode (none|soft|hard),\n"
       "          includepaths=DIR,DIR... (replaces the list; empty clears it),\n"
       "          includes=FILE,FILE... (files the Makefile includes; replaces the list),\n"
       "          compilertype (gcc|vbcc|custom)\n"
       "Flags:    PRJF_NAME=on|off, PDF_NAME=on|off (see corvane show)\n"
       "Files:    file[PATH].cflags=SWITCHES, file[PATH].nomake=on|off,\n"
       "          file[PATH].HFF_NAME=on|off (PATH as shown, or its ending)\n"
       "Targets:  target[NAME].name|linker|switches=TEXT, target[NAME].flags=NUMBER,\n"
       "          target[NAME].BTF_NAME=on|off\n"
       "Variables: variable.NAME=CONTENT adds or changes a Makefile variable,\n"
       "          variable.NAME.enabled=on|off, variable.NAME.remove=yes\n"
       "Compiler, switches, cflags, linker switches, builder and variable contents are\n"
       "command-line and make text: they reach make and the shell as written. File,\n"
       "directory and target names are written so that they stay one literal word.\n"
       "Changes that touch the Makefile mark it out of date (PRJF_MAKESTALE).\n",
       RunSet},
      {"makefile", "makefile PROJECT.qpx [--answer N]...", "Write a project's Makefile.",
       "The plug-in writes the Makefile named in the project, in the project's\n"
       "directory, showing the lines it adds to the build output as they arrive\n"
       "(errors in red on a terminal). The old Makefile stays until the new one is\n"
       "complete; on success the project is saved, no longer marked out of date.\n"
       "A file of that name that the plug-in did not write is replaced only when the\n"
       "question about it is answered \"Replace\" (--answer 1); by default it is kept.\n"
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
      {"rule",
       "rule list PROJECT.qpx | rule run PROJECT.qpx NAME | rule add PROJECT.qpx NAME "
       "[--when before|after|manual] [--phony] [--depends FILE]... [--command LINE]... | "
       "rule remove PROJECT.qpx NAME",
       "List, add, remove or run a project's custom Makefile rules.",
       "list    each custom rule with when it runs, its dependencies and commands\n"
       "run     runs the commands of rule NAME as an AmigaDOS script in the project's\n"
       "        directory: each command is echoed, a command that ends with a warning or\n"
       "        worse is explained (\"why\"), and the script goes on up to return code 20\n"
       "add     a rule making NAME (a file, or with --phony a name only) from the\n"
       "        dependencies, run before or after the targets or only on request\n"
       "        (default); the commands are shell lines, written as they are\n"
       "remove  the rule NAME\n",
       RunRule},
      {"settings", "settings PROJECT.qpx [--page PAGE] [--reduced] [--script FILE|-] [--visible]",
       "Open the project settings window.",
       "Shows the plug-in's settings window for the project: in the desktop GUI when\n"
       "there is a display, or headless with --script. The project file and the\n"
       "plug-in's defaults file are written when the window saves; what the window\n"
       "writes at once (fold options, include paths, ...) is kept even when it does not.\n"
       "  --page PAGE     general (the default), make, compiler, targets, environment\n"
       "                  or help\n"
       "  --reduced       only the environment and help pages\n"
       "  --script FILE   follow a script instead of a person (- for standard input):\n"
       "                  press, tick, type, choose, select, key, menu, close, show,\n"
       "                  answer, file; see docs/gui-scripts.md\n"
       "  --visible       with --script: drive the desktop GUI itself (needs a display;\n"
       "                  \"screenshot FILE.png\" steps take pictures)\n"
       "Exit status: 0 the window closed, 1 the project could not be saved, 2 bad\n"
       "usage, no display, or a script step that could not be followed.\n",
       RunSettings},
      {"menu",
       "menu editor FILE --line L [--column C] [--project P.qpx] [--do N] | "
       "menu file P.qpx FILE [--do N] | menu build [P.qpx] [--removed]",
       "Show or carry out the plug-in's items in the editor, project-tree and build menus.",
       "editor  the items of the editor's context menu with the cursor at line L,\n"
       "        column C (both from 1) of FILE: number, label and image; a word under\n"
       "        the cursor that begins a structure's name offers the jump to it\n"
       "file    the items of FILE's node in the project tree; then the node's label\n"
       "        (its state images as [name]) and its hint lines\n"
       "build   the host's menu strip once the plug-in has set up its Make submenu\n"
       "        (and, with --removed, after it took it out again)\n"
       "  --do N       carry item N out: changed documents are written back in one\n"
       "               step each, new ones (prototype headers) written, jumps shown as\n"
       "               \"opened FILE:LINE\"; the project is saved after a file item\n"
       "  --answer N   answer the next question with button N (1 = leftmost,\n"
       "               0 = rightmost); repeatable. Without answers questions are asked\n"
       "               on a terminal, else answered 0\n"
       "  --text TEXT  answer the next text requester (bookmark name, compiler\n"
       "               switches) with TEXT; an empty TEXT clears\n"
       "  --construct NAME  with --do 100: the construct of that name (default the\n"
       "               first)\n"
       "  --print      print changed documents instead of writing them\n"
       "  --json       the items as a JSON array\n"
       "A file that is not in the project is opened with the plug-in's default\n"
       "settings. Exit status: 0 done, 1 the item changed nothing (a cancelled\n"
       "requester, an include file not found), 2 bad usage or an item not offered.\n",
       RunMenu},
      {"tool", "tool guards|protos|preprocess|autodoc|include FILE [--line L] [--project P.qpx]",
       "Run one of the editor's code tools on a file.",
       "guards      wrap FILE in include guards named after it (my_file.h: MY_FILE_H)\n"
       "protos      write FILE's prototype header NAME_protos.h beside it, every\n"
       "            function but the static ones; an existing header is replaced only\n"
       "            after \"Save anyway?\" is answered _Yes (--answer 0), _No asks\n"
       "            for another name\n"
       "preprocess  run the project's compiler with -E over FILE into NAME.i\n"
       "autodoc     insert an autodoc page at line L for the function after it\n"
       "include     where the #include on line L leads\n"
       "Files are replaced in one step each, keeping their mode; --print shows the\n"
       "result instead. --answer N and --text TEXT as for \"menu\". Exit status 1\n"
       "when the tool changed or found nothing.\n",
       RunTool},
      {"targets", "targets PROJECT.qpx [--target NAME | --new] [--script FILE|-] [--visible]",
       "Open the target editor.",
       "Shows the target editor the settings window opens, on the target NAME, on a\n"
       "new target (--new), or else on the first target (a new one when the project\n"
       "has none): its name, linker, switches, options, and the objects and\n"
       "libraries it is linked from. The project file is saved when the editor is\n"
       "confirmed (a new target is then added).\n"
       "  --script FILE   follow a script instead of a person (- for standard input);\n"
       "                  see docs/gui-scripts.md\n"
       "  --visible       with --script: drive the desktop GUI itself\n"
       "Exit status: 0 the window closed, 1 the project could not be saved, 2 bad\n"
       "usage, no display, or a script step that could not be followed.\n",
       RunTargets},
      {"rules", "rules PROJECT.qpx [--script FILE|-] [--visible]", "Open the custom rules editor.",
       "Shows the custom Makefile rules window the settings window opens: new rules,\n"
       "their dependencies, commands and when they run, their order, and \"_Run\".\n"
       "The window works on a copy; \"O_K\" takes it and the project file is saved.\n"
       "Options and exit status as for \"targets\".\n",
       RunRules},
      {"includes", "includes PROJECT.qpx [--script FILE|-] [--visible]",
       "Open the custom includes editor.",
       "Shows the window of the files the Makefile includes, as the settings window\n"
       "opens it. Options and exit status as for \"targets\".\n",
       RunIncludes},
      {"variables", "variables PROJECT.qpx [--script FILE|-] [--visible]",
       "Open the custom variables editor.",
       "Shows the window of the variables the Makefile defines (a disabled one is\n"
       "written commented out), as the settings window opens it. Options and exit\n"
       "status as for \"targets\".\n",
       RunVariables},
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
       "pen) and its type, then the line in its pen's colour, and the place under the\n"
       "first line of a message (line 0: the file, no line in it). The source lines\n"
       "gcc echoes under a message show its pen and share its place, but only the\n"
       "message counts: the last line gives the warnings and errors a build counts. A\n"
       "line longer than 2047 characters comes in pieces, as the build reads it.\n"
       "  --json   one object per line: text, pen (normal, warning, error or other),\n"
       "           pen_number, type, file, line and column when the line was located,\n"
       "           help when an entry matched, and counted (warning or error) when the\n"
       "           line counts as one\n",
       RunClassify},
      {"quicklink",
       "quicklink FILE... | DIR [--recursive] [--project PROJECT.qpx] [--cursor-line N] "
       "[--fold|--unfold CATEGORY] [--json]",
       "Show source files' Quick-Link lists as the panel shows them.",
       "Loads each FILE as a document (of the project, when given, so that its settings\n"
       "and fold state apply; otherwise with the plug-in's default settings), scans it\n"
       "and prints the Quick-Link panel: the headings, the entries under them with\n"
       "their hints, folded headings and hidden entries marked. A DIR stands for its C\n"
       "and C++ sources and headers (by the plug-in's file patterns), in name order.\n"
       "Many files are scanned in one run: each file's panel follows a line naming it,\n"
       "and a terminal shows the progress on stderr. A file that cannot be read is\n"
       "reported and the others are scanned; the status is then 1.\n"
       "  --recursive, -R   take the subdirectories of each DIR too\n"
       "  --cursor-line N   the editor's cursor line: the function containing it is\n"
       "                    marked current and highlighted (\">\")\n"
       "  --fold CATEGORY   fold a category (its heading, case ignored, or its number)\n"
       "  --unfold CATEGORY open it again; with a project the fold state is saved (one\n"
       "                    file only)\n"
       "  --json            one file: an array of one object per node: generation,\n"
       "                    category (headings), kind, name, text, qualifier, start,\n"
       "                    end, flags, hint and members. Many files: JSON Lines, one\n"
       "                    object per file, {\"file\": PATH, \"nodes\": [...]}, or\n"
       "                    {\"file\": PATH, \"error\": TEXT} for a file not read\n",
       RunQuickLink},
      {"complete",
       "complete FILE (--offset N | --line L --column C) [--project PROJECT.qpx] "
       "[--case-sensitive] [--json] [--choose K [--shift] [--write]] | "
       "complete --interactive FILE [--project PROJECT.qpx] [--case-sensitive]",
       "Show the help-as-you-type list at a place in a file, and choose from it.",
       "Loads the project's headers and sources (scanned for their functions, structures,\n"
       "defines, ...) and the dictionary, puts the cursor at the place and prints the\n"
       "list as the host shows it: numbered nodes, headings, entries with the name (and\n"
       "a marked argument) standing out, member lines (\"(hidden)\" until their entry\n"
       "shows them) and the help button. Without a project the file is read on its own\n"
       "with function prototypes and the library interface shown.\n"
       "  --offset N        the cursor at byte N (from 0)\n"
       "  --line L --column C  the cursor at line L, column C (both from 1; a tab\n"
       "                    widens the column as the editor does)\n"
       "  --case-sensitive  names must match in case too\n"
       "  --json            the result and every node: generation, flags, kind, name,\n"
       "                    text, file, line, score and the label's parts\n"
       "  --choose K        choose node K: prints the document's text after the\n"
       "                    insertion, the document and line shown, or the help shown\n"
       "  --shift           choose with Shift held: show the definition or the help\n"
       "  --write           save the changed document (in one step, keeping its mode)\n"
       "  --interactive     edit FILE in the terminal with the list under the cursor\n"
       "                    line: arrows and Return pick an entry, Alt+Return (or\n"
       "                    Shift+Return where the terminal tells it) jumps, Esc closes\n"
       "                    the list, Ctrl-S saves, Ctrl-Q quits\n"
       "Exit status: 0 done (also when the cursor is in a literal and no list is\n"
       "made), 1 a chosen node did nothing or the file could not be read or written,\n"
       "2 bad usage.\n",
       RunComplete},
      {"dict", "dict build|info|lookup|find|add-lextra|edit ...",
       "Build, inspect and search the SDK dictionary.",
       "build [--functions|--syntax] [--structures] [--defines] [--enumerations]\n"
       "      [--defaults] [--script FILE|-] [--visible] [--answer N]...\n"
       "    Builds the dictionary from the SDK behind the SDK: assign: the headers of\n"
       "    SDK:include/include_h (and the MUI, newlib and clib2 include directories),\n"
       "    the interface descriptions of SDK:Include/Interfaces and SDK:MUI/xml, and\n"
       "    the autodocs. The flags tick the options window's boxes (the others are\n"
       "    unticked) and skip it: --functions (or --syntax) adds the OS functions to\n"
       "    the syntax file syntax/c.xml, the other three take in the system's\n"
       "    structures, defines and enumerations. --defaults takes the options the\n"
       "    last build used. Without either, the options window asks: with --script\n"
       "    the script drives it (and the issue window), on the desktop when the\n"
       "    command runs on a terminal with a display (or --visible), else the\n"
       "    options are asked on the terminal; without a terminal the last build's\n"
       "    options are taken. A progress bar runs on the error stream; Ctrl-C is\n"
       "    its Cancel button and leaves the old dictionary and syntax file as they\n"
       "    were. The issues met are shown at the end, in a window the user sorts\n"
       "    by issue, file or line (printed when there is no window). Saved as\n"
       "    Dictionaries/Vendral.lex in the configuration.\n"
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
       "    Adds a Lextra's entries to the dictionary and records it; Ctrl-C cancels.\n"
       "edit [NAME] [--script FILE|-] [--visible]\n"
       "    The dictionary editor on the entry NAME (a function or structure of that\n"
       "    name first), or on a new entry whose kind it asks. \"_Save\" saves the\n"
       "    dictionary file; \"_Cancel\" leaves it untouched. The desktop GUI with a\n"
       "    display, the script's steps with --script (docs/gui-scripts.md).\n"
       "    Exit status 1 without a dictionary or such an entry.\n",
       RunDict},
      {"sdk", "sdk init DIR [--include HEADERS]",
       "Lay out an SDK directory over this machine's headers.",
       "Makes DIR/include/include_h a link to HEADERS (default /usr/include), so that\n"
       "\"corvane --assign SDK=DIR dict build\" builds a dictionary of the machine's\n"
       "own defines, structures and enumerations for completion in Linux C projects.\n",
       RunSdk},
  };
  // The table is built on the first call and lives until the program ends, so callers may keep
  // this reference, or one to an entry, without copying. It is const, which means that a command
  // cannot be added or changed at run time.
  return commands;
}

}  // namespace corvane::cli
