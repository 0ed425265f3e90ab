// corvane new, build and clean on projects a user really has, with the
// machine's make and gcc: hostile and blank names, a project copied to
// another place, a Makefile of the directory's own, parallel builds with
// rules run before and after the targets, and a builder that fails.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "corvane/paths/host_path.h"
#include "testsupport/plugin_fixture.h"

namespace {

namespace fs = std::filesystem;

// Drives the corvane program as a child process on projects laid out in a temporary directory,
// then judges it by exit status, printed text and the files left behind. A test writes its
// sources, runs a chain of commands such as new, set and build through Corvane, and runs the
// linked program through Output, whose printed number or word proves which sources went in.
// Commands in one test build on each other's files, so their order matters, and a failed setup
// step ends the test with ASSERT. The fixture's directory is also the working directory of each
// corvane command and holds its configuration and captured output.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Makes one sh word of any text. Inside single quotes only the quote itself is special, so each
// one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'. Dollar
// signs, backticks and newlines pass through untouched.
std::string Quote(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// What one corvane run left. A status of -1 means the command did not end by a normal exit, so it
// matches none of the codes the tests expect.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

class BuildNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so a machine without the tools reports
    // skipped tests instead of failures.
    if (!testsupport::HaveProgram("make") || !testsupport::HaveProgram("gcc"))
      GTEST_SKIP() << "make and gcc are needed";
  }

  // corvane with its own configuration, no colours, in the temporary
  // directory; every argument one word.
  Outcome Corvane(const std::vector<std::string>& args) {
    // The cd decides where a relative path lands if text from a name is ever run as a command by
    // corvane itself. That is why a test looks for PWNED here as well as in the project.
    std::string command = "cd " + Quote(tmp_.path()) +
                          " && NO_COLOR=1 CORVANE_CONFIG=" + Quote(tmp_.path() + "/.config") + " " +
                          Quote(VENDRAL_PROGDIR "/corvane");
    for (const std::string& arg : args) command += " " + Quote(arg);
    // popen hands back standard output alone. Sending the errors to a file keeps the two apart for
    // the checks and leaves a single pipe to drain.
    command += " 2>" + Quote(tmp_.path() + "/.stderr");
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
    // pclose waits for the shell to end, so .stderr is complete when it is read below. The pipe
    // has been read to its end first, or a child with much to say could block on it.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = testsupport::ReadFile(tmp_.path() + "/.stderr");
    return run;
  }

  // Runs a built program and returns both of its streams together. The log is truncated before
  // each run, so a program that cannot start cannot pass on the text of an earlier one. The exit
  // status is not looked at.
  std::string Output(const fs::path& program) {
    const fs::path log = fs::path(tmp_.path()) / ".run";
    std::system((Quote(program.string()) + " >" + Quote(log.string()) + " 2>&1").c_str());
    return testsupport::ReadFile(log);
  }

  // A project of main.c and a second source that defines what main calls.
  fs::path Sources(const fs::path& dir, const std::string& second, const char* said = "7") {
    WriteFile(dir / "main.c",
              "#include <stdio.h>\nint value(void);\n"
              "int main(void) { printf(\"%d\\n\", value()); return 0; }\n");
    // The text of said goes into the source as the returned expression, so the number the program
    // prints tells which copy of this source was compiled.
    WriteFile(dir / second, std::string("int value(void) { return ") + said + "; }\n");
    return dir;
  }

  // The framework constructs a new fixture for each test, so configuration and projects are not
  // carried from one test to the next.
  testsupport::TempDir tmp_;
};

