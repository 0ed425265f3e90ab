// Builds a corpus of broken C files with the machine's gcc twice: once as a
// build would, its output run through the classifier, and once asking gcc
// for its diagnostics as JSON. Every diagnostic with a location must be
// found on a classified line with the same place and a pen of its kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "output/json_for_tests.h"
#include "output/message_type.h"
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

class GccAgreement : public outputtest::OutputFixture {
 protected:
  // Every line as the build process handles it: trailing blanks and the
  // newline go, then pen, type and location.
  std::vector<ClassifiedLine> Classify(const std::string& output) {
    std::vector<ClassifiedLine> lines;
    std::istringstream in(output);
    for (std::string text; std::getline(in, text);) {
      while (!text.empty() && static_cast<unsigned char>(text.back()) < 0x21) text.pop_back();
      ClassifiedLine line{text, Pen(text), {}};
      if (line.pen != normal()) {
        if (uint32_t type = Type(text); type != vendral::MT_NONE) {
          outputtest::Located at = Locate(text, type);
          line.place = {at.file, at.line, at.column};
          line.located = at.found && at.line != 0 && !at.file.empty();
        }
      }
      lines.push_back(std::move(line));
    }
    return lines;
  }

  int32_t PenOfKind(const std::string& kind, int32_t parentPen) {
    if (kind == "warning") return warning();
    if (kind == "note") return parentPen;
    return error();  // error, fatal error, sorry, ice
  }

  // Diagnostics and their children. A note belongs to the diagnostic before
  // it among its siblings (gcc leaves some notes at the top level), else to
  // its parent, and takes that one's pen.
  void Flatten(const jsontest::Value& list, int32_t parentPen, std::vector<Diagnostic>& out) {
    int32_t previousPen = parentPen;
    for (const jsontest::Value& item : list.items) {
      const std::string kind = item["kind"].text;
      const int32_t pen = PenOfKind(kind, previousPen);
      if (kind != "note") previousPen = pen;
      const jsontest::Value& locations = item["locations"];
      if (!locations.items.empty()) {
        const jsontest::Value& caret = locations.items.front()["caret"];
        const jsontest::Value& origin = item["column-origin"];
        const int32_t columnOrigin = origin.IsNull() ? 1 : static_cast<int32_t>(origin.number);
        out.push_back({{caret["file"].text, static_cast<int32_t>(caret["line"].number),
                        static_cast<int32_t>(caret["column"].number) - columnOrigin},
                       kind,
                       pen,
                       item["message"].text});
      }
      Flatten(item["children"], pen, out);
    }
  }
};

TEST_F(GccAgreement, ClassifiedLinesCarryTheLocationsAndKindsGccReports) {
  std::string version;
  if (!RunShell("gcc --version", version) || version.find("gcc") == std::string::npos) {
    GTEST_SKIP() << "no gcc on this machine";
  }
  std::vector<std::string> sources;
  for (const auto& entry : fs::directory_iterator(kCorpus)) {
    if (entry.path().extension() == ".c") sources.push_back(entry.path().filename().string());
  }
  std::sort(sources.begin(), sources.end());
  ASSERT_FALSE(sources.empty());

  size_t total = 0;
  size_t agreed = 0;
  size_t explained = 0;
  std::ostringstream differences;
  for (const std::string& source : sources) {
    SCOPED_TRACE(source);
    const std::string command = "cd '" + kCorpus + "' && gcc " + kSwitches + " ";
    std::string text;
    std::string json;
    ASSERT_TRUE(RunShell(command + source, text));
    ASSERT_TRUE(RunShell(command + "-fdiagnostics-format=json " + source, json));
    // The array is one line; "compilation terminated." may follow it.
    const std::string array = json.substr(0, json.find('\n'));
    jsontest::Value diagnostics;
    ASSERT_TRUE(jsontest::Reader(array).Read(diagnostics)) << json;

    std::vector<ClassifiedLine> lines = Classify(text);
    std::vector<Diagnostic> expected;
    Flatten(diagnostics, error(), expected);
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
  // The list of gcc's own differences stays true.
  EXPECT_EQ(explained, std::size(kGccOwnDifferences));
  RecordProperty("agreement", std::to_string(agreed) + "/" + std::to_string(total));
}

}  // namespace
