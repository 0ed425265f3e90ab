// Compiles a corpus of broken C and C++ files with the machine's gcc twice:
// once as a build would, its output read line by line as the build reads
// it, and once asking gcc for its diagnostics as JSON. Every diagnostic with
// a location must be found on a line of its own with the same place and a
// pen of its kind, and the build must count as many warnings and errors as
// gcc reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "output/json_for_tests.h"
#include "output/line_forms.h"
#include "output/output_fixture.h"

namespace {

namespace fs = std::filesystem;

const std::string kCorpus = std::string(VENDRAL_SOURCE_DIR) + "/output/testdata";
const std::string kSwitches = "-Wall -Wextra -Iinc -c -o /dev/null";

// Standard output and error of a shell command; false when it did not run.
bool RunShell(const std::string& command, std::string& output) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return false;
  output.clear();
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  return pclose(pipe) != -1;
}

struct Place {
  std::string file;
  int32_t line = 0;
  int32_t column = 0;  // from 0
  bool operator==(const Place&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Place& place) {
  return out << place.file << ":" << place.line << ":" << place.column;
}

// Where gcc's two formats place a diagnostic differently. For an error in
// a macro argument the text names the argument where it is written and adds
// a note at the macro's definition; the JSON names where the macro is used,
// a place the text output does not mention at all.
const Place kGccOwnDifferences[] = {{"macros.c", 10, 15}};

bool IsGccOwnDifference(const Place& place) {
  return std::find(std::begin(kGccOwnDifferences), std::end(kGccOwnDifferences), place) !=
         std::end(kGccOwnDifferences);
}

struct Diagnostic {
  Place place;
  std::string kind;
  int32_t pen;
  std::string message;
};

struct ClassifiedLine {
  std::string text;
  int32_t pen;
  Place place;
  bool located = false;
  bool taken = false;
};

struct Counts {
  long warnings = 0;
  long errors = 0;
  bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counts& counts) {
  return out << counts.warnings << " warnings, " << counts.errors << " errors";
}

class GccAgreement : public outputtest::OutputFixture {
 protected:
  // Every line as the build process reads it: trailing blanks and the
  // newline go, then pen, place and count. Echoed source lines take their
  // message's place, so only the others can stand for a diagnostic.
  std::vector<ClassifiedLine> Classify(const std::string& output, Counts& counts) {
    project_.hp_Output.clear();
    vendral::OutputReader reader = NewReader();
    std::vector<ClassifiedLine> lines;
    std::istringstream in(output);
    for (std::string text; std::getline(in, text);) {
      while (!text.empty() && static_cast<unsigned char>(text.back()) < 0x21) text.pop_back();
      const vendral::OutputRow& row = reader.Read(text);
      counts.warnings += row.countsAsWarning;
      counts.errors += row.countsAsError;
      ClassifiedLine line{text, row.pen, {row.place.file, row.place.line, row.place.column}};
      line.located = row.located && row.place.line != 0 && !vendral::IsSourceEcho(text.c_str());
      lines.push_back(std::move(line));
    }
    return lines;
  }

  std::string AmigaPath(const std::string& path) {
    std::string out(2048, '\0');
    main()->ToAmigaPath(main(), path.c_str(), out.data(), static_cast<uint32_t>(out.size()));
    return out.c_str();
  }

  int32_t PenOfKind(const std::string& kind, int32_t parentPen) {
    if (kind == "warning") return warning();
    if (kind == "note") return parentPen;
    return error();  // error, fatal error, sorry, ice
  }

