// Lines of any length and any bytes through every output method.
#include <gtest/gtest.h>

#include <random>

#include "output/output_fixture.h"

namespace {

class Robustness : public outputtest::OutputFixture {};

std::string RandomLine(std::mt19937& random, size_t length) {
  // Bytes a build may write, weighted towards the ones the rules look at.
  static const std::string kSpecial = ":'\"()/. \t>#?~[]%|0123456789";
  std::string line;
  for (size_t i = 0; i < length; ++i) {
    const uint32_t pick = random() % 4;
    line +=
        pick == 0 ? kSpecial[random() % kSpecial.size()] : static_cast<char>(1 + random() % 255);
  }
  return line;
}

TEST_F(Robustness, AnyLineIsHandledWithoutFault) {
  std::mt19937 random(7);
  ErrorHelpList help;
  ErrorHelp entry;
  entry.eh_Text = "help";
  entry.eh_Patterns = {
      {"never", EPK_LINE, 0}, {"zz", EPK_SUBSTRING, 1}, {"#?(a|b)#?[~x]:", EPK_WILDCARD, 0}};
  help.push_back(entry);
  std::vector<std::string> lines = {"",
                                    ":",
                                    "::",
                                    "(",
                                    ">",
                                    "       file '",
                                    "       file 'x line",
                                    "make: ***",
                                    "in line ",
                                    "in line \"",
                                    std::string(70000, ':'),
                                    std::string(70000, ' ') + "x"};
  for (size_t length : {1, 2, 5, 13, 40, 200, 3000}) {
    for (int i = 0; i < 40; ++i) lines.push_back(RandomLine(random, length));
  }
  AddRow("In file included from ", normal());
  for (int32_t kind : {CT_GCC, CT_VBCC, CT_CUSTOM}) {
    UseCompiler(kind);
    for (const std::string& line : lines) {
      Pen(line);
      Type(line);
      for (uint32_t type = 0; type <= 4; ++type) Locate(line, type, 16);
      // A wildcard runs once per ending of the line: long lines cost much.
      if (line.size() <= 200) main()->FindErrorHelp(main(), line.c_str(), &project_, &help);
      char out[64];
      main()->ToUnixPath(main(), line.c_str(), out, sizeof out);
      main()->ToAmigaPath(main(), line.c_str(), out, sizeof out);
    }
  }
}

}  // namespace
