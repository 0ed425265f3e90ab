// The host's window services: requesters that ask for a text, a file or a
// choice, the busy pointer, the move buttons of lists and the help pages.
// They go to the GUI back end when the host has one, else to the terminal.
#include <cctype>
#include <iterator>

#include "corvane/gui/backend.h"
#include "corvane/host/host_library.h"

namespace corvane {

namespace {

// ended tells the end of input from an empty line; both give "", but callers treat the first as a
// cancel. A carriage return before the newline is dropped too.
std::string ReadLine(FILE* in, bool& ended) {
  char line[4096];
  ended = !std::fgets(line, sizeof line, in);
  if (ended) return "";
  std::string text(line);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// Null texts become empty ones here, since a std::string must not be built from a null pointer.
gui::RequesterSpec SpecOf(const char* title, const char* body, const char* buttons,
                          Window* window) {
  return gui::RequesterSpec{title ? title : "", body ? body : "", buttons ? buttons : "", 0,
                            window};
}

}  // namespace

// Takes the answer from the first source there is: a queued answer, the back end, then the
// terminal. With none of them the answer stays 0. text is written only for a non-zero answer, so a
// cancel leaves the caller's text alone.
int32_t HostLibrary::StringRequest(HostApp* /*app*/, const char* title, const char* body,
                                   const char* buttons, Window* window, std::string& text,
                                   size_t size) {
  gui::RequesterSpec spec = SpecOf(title, body, buttons, window);
  int32_t answer = 0;
  // Starts from the caller's text, so it serves as the default that an empty terminal line, or a
  // queued answer other than 1, leaves standing.
  std::string edited = text;
  if (!textAnswers_.empty()) {
    answer = textAnswers_.front().first;
    if (answer == 1) edited = textAnswers_.front().second;
    textAnswers_.pop_front();
  } else if (gui::Backend* backend = requesters_.backend()) {
    answer = backend->AskText(spec, edited, size);
  } else if (FILE* in = requesters_.terminalIn(); in && requesters_.terminalOut()) {
    FILE* out = requesters_.terminalOut();
    std::fprintf(out, "[%s] %s\n(%s) > ", PlainRequesterText(spec.title).c_str(),
                 PlainRequesterText(spec.body).c_str(), edited.c_str());
    std::fflush(out);
    bool ended = false;
    std::string line = ReadLine(in, ended);
    if (!ended) {
      if (!line.empty()) edited = line;
      answer = 1;
    }
  }
  if (answer != 0) {
    // size includes room for a terminator: 10 allows 9 characters. A size of 0 sets no limit, and
    // testing it first keeps size - 1 from wrapping round.
    if (size > 0 && edited.size() > size - 1) edited.resize(size - 1);
    text = edited;
  }
  // The body is recorded whatever the answer was and wherever it came from.
  windowUI_.textRequests.push_back(spec.body);
  return answer;
}

// Answers are used first in, first out, one for each StringRequest, ahead of the back end and the
// terminal.
void HostLibrary::QueueTextAnswer(int32_t button, std::string text) {
  textAnswers_.emplace_back(button, std::move(text));
}

// Answers null on a cancel, or when there is neither a back end nor a terminal. Otherwise the
// caller owns the result and hands it to FreeFileRequest. The terminal takes one path even when
// multiSelect is set; that flag reaches only the back end.
FileRequestResult* HostLibrary::FileRequest(const char* screen, const char* title,
                                            int32_t drawersOnly, const char* pattern,
                                            const char* drawer, const char* file,
                                            int32_t multiSelect) {
  gui::FileRequestSpec spec{screen ? screen : "",   title ? title : "",   drawersOnly != 0,
                            pattern ? pattern : "", drawer ? drawer : "", file ? file : "",
                            multiSelect != 0};
  windowUI_.fileRequests.push_back(spec.title);
  auto result = std::make_unique<FileRequestResult>();
  bool chosen = false;
  if (gui::Backend* backend = requesters_.backend()) {
    chosen = backend->AskFile(spec, *result);
  } else if (FILE* in = requesters_.terminalIn(); in && requesters_.terminalOut()) {
    FILE* out = requesters_.terminalOut();
    std::fprintf(out, "[%s] %s in %s (AmigaDOS path; empty cancels)\n> ", spec.title.c_str(),
                 spec.drawersOnly ? "a drawer" : "a file", spec.drawer.c_str());
    std::fflush(out);
    bool ended = false;
    std::string path = ReadLine(in, ended);
    if (!ended && !path.empty()) {
      if (spec.drawersOnly) {
        result->fr_Drawer = path;
      } else {
        // split is the index where the file name begins: with 9 for "Work:src/main.c", the drawer
        // is "Work:src/" and the file "main.c". The one name also goes into fr_Files, so a caller
        // that walks the list finds it.
        size_t split = dos_->FilePart(path);
        result->fr_Drawer = path.substr(0, split);
        result->fr_File = path.substr(split);
        result->fr_Files = {result->fr_File};
      }
      chosen = true;
    }
  }
  if (!chosen) return nullptr;
  // Until here the unique_ptr owns the result, so the cancelled path above frees it without
  // further code.
  return result.release();
}

void HostLibrary::FreeFileRequest(FileRequestResult* result) {
  delete result;
}

// *chosen is a zero-based index both ways: the back end gets it as the preselection, and it is
// overwritten only for a non-zero answer. A null chosen starts at 0 and loses the choice but still
// gets the answer.
int32_t HostLibrary::ChoiceRequest(HostApp* /*app*/, const char* title, const char* body,
                                   const std::vector<std::string>& choices, const char* buttons,
                                   Window* window, int32_t* chosen) {
  gui::RequesterSpec spec = SpecOf(title, body, buttons, window);
  int32_t choice = chosen ? *chosen : 0;
  int32_t answer = 0;
  if (gui::Backend* backend = requesters_.backend()) {
    answer = backend->AskChoice(spec, choices, choice);
  } else if (FILE* in = requesters_.terminalIn(); in && requesters_.terminalOut()) {
    FILE* out = requesters_.terminalOut();
    std::fprintf(out, "[%s] %s\n", PlainRequesterText(spec.title).c_str(),
                 PlainRequesterText(spec.body).c_str());
    for (size_t i = 0; i < choices.size(); ++i) {
      std::fprintf(out, "  %zu) %s\n", i + 1, gui::WithoutShortcut(choices[i]).c_str());
    }
    std::fprintf(out, "> ");
    std::fflush(out);
    bool ended = false;
    std::string line = ReadLine(in, ended);
    // The terminal list counts from 1, so typing 2 gives choice 1. An empty line or a word reads
    // as 0, which fails the range test below and counts as a cancel.
    long n = ended ? 0 : std::strtol(line.c_str(), nullptr, 10);
    if (n >= 1 && n <= static_cast<long>(choices.size())) {
      choice = static_cast<int32_t>(n - 1);
      answer = 1;
    }
  }
  if (answer != 0 && chosen) *chosen = choice;
  return answer;
}

void HostLibrary::SetWindowBusy(HostApp* /*app*/, GuiWindow* window, int32_t busy) {
  if (window) window->SetBusy(busy != 0);
}

// Rows are compared by address, so two rows with equal text are not confused; row must be the node
// in list, not a copy. Without a list or a row both buttons are disabled, and the only row of a
// list disables both as well.
void HostLibrary::UpdateMoveButtons(GuiWindow* /*window*/, Gadget* up, Gadget* down,
                                    const NodeList* list, const ListNode* row) {
  bool first = false, last = false;
  // The empty test must come first, since front and back of an empty list are undefined.
  if (list && row && !list->empty()) {
    first = &list->front() == row;
    last = &list->back() == row;
  }
  bool none = !list || !row;
  if (up) up->SetDisabled(none || first);
  if (down) down->SetDisabled(none || last);
}

// Moves row one place, up for direction 1 and down for 2. The search both finds the iterator that
// splice needs and counts the row's index; a row that is not in the list ends the call before the
// gadget is touched.
void HostLibrary::MoveListNode(Gadget* listGadget, Gadget* up, Gadget* down, GuiWindow* window,
                               NodeList* list, ListNode* row, int32_t direction) {
  if (!list || !row) return;
  auto at = list->begin();
  int32_t index = 0;
  while (at != list->end() && &*at != row) {
    ++at;
    ++index;
  }
  if (at == list->end()) return;
  // The gadget lets go of the list while its links change and gets it back below, with the moved
  // row selected.
  if (listGadget) listGadget->SetList(nullptr);
  if (direction == 1 && at != list->begin()) {
    list->splice(std::prev(at), *list, at);
    --index;
  } else if (direction == 2 && std::next(at) != list->end()) {
    // splice puts the node before the given place, so moving down must aim two ahead: in A B C, A
    // goes before C and gives B A C. It relinks the node without copying, so row stays valid for
    // UpdateMoveButtons.
    list->splice(std::next(at, 2), *list, at);
    ++index;
  }
  if (listGadget) {
    listGadget->SetList(list);
    listGadget->SetNumber(index);
  }
  UpdateMoveButtons(window, up, down, list, row);
}

// The page is recorded even when no back end can show it; without one its name goes to the error
// output. A null anchor becomes an empty page name.
void HostLibrary::ShowHelpPage(HostApp* /*app*/, const char* anchor) {
  std::string page = anchor ? anchor : "";
  windowUI_.helpPages.push_back(page);
  if (gui::Backend* backend = requesters_.backend()) {
    backend->ShowHelp(page);
  } else {
    std::fprintf(stderr, "corvane: help: %s\n", page.c_str());
  }
}

}  // namespace corvane