  // Diagnostics and their children. A note belongs to the diagnostic before
  // it among its siblings (gcc leaves some notes at the top level), else to
  // its parent, and takes that one's pen.
  void Flatten(const jsontest::Value& list, int32_t parentPen, std::vector<Diagnostic>& out,
               Counts& counts) {
    int32_t previousPen = parentPen;
    for (const jsontest::Value& item : list.items) {
      const std::string kind = item["kind"].text;
      const int32_t pen = PenOfKind(kind, previousPen);
      if (kind != "note") previousPen = pen;
      if (kind == "warning") ++counts.warnings;
      if (kind != "warning" && kind != "note") ++counts.errors;
      const jsontest::Value& locations = item["locations"];
      if (!locations.items.empty()) {
        const jsontest::Value& caret = locations.items.front()["caret"];
        const jsontest::Value& origin = item["column-origin"];
        const int32_t columnOrigin = origin.IsNull() ? 1 : static_cast<int32_t>(origin.number);
        out.push_back({{AmigaPath(caret["file"].text), static_cast<int32_t>(caret["line"].number),
                        static_cast<int32_t>(caret["column"].number) - columnOrigin},
                       kind,
                       pen,
                       item["message"].text});
      }
      Flatten(item["children"], pen, out, counts);
    }
  }
};

TEST_F(GccAgreement, ClassifiedLinesCarryTheLocationsKindsAndCountsGccReports) {
  std::string version;
  if (!RunShell("gcc --version", version) || version.find("gcc") == std::string::npos ||
      !RunShell("g++ --version", version) || version.find("g++") == std::string::npos) {
    GTEST_SKIP() << "no gcc and g++ on this machine";
  }
  std::vector<std::string> sources;
  for (const auto& entry : fs::directory_iterator(kCorpus)) {
    const fs::path extension = entry.path().extension();
    if (extension == ".c" || extension == ".cpp") {
      sources.push_back(entry.path().filename().string());
    }
  }
  std::sort(sources.begin(), sources.end());
  ASSERT_FALSE(sources.empty());

  Counts cTotal;
  Counts cppTotal;
  size_t total = 0;
  size_t agreed = 0;
  size_t explained = 0;
  std::ostringstream differences;
  for (const std::string& source : sources) {
    SCOPED_TRACE(source);
    const bool cpp = fs::path(source).extension() == ".cpp";
    UseCompiler(CT_GCC);
    const std::string command =
        "cd '" + kCorpus + "' && " + (cpp ? "g++ " : "gcc ") + kSwitches + " ";
    std::string text;
    std::string json;
    ASSERT_TRUE(RunShell(command + source, text));
    ASSERT_TRUE(RunShell(command + "-fdiagnostics-format=json " + source, json));
    // The array is one line; "compilation terminated." may follow it.
    const std::string array = json.substr(0, json.find('\n'));
    jsontest::Value diagnostics;
    ASSERT_TRUE(jsontest::Reader(array).Read(diagnostics)) << json;

    Counts counted;
    std::vector<ClassifiedLine> lines = Classify(text, counted);
    std::vector<Diagnostic> expected;
    Counts reported;
    Flatten(diagnostics, error(), expected, reported);
    EXPECT_EQ(counted, reported) << "counted by the build, reported by gcc";
    Counts& language = cpp ? cppTotal : cTotal;
    language.warnings += reported.warnings;
    language.errors += reported.errors;
    for (const Diagnostic& diagnostic : expected) {
      ++total;
      auto line = std::find_if(lines.begin(), lines.end(), [&](const ClassifiedLine& line) {
        return line.located && !line.taken && line.place == diagnostic.place;
      });
      if (line == lines.end() && IsGccOwnDifference(diagnostic.place)) {
        ++explained;
        differences << "  " << diagnostic.place << " " << diagnostic.kind
                    << ": placed elsewhere by gcc's text output\n";
        continue;
      }
      if (line == lines.end()) {
        ADD_FAILURE() << "no line located at " << diagnostic.place << " (" << diagnostic.kind
                      << ": " << diagnostic.message << ")";
        differences << "  " << diagnostic.place << " " << diagnostic.kind << ": not located\n";
        continue;
      }
      line->taken = true;
      if (line->pen != diagnostic.pen) {
        ADD_FAILURE() << line->text << ": pen " << line->pen << ", gcc says " << diagnostic.kind;
        differences << "  " << line->text << ": pen " << line->pen << " for a " << diagnostic.kind
                    << "\n";
        continue;
      }
      ++agreed;
    }
  }
  std::cout << "gcc agreement: " << agreed << " of " << total << " diagnostics in "
            << sources.size() << " files, " << explained << " placed differently by gcc itself\n"
            << differences.str();
  // Both languages, with warnings and errors in each.
  EXPECT_GT(cTotal.warnings, 10);
  EXPECT_GT(cTotal.errors, 10);
  EXPECT_GT(cppTotal.warnings, 2);
  EXPECT_GT(cppTotal.errors, 5);
  // The list of gcc's own differences stays true.
  EXPECT_EQ(explained, std::size(kGccOwnDifferences));
  RecordProperty("agreement", std::to_string(agreed) + "/" + std::to_string(total));
}

}  // namespace