TEST_F(BuildNamesTest, ABlankInTheDirectoryAndInASourceName) {
  const fs::path root = fs::path(tmp_.path()) / "w";
  const fs::path dir = Sources(root / "sp dir" / "proj", "my file.c");
  // Each a prefix or a piece of a path the Makefile names.
  const fs::path canaries[] = {root / "sp", dir / "my", dir / "file.o"};
  // Split at its blank, "my file.o" becomes my and file.o, so a clean that lost the quoting would
  // delete both of these. The file sp is what the directory's path comes to when cut at its first
  // blank.
  for (const fs::path& canary : canaries) WriteFile(canary, "x\n");
  const std::string project = (dir / "proj.qpx").string();

  Outcome made = Corvane({"new", project, "--dir", dir.string()});
  ASSERT_EQ(made.status, 0) << made.err;
  // The files expected after each step, which starts from what the step before left. A clean
  // removes the objects and keeps the program, realclean removes both, and the last plain build
  // therefore starts from sources alone.
  const struct {
    std::vector<std::string> options;
    bool objects, program;
  } steps[] = {
      {{}, true, true},        {{"--clean"}, false, true},
      {{"--all"}, true, true}, {{"--options", "realclean"}, false, false},
      {{}, true, true},
  };
  for (const auto& step : steps) {
    std::vector<std::string> args = {"build", project};
    args.insert(args.end(), step.options.begin(), step.options.end());
    Outcome build = Corvane(args);
    const std::string what = "build " + (step.options.empty() ? "" : step.options[0]);
    ASSERT_EQ(build.status, 0) << what << "\n" << build.out << build.err;
    EXPECT_EQ(fs::exists(dir / "main.o"), step.objects) << what;
    EXPECT_EQ(fs::exists(dir / "my file.o"), step.objects) << what;
    EXPECT_EQ(fs::exists(dir / "proj"), step.program) << what;
    if (step.program) {
      EXPECT_EQ(Output(dir / "proj"), "7\n") << what;
    }
    // Checked after each step rather than once at the end, so a failure names the command that
    // touched the file.
    for (const fs::path& canary : canaries) {
      EXPECT_EQ(testsupport::ReadFile(canary), "x\n") << canary << " after " << what;
    }
    EXPECT_TRUE(fs::exists(dir / "main.c") && fs::exists(dir / "my file.c")) << what;
  }
}

// Names from every character class that means something to make or sh:
// none runs anything and no file but the project's objects changes; what
// make cannot name is refused by "new" with one line naming it.
TEST_F(BuildNamesTest, HostileSourceNames) {
  // The expected outcome of "new" for each name. An accepted name must also survive a build, a run
  // and a clean.
  const struct {
    const char* source;
    bool refused;
  } cases[] = {
      {"l$(shell touch PWNED).c", false},
      {"b`date>PWNED`.c", false},
      {"x>notes.c", false},
      {"h#a.c", false},
      {"p(q).c", false},
      {"dq\"x.c", false},
      {"it's.c", false},
      {"$HOME.c", false},
      {"w*.c", false},
      {"-rf.c", false},
      {"net.compat.c", false},
      {"s;touch PWNED;.c", true},
      {"t\tab.c", true},
      {"n\nl.c", true},
      {"100%.c", true},
      {"e=q.c", true},
      {"p|touch PWNED.c", true},
      {"n:o.c", true},
  };
  // Numbers a directory for each case, refused ones too, so no case sees another's files.
  int n = 0;
  for (const auto& c : cases) {
    const fs::path dir = Sources(fs::path(tmp_.path()) / ("p" + std::to_string(n++)), c.source);
    // The file that "x>notes.c" would overwrite if its name reached the shell unquoted. It holds
    // just a comment and defines no symbol, so compiling it along with the rest does not disturb
    // the link.
    WriteFile(dir / "notes.c", "/* notes */\n");
    const std::string project = (dir / "p.qpx").string();
    Outcome made = Corvane({"new", project, "--dir", dir.string()});
    if (c.refused) {
      EXPECT_EQ(made.status, 2) << c.source;
      // One newline in all, even for the name that contains one: the message has to show that name
      // without breaking its own line.
      EXPECT_EQ(std::count(made.err.begin(), made.err.end(), '\n'), 1) << made.err;
      EXPECT_FALSE(fs::exists(project)) << c.source;
      continue;
    }
    ASSERT_EQ(made.status, 0) << c.source << "\n" << made.err;
    Outcome build = Corvane({"build", project});
    EXPECT_EQ(build.status, 0) << c.source << "\n" << build.out << build.err;
    // The target takes the name of its directory, and n has already moved on: the first case lives
    // in p0 and n is 1 by now, so the program is p0/p0.
    EXPECT_EQ(Output(dir / ("p" + std::to_string(n - 1))), "7\n") << c.source;
    Outcome clean = Corvane({"build", project, "--clean"});
    EXPECT_EQ(clean.status, 0) << c.source << "\n" << clean.out;
    for (const char* kept : {"main.c", "notes.c", c.source}) {
      EXPECT_TRUE(fs::exists(dir / kept)) << kept << " with " << c.source;
    }
    EXPECT_EQ(testsupport::ReadFile(dir / "notes.c"), "/* notes */\n") << c.source;
    // A touch run by make's shell would leave its file in the project's directory, one run from
    // corvane's own working directory would leave it a level up. Both places are checked.
    EXPECT_FALSE(fs::exists(dir / "PWNED")) << c.source;
    EXPECT_FALSE(fs::exists(fs::path(tmp_.path()) / "PWNED")) << c.source;
  }
}

