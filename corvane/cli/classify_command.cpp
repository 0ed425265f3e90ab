// corvane classify: a build log shown line by line as the build output
// window shows it, with each line's pen, message type, location and help.
#include <fstream>
#include <iostream>
#include <optional>
#include <unordered_map>

#include "corvane/cli/cli.h"
#include "corvane/cli/project_args.h"
#include "corvane/cli/text_out.h"
#include "corvane/xml/latin1.h"
#include "main/PluginData/PluginData.h"
#include "main/compiler/output_reader.h"

namespace corvane::cli {

namespace {

constexpr size_t kLineSize = 2048;  // the build's line buffer
constexpr const char* kErrorHelpFile = "Vendral_Errors.lex";

struct Options {
  std::string projectFile;
  std::string compiler;
  std::string logFile;  // empty: standard input
  bool json = false;
};

// The next line as the build reads it: through the newline, or the
// buffer's worth of a longer one, whose rest comes as the next line.
bool ReadBuildLine(std::istream& in, std::string& line) {
  line.resize(kLineSize);
  in.getline(line.data(), static_cast<std::streamsize>(kLineSize));
  const auto got = static_cast<size_t>(in.gcount());  // with the newline, when there was one
  const bool newline = !in.fail() && !in.eof();
  // A full buffer without its newline: the rest is the next line.
  if (in.fail() && !in.eof() && got == kLineSize - 1) in.clear();
  line.resize(newline ? got - 1 : got);
  return got > 0;
}

// The host's texts are Latin-1; a log from a UTF-8 locale is turned into
// it, GCC's typographic quotes into plain ones.
std::string ToLatin1(std::string text) {
  const std::pair<const char*, const char*> quotes[] = {
      {"\xE2\x80\x98", "'"}, {"\xE2\x80\x99", "'"}, {"\xE2\x80\x9C", "\""}, {"\xE2\x80\x9D", "\""}};
  for (const auto& [from, to] : quotes) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + 1)) {
      text.replace(at, 3, to);
    }
  }
  xml::Utf8ToLatin1(text);
  return text;
}

const char* PenName(const HostApp& app, int32_t pen) {
  if (pen == app.ha_NormalPen) return "normal";
  if (pen == app.ha_WarningPen) return "warning";
  if (pen == app.ha_ErrorPen) return "error";
  return "other";
}

using vendral::OutputRow;

// One object per row, written into one buffer: a long log makes millions.
class JsonRows {
 public:
  explicit JsonRows(const HostApp& app) : app_(app) {}

  const std::string& Row(const std::string& text, const OutputRow& row) {
    json_.clear();
    json_ += "{\"text\": ";
    AppendJsonString(json_, text);
    json_ += ", \"pen\": \"";
    json_ += PenName(app_, row.pen);
    json_ += "\", \"pen_number\": ";
    json_ += std::to_string(row.pen);
    json_ += ", \"type\": ";
    json_ += std::to_string(row.type);
    if (row.located) {
      json_ += ", \"file\": ";
      AppendJsonString(json_, row.place.file);
      json_ += ", \"line\": ";
      json_ += std::to_string(row.place.line);
      json_ += ", \"column\": ";
      json_ += std::to_string(row.place.column);
    }
    if (row.help) {
      // Help texts belong to the list and come again and again.
      auto [known, added] = helps_.try_emplace(row.help);
      if (added) known->second = JsonString(row.help);
      json_ += ", \"help\": ";
      json_ += known->second;
    }
    if (row.countsAsWarning) json_ += ", \"counted\": \"warning\"";
    if (row.countsAsError) json_ += ", \"counted\": \"error\"";
    json_ += "}\n";
    return json_;
  }

 private:
  const HostApp& app_;
  std::string json_;
  std::unordered_map<const char*, std::string> helps_;
};

// Words of text on lines of at most width characters after indent.
std::vector<std::string> Wrap(const std::string& text, size_t width) {
  std::vector<std::string> lines(1);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width)
      lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += word;
    start = end + 1;
  }
  return lines;
}

// The place is shown under the first row of a message, not again under the
// source lines that share it.
void PrintRow(FILE* out, const Style& style, const HostApp& app, const std::string& text,
              const OutputRow& row, bool placeShown) {
  Colour colour = Colour::kCyan;
  char mark = '?';
  if (row.pen == app.ha_NormalPen) {
    colour = Colour::kNone;
    mark = ' ';
  } else if (row.pen == app.ha_WarningPen) {
    colour = Colour::kYellow;
    mark = 'W';
  } else if (row.pen == app.ha_ErrorPen) {
    colour = Colour::kRed;
    mark = 'E';
  }
  std::fprintf(out, "%c %u %s\n", mark, row.type, style.Paint(Visible(text), colour).c_str());
  if (row.located && !placeShown) {
    const std::string place = row.place.line == 0
                                  ? "at " + Visible(row.place.file)
                                  : "at " + Visible(row.place.file) + " line " +
                                        std::to_string(row.place.line) + ", column " +
                                        std::to_string(row.place.column);
    std::fprintf(out, "      %s\n", style.Paint(place, Colour::kDim).c_str());
  }
  if (row.help) {
    const char* prefix = "help: ";
    for (const std::string& line : Wrap(row.help, 66)) {
      std::fprintf(out, "      %s%s\n", prefix, style.Paint(Visible(line), Colour::kDim).c_str());
      prefix = "      ";
    }
  }
}

