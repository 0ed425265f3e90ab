// The host's operations around the Makefile: tree counts, the Makefile's
// document, the date, the build-options prompt and global variables.
#include <cctype>
#include <cstdlib>
#include <ctime>

#include "corvane/host/host_library.h"
#include "corvane/host/visible_text.h"

namespace corvane {

namespace {

constexpr size_t kGlobalVarSize = 4096;

std::string Trimmed(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The prompt on a terminal: a rule's number picks it, other text replaces
// the options, an empty line keeps them, "-" empties them; end of input
// cancels.
int32_t AskOnTerminal(FILE* in, FILE* out, const PromptShown& shown, std::string& text) {
  std::fprintf(out, "[%s] %s\n%s", shown.title.c_str(), shown.projectTitle.c_str(),
               shown.body.c_str());
  if (!shown.choices.empty()) {
    std::fprintf(out, "Rules:");
    for (size_t i = 0; i < shown.choices.size(); ++i) {
      std::fprintf(out, "  %zu) %s", i + 1, EscapeControls(shown.choices[i], true, true).c_str());
    }
    std::fprintf(out, "\n");
  }
  std::fprintf(out, "Options: %s\n",
               text.empty() ? "(none)" : EscapeControls(text, true, true).c_str());
  std::fprintf(out,
               "Type options or a rule's number; an empty line keeps them, \"-\" clears "
               "them, end of input cancels.\n> ");
  std::fflush(out);
  char line[4096];
  if (!std::fgets(line, sizeof line, in)) return 0;
  std::string answer = Trimmed(line);
  if (AllDigits(answer)) {
    size_t index = std::strtoul(answer.c_str(), nullptr, 10);
    if (index >= 1 && index <= shown.choices.size()) {
      text = shown.choices[index - 1];
      return 1;
    }
  }
  if (answer == "-") {
    text.clear();
  } else if (!answer.empty()) {
    text = answer;
  }
  return 1;
}

}  // namespace

int32_t HostLibrary::CountChildNodes(HostApp* /*app*/, HostProject* project, ListNode* category) {
  if (!project || !category) return 0;
  int32_t count = 0;
  bool inside = false;
  for (const ListNode& node : project->hp_Files) {
    if (&node == category) {
      inside = true;
    } else if (inside) {
      if (node.ln_Generation == 1) break;
      ++count;
    }
  }
  return count;
}

void HostLibrary::ReleaseDocument(HostApp* /*app*/, HostFile* document) {
  if (!document) return;
  makefileUI_.documentEvents.push_back("release " + document->hf_Path);
}

void HostLibrary::ReloadDocument(HostApp* /*app*/, HostProject* /*project*/, HostFile* document,
                                 int32_t /*flags*/) {
  if (!document) return;
  makefileUI_.documentEvents.push_back("reload " + document->hf_Path);
  std::string text;
  if (DosFile* file = dos_->Open(document->hf_Path, MODE_OLDFILE)) {
    char buffer[4096];
    int32_t got;
    while ((got = dos_->Read(file, buffer, sizeof buffer)) > 0) text.append(buffer, got);
    dos_->Close(file);
  }
  document->hf_Text = std::move(text);
}

void HostLibrary::RefreshDocument(HostApp* /*app*/, HostProject* /*project*/, HostFile* document) {
  if (!document) return;
  makefileUI_.documentEvents.push_back("refresh " + document->hf_Path);
}

char* HostLibrary::FormatDate(char* buffer, size_t size) {
  if (!buffer || size == 0) return buffer;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // AmigaDOS's own form: 16-Oct-17 12:34:56.
  if (std::strftime(buffer, size, "%d-%b-%y %H:%M:%S", &local) == 0) buffer[0] = '\0';
  return buffer;
}

void HostLibrary::LockGUI(HostApp* /*app*/) {
  ++makefileUI_.guiLocks;
}

void HostLibrary::UnlockGUI(HostApp* /*app*/) {
  --makefileUI_.guiLocks;
}

void HostLibrary::QueuePromptAnswer(PromptAnswer answer) {
  promptAnswers_.push_back(std::move(answer));
}

void HostLibrary::SetPromptTerminal(FILE* in, FILE* out) {
  promptIn_ = in;
  promptOut_ = out;
}

int32_t HostLibrary::PromptString(HostApp* /*app*/, const char* projectTitle, const char* title,
                                  const char* body, const char* buttons, const char* screen,
                                  const NodeList* choices, std::string& text, size_t size) {
  PromptShown shown;
  shown.projectTitle = projectTitle ? projectTitle : "";
  shown.title = title ? title : "";
  shown.body = body ? body : "";
  shown.buttons = buttons ? buttons : "";
  shown.screen = screen ? screen : "";
  if (choices) {
    for (const ListNode& node : *choices) shown.choices.push_back(node.Text());
  }
  shown.text = text;

  std::string edited = text;
  int32_t answer = 0;
  if (!promptAnswers_.empty()) {
    PromptAnswer scripted = std::move(promptAnswers_.front());
    promptAnswers_.pop_front();
    answer = scripted.button;
    if (scripted.choice) {
      bool offered = false;
      for (const std::string& choice : shown.choices)
        offered = offered || choice == *scripted.choice;
      if (offered) {
        edited = *scripted.choice;
      } else {
        answer = 0;
      }
    }
    if (scripted.text) edited = *scripted.text;
  } else if (promptIn_ && promptOut_) {
    answer = AskOnTerminal(promptIn_, promptOut_, shown, edited);
  }
  if (answer != 0) {
    if (size > 0 && edited.size() > size - 1) edited.resize(size - 1);
    text = edited;
  }
  shown.answer = answer;
  makefileUI_.prompts.push_back(std::move(shown));
  return answer;
}

int32_t HostLibrary::GetGlobalVar(const char* name, std::string& value) {
  if (!name || !*name) return -1;
  std::string found;
  bool set = false;
  // ENV: first, as AmigaDOS keeps its global variables there; then the
  // machine's environment, which plays the same part here.
  if (DosFile* file = dos_->Open(std::string("ENV:") + name, MODE_OLDFILE)) {
    char buffer[kGlobalVarSize];
    int32_t got = dos_->Read(file, buffer, kGlobalVarSize - 1);
    dos_->Close(file);
    if (got >= 0) {
      found.assign(buffer, static_cast<size_t>(got));
      if (!found.empty() && found.back() == '\n') found.pop_back();
      set = true;
    }
  }
  if (!set) {
    if (const char* text = std::getenv(name)) {
      found = text;
      set = true;
    }
  }
  if (!set) return -1;
  if (found.size() > kGlobalVarSize - 1) found.resize(kGlobalVarSize - 1);
  value = found;
  return static_cast<int32_t>(value.size());
}

}  // namespace corvane