// Target names and include paths are names too.
TEST_F(BuildNamesTest, HostileTargetNameAndIncludePath) {
  const fs::path dir = Sources(fs::path(tmp_.path()) / "proj", "value.c");
  const std::string project = (dir / "p.qpx").string();
  ASSERT_EQ(Corvane({"new", project, "--dir", dir.string()}).status, 0);
  // Holds a make function, a shell substitution and blanks. The file built must carry exactly this
  // text as its name.
  const std::string target = "a$(shell touch PWNED)b `touch PWNED`";
  // The target is addressed by its present name, proj, taken from the directory. The comma
  // separates two include paths, the second with blanks and backticks of its own. Neither
  // directory exists, which gcc tolerates.
  Outcome set = Corvane({"set", project, "target[proj].name=" + target,
                         "includepaths=inc$(shell touch PWNED),my `touch PWNED` inc"});
  ASSERT_EQ(set.status, 0) << set.err;
  Outcome build = Corvane({"build", project});
  EXPECT_EQ(build.status, 0) << build.out << build.err;
  EXPECT_EQ(Output(dir / target), "7\n");
  EXPECT_FALSE(fs::exists(dir / "PWNED"));

  // make cannot name these, so they are not kept.
  for (const char* bad : {"target[a$(shell touch PWNED)b `touch PWNED`].name=a;b",
                          "target[a$(shell touch PWNED)b `touch PWNED`].name=$(shell touch PWNED)",
                          "name=a\001b", "switches=-O2\nall:"}) {
    // The target is now addressed by the name set above. A newline in switches would otherwise
    // start a line of its own in the Makefile, here a rule for all.
    Outcome refused = Corvane({"set", project, bad});
    EXPECT_EQ(refused.status, 2) << bad;
    EXPECT_NE(refused.err.find("nothing changed"), std::string::npos) << refused.err;
  }
}