std::optional<Options> ParseOptions(Context& context) {
  Options options;
  const std::vector<std::string>& args = context.args;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--project" || arg == "--compiler") {
      if (i + 1 >= args.size()) {
        std::fprintf(context.err, "corvane classify: %s needs a value\n", arg.c_str());
        return std::nullopt;
      }
      (arg == "--project" ? options.projectFile : options.compiler) = args[++i];
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      std::fprintf(context.err, "corvane classify: unknown option %s\n", arg.c_str());
      return std::nullopt;
    } else if (options.logFile.empty()) {
      options.logFile = arg == "-" ? "" : arg;
    } else {
      std::fprintf(context.err, "corvane classify: one log file at most\n");
      return std::nullopt;
    }
  }
  if (!options.projectFile.empty() && !options.compiler.empty()) {
    std::fprintf(context.err, "corvane classify: --project or --compiler, not both\n");
    return std::nullopt;
  }
  if (options.projectFile.empty() && options.compiler.empty()) options.compiler = "gcc";
  if (!options.compiler.empty() && options.compiler != "gcc" && options.compiler != "vbcc") {
    std::fprintf(context.err, "corvane classify: unknown compiler \"%s\" (gcc or vbcc)\n",
                 options.compiler.c_str());
    return std::nullopt;
  }
  return options;
}

// Shows every line of in through the project, which is the one in front.
void Classify(Host& host, HostProject& project, std::istream& in, const Options& options,
              Context& context) {
  ErrorHelpList help;
  host.host().LoadLexFile(&help, kErrorHelpFile);
  vendral::OutputReaderSetup setup;
  setup.plugin = host.main();
  setup.help = &help;
  setup.host = &host.host();
  setup.app = &host.app();
  setup.project = &project;
  vendral::OutputReader output(setup);
  const HostApp& app = host.app();
  Style style(context.out, !context.global.noColor);
  long warnings = 0;
  long errors = 0;
  const InfoNode* shownRecord = nullptr;
  JsonRows jsonRows(app);
  for (std::string line; ReadBuildLine(in, line);) {
    // The build strips what ends a line: blanks, control characters, the newline.
    while (!line.empty() && static_cast<unsigned char>(line.back()) < 0x21) line.pop_back();
    line = ToLatin1(std::move(line));
    const OutputRow& row = output.Read(line);
    if (row.countsAsWarning) ++warnings;
    if (row.countsAsError) ++errors;
    if (options.json) {
      const std::string& json = jsonRows.Row(line, row);
      std::fwrite(json.data(), 1, json.size(), context.out);
    } else {
      PrintRow(context.out, style, app, line, row, row.record && row.record == shownRecord);
    }
    shownRecord = row.record;
  }
  if (!options.json) std::fprintf(context.out, "%ld warnings, %ld errors\n", warnings, errors);
  host.host().FreeLexFile(&help);
}

}  // namespace

int RunClassify(Context& context) {
  std::optional<Options> options = ParseOptions(context);
  if (!options) return kExitUsage;
  std::ifstream file;
  if (!options->logFile.empty()) {
    file.open(options->logFile, std::ios::binary);
    if (!file) {
      std::fprintf(context.err, "corvane classify: cannot read %s\n", options->logFile.c_str());
      return kExitUsage;
    }
  }
  std::istream& in = options->logFile.empty() ? std::cin : file;

  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  // The project in front decides the compiler kind and whether help is given.
  std::unique_ptr<Project> loaded;
  HostProject bare;
  PluginData data;
  HostProject* project = &bare;
  if (!options->projectFile.empty()) {
    loaded = OpenProjectArg(*host, context, "classify", options->projectFile, ProjectUse::kRead);
    if (!loaded) return kExitUsage;
    project = &loaded->record();
  } else {
    data.pd_CompilerType = options->compiler == "vbcc" ? CT_VBCC : CT_GCC;
    data.pd_ReportErrors = 1;
    bare.hp_Name = "log";
    bare.hp_MakefileName = "Makefile";
    bare.hp_PluginData = &data;
  }
  host->app().ha_CurrentProject = project;
  Classify(*host, *project, in, *options, context);
  host->app().ha_CurrentProject = nullptr;
  return kExitOk;
}

}  // namespace corvane::cli