TEST_F(BuildNamesTest, ACopiedProjectBuildsItsOwnSources) {
  const fs::path original = Sources(fs::path(tmp_.path()) / "orig", "value.c", "1");
  ASSERT_EQ(Corvane({"new", (original / "p.qpx").string(), "--dir", original.string()}).status, 0);
  ASSERT_EQ(Corvane({"build", (original / "p.qpx").string()}).status, 0);
  // Taken before the copy is made. If the copy's build wrote through a path back to the original,
  // this object would get a newer time.
  const auto builtAt = fs::last_write_time(original / "value.o");

  const fs::path copy = fs::path(tmp_.path()) / "copy";
  fs::copy(original, copy, fs::copy_options::recursive);
  // As cp -a leaves it: everything as old as it was, then one source edited.
  const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // With all files equally old, value.c, written next, is the one source newer than its object.
  // Fresh times from the copying could hide whether make noticed the edit.
  for (const auto& entry : fs::directory_iterator(copy)) fs::last_write_time(entry.path(), past);
  WriteFile(copy / "value.c", "int value(void) { return 2; }\n");
  Outcome build = Corvane({"build", (copy / "p.qpx").string()});
  ASSERT_EQ(build.status, 0) << build.out << build.err;
  // The Makefile that came with the copy was made for the other directory, so the build has to
  // write a new one before make runs.
  EXPECT_NE(build.out.find("Makefile created"), std::string::npos) << build.out;
  // The program is still called orig, since the target's name is kept in the copied project file
  // and does not follow the new directory.
  EXPECT_EQ(Output(copy / "orig"), "2\n");
  EXPECT_EQ(Output(original / "orig"), "1\n");
  EXPECT_EQ(fs::last_write_time(original / "value.o"), builtAt);
  EXPECT_EQ(testsupport::ReadFile(copy / "Makefile").find(original.string()), std::string::npos);
}

TEST_F(BuildNamesTest, AMakefileOfTheDirectorysOwn) {
  const fs::path dir = Sources(fs::path(tmp_.path()) / "proj", "value.c");
  // Leaves a file called ran as evidence if make is ever pointed at this makefile.
  const std::string own = "all:\n\techo ran >ran\n";
  WriteFile(dir / "makefile", own);
  const std::string project = (dir / "p.qpx").string();
  Outcome made = Corvane({"new", project, "--dir", dir.string()});
  ASSERT_EQ(made.status, 0) << made.err;
  // "new" steps aside to another name when the directory already has a makefile, and tells the
  // user which.
  EXPECT_NE(made.out.find("Makefile.corvane"), std::string::npos) << made.out;
  EXPECT_NE(Corvane({"show", project}).out.find("makefile         Makefile.corvane"),
            std::string::npos);
  Outcome build = Corvane({"build", project});
  ASSERT_EQ(build.status, 0) << build.out << build.err;
  EXPECT_EQ(Output(dir / "proj"), "7\n");
  EXPECT_FALSE(fs::exists(dir / "ran"));

  // Named "Makefile", the project's would be the directory's "makefile":
  // the question names it, and by default it stays.
  ASSERT_EQ(Corvane({"set", project, "makefile=Makefile"}).status, 0);
  // No --answer is given, so the question falls to its default, which keeps the file and returns
  // 1.
  Outcome kept = Corvane({"makefile", project});
  EXPECT_EQ(kept.status, 1);
  EXPECT_NE(kept.err.find(corvane::dos::ToAmigaDosPath((dir / "makefile").string())),
            std::string::npos)
      << kept.err;
  EXPECT_EQ(testsupport::ReadFile(dir / "makefile"), own);
  // With the user's file still in the way the build must stop, not run it: status 2, the text
  // unchanged and no file called ran.
  Outcome stopped = Corvane({"build", project});
  EXPECT_EQ(stopped.status, 2) << stopped.out;
  EXPECT_EQ(testsupport::ReadFile(dir / "makefile"), own);
  EXPECT_FALSE(fs::exists(dir / "ran"));

  // Replaced when the user says so; make then reads the very file written.
  ASSERT_EQ(Corvane({"makefile", project, "--answer", "1"}).status, 0);
  // rfind with position 0 can match at the start alone, so this tests that the file begins with
  // the generated header.
  EXPECT_EQ(testsupport::ReadFile(dir / "makefile").rfind("#\n# Makefile generated by:\n", 0), 0u);
  // The text went into the existing lower-case file. A second file beside it would leave two
  // candidates, of which GNU make by default picks makefile.
  EXPECT_FALSE(fs::exists(dir / "Makefile"));
  Outcome rebuilt = Corvane({"build", project, "--all"});
  EXPECT_EQ(rebuilt.status, 0) << rebuilt.out << rebuilt.err;
  // --all remakes the objects, not the Makefile. This line shows that the build examined the same
  // file the makefile command wrote.
  EXPECT_NE(rebuilt.out.find("The Makefile is up-to-date"), std::string::npos) << rebuilt.out;
}

// make -j starts the parts of "all" side by side: the rule run before the
// targets makes a header main.c needs, the rule run after wants the program.
TEST_F(BuildNamesTest, RulesBeforeAndAfterKeepTheirOrderUnderMakeJ) {
  const fs::path dir = fs::path(tmp_.path()) / "proj";
  WriteFile(
      dir / "main.c",
      "#include <stdio.h>\n#include \"gen.h\"\nint main(void) { puts(GREETING); return 0; }\n");
  // Extra sources give make -j 4 other work to start while gen.h is still being made.
  for (int i = 0; i < 6; ++i) {
    WriteFile(dir / ("part" + std::to_string(i) + ".c"), "int part" + std::to_string(i) + ";\n");
  }
  const std::string project = (dir / "p.qpx").string();
  ASSERT_EQ(Corvane({"new", project, "--dir", dir.string()}).status, 0);
  // The builder ends in -f because the Makefile's name follows it. -O keeps each target's output
  // together although jobs overlap.
  ASSERT_EQ(Corvane({"set", project, "builder=make -j 4 -O -f"}).status, 0);
  // The sleep holds gen.h back long enough that a compile of main.c started too early fails for
  // want of it.
  ASSERT_EQ(Corvane({"rule", "add", project, "gen.h", "--when", "before", "--command",
                     "sleep 0.3; echo '#define GREETING \"hi\"' >gen.h; echo before >>order.log"})
                .status,
            0);
  // The rule makes no file called report, hence --phony. It writes early instead of after when the
  // program is not yet linked, which turns a wrong order into a visible word.
  ASSERT_EQ(Corvane({"rule", "add", project, "report", "--when", "after", "--phony", "--command",
                     "if test -x proj; then echo after; else echo early; fi >>order.log"})
                .status,
            0);
  // A wrong order may pass by luck, so the build is repeated.
  for (int round = 0; round < 10; ++round) {
    // order.log is appended to and would otherwise grow from round to round; the others must be
    // gone for their rules to run again. Removing a file that is not there is no error, which the
    // first round relies on.
    for (const char* made : {"gen.h", "order.log", "proj", "main.o"}) fs::remove(dir / made);
    Outcome build = Corvane({"build", project});
    ASSERT_EQ(build.status, 0) << "round " << round << "\n" << build.out << build.err;
    EXPECT_EQ(testsupport::ReadFile(dir / "order.log"), "before\nafter\n") << "round " << round;
    EXPECT_EQ(Output(dir / "proj"), "hi\n");
  }
}

// Returns the line from "Build of " up to its newline, or an empty string if there is none.
// Without a closing newline the length overshoots and substr stops at the end of the text.
std::string Summary(const std::string& out) {
  const size_t at = out.find("Build of ");
  return at == std::string::npos ? "" : out.substr(at, out.find('\n', at) - at);
}

TEST_F(BuildNamesTest, ParallelAndSerialBuildsAgree) {
  const fs::path dir = fs::path(tmp_.path()) / "proj";
  WriteFile(dir / "main.c",
            "#include <stdio.h>\nint sum(void);\n"
            "int main(void) { int unused; printf(\"%d\\n\", sum()); return 0; }\n");
  // Grows into 0 + f0() + ... + f5(). Each function returns its own number, so the program prints
  // 0+1+2+3+4+5 = 15. Each also has an unused variable to draw a warning.
  std::string sum = "int sum(void) { return 0";
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i);
    WriteFile(dir / ("f" + n + ".c"),
              "int f" + n + "(void) { int unused" + n + "; return " + n + "; }\n");
    WriteFile(dir / ("f" + n + ".h"), "int f" + n + "(void);\n");
    sum += " + f" + n + "()";
  }
  WriteFile(dir / "sum.c",
            "#include \"f0.h\"\n#include \"f1.h\"\n#include \"f2.h\"\n"
            "#include \"f3.h\"\n#include \"f4.h\"\n#include \"f5.h\"\n" +
                sum + "; }\n");
  const std::string project = (dir / "p.qpx").string();
  ASSERT_EQ(Corvane({"new", project, "--dir", dir.string()}).status, 0);
  std::string summaries[2];
  const char* builders[] = {"make -f", "make -j 4 -O -f"};
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(Corvane({"set", project, std::string("builder=") + builders[i]}).status, 0);
    // Without --all the second builder would find everything up to date and have no warnings to
    // count.
    Outcome build = Corvane({"build", project, "--all"});
    EXPECT_EQ(build.status, 0) << build.out;
    summaries[i] = Summary(build.out);
    EXPECT_EQ(Output(dir / "proj"), "15\n") << builders[i];
  }
  // Equal summaries prove little if both count nothing, so the warnings must have been seen.
  EXPECT_EQ(summaries[0].find(" 0 warnings"), std::string::npos) << summaries[0];
  EXPECT_EQ(summaries[0], summaries[1]);
}

// The machine's linker reads a library of the project by make's path.
TEST_F(BuildNamesTest, ALibraryOfTheProjectLinks) {
  const fs::path dir = fs::path(tmp_.path()) / "proj";
  WriteFile(dir / "main.c",
            "#include <stdio.h>\nint value(void);\n"
            "int main(void) { printf(\"%d\\n\", value()); return 0; }\n");
  WriteFile(dir / "lib src" / "value.c", "int value(void) { return 9; }\n");
  fs::create_directories(dir / "lib dir");
  // The object is deleted once it is in the archive, so value can reach the program through the
  // library alone. Both directories have a blank in their names.
  const std::string made = "cd " + Quote(dir.string()) +
                           " && gcc -c 'lib src/value.c' -o value.o && ar rc 'lib dir/libv.a' "
                           "value.o && rm value.o";
  ASSERT_EQ(std::system(made.c_str()), 0);
  const std::string project = (dir / "p.qpx").string();
  // The files are named one by one, which leaves lib src/value.c out of the project. The printed 9
  // therefore comes from linking libv.a.
  ASSERT_EQ(Corvane({"new", project, "--dir", dir.string(), "main.c", "lib dir/libv.a"}).status, 0);
  Outcome build = Corvane({"build", project});
  EXPECT_EQ(build.status, 0) << build.out << build.err;
  EXPECT_EQ(Output(dir / "proj"), "9\n");
}

TEST_F(BuildNamesTest, AFailingBuilderFailsTheBuild) {
  const fs::path dir = Sources(fs::path(tmp_.path()) / "proj", "value.c");
  const std::string project = (dir / "p.qpx").string();
  ASSERT_EQ(Corvane({"new", project, "--dir", dir.string()}).status, 0);
  // make -q fails by its return code alone, without a line that says so.
  ASSERT_EQ(
      Corvane({"set", project, "PRJF_AUTOMAKE=off", "makefile=quiet.mk", "builder=make -q -f"})
          .status,
      0);
  // The target all has no file of that name, so it is out of date and make -q returns nonzero
  // without running the recipe. With PRJF_AUTOMAKE off, the build takes this file as it stands.
  WriteFile(dir / "quiet.mk", "all:\n\t@echo never run\n");
  Outcome build = Corvane({"build", project, "--answer", "0"});
  EXPECT_EQ(build.status, 1) << build.out;
  EXPECT_NE(build.out.find("The builder failed with return code"), std::string::npos) << build.out;
  // No output line reports an error here, so the one counted comes from the return code.
  EXPECT_NE(Summary(build.out).find("1 errors"), std::string::npos) << build.out;
  EXPECT_EQ(build.out.find("synchronised"), std::string::npos) << build.out;
}

}  // namespace
