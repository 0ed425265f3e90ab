// corvane complete --interactive: a small editor in the terminal with the
// help-as-you-type list under the cursor line. The terminal is driven by
// ncurses (packaged in Debian, on every system, and enough for a text view
// with colours and function keys).
#include <curses.h>

#include <unistd.h>
#include <algorithm>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

#include "corvane/cli/complete_command.h"
#include "corvane/cli/complete_session.h"
#include "corvane/cli/project_args.h"
#include "corvane/cli/text_out.h"
#include "corvane/host/host_library.h"
#include "host/dictionary.h"
#include "host/help_list.h"

namespace corvane::cli {

namespace {

// Runs a small text editor: each turn of Editor::Run draws the screen, reads one key and acts on
// it. Text and cursor live in the session's document, while Editor keeps the selection, the
// scrolling and the messages. A typed edit changes the text in place and then goes through Edited,
// which sets the cursor, rescans and rebuilds the list; a cursor move needs just the new cursor
// and Update. RunCompleteInteractive opens the session before Screen starts ncurses, so that its
// errors appear on the ordinary terminal.
constexpr int kListRows = 10;
constexpr short kPairHeading = 1;
constexpr short kPairName = 2;
constexpr short kPairStatus = 3;

// What followed an Esc: nothing that belongs to it (kNone), a Return asking for a jump (kJump), or
// a sequence that is read and dropped (kIgnore).
enum class Key { kNone, kIgnore, kJump };

// The lines of a text as offsets of their starts.
std::vector<size_t> LineStarts(const std::string& text) {
  // Even an empty text has one line, and a final newline opens one more: "a\nb\n" gives 0, 2 and
  // 4.
  std::vector<size_t> starts{0};
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') starts.push_back(i + 1);
  }
  return starts;
}

// Keeps references to the session and the library, so both must outlive it.
class Editor {
 public:
  Editor(CompletionSession& session, HostLibrary& library, bool caseSensitive, bool colour)
      : session_(session), library_(library), caseSensitive_(caseSensitive), colour_(colour) {}

  int Run();

 private:
  std::string& Text() { return session_.document()->hf_Text; }
  void Update();
  void Edited(size_t cursor);
  void Draw();
  void DrawLine(int row, const std::string& line, int from, int width, attr_t attr);
  void DrawList(int cursorRow, int width, int height);
  void Put(const std::string& latin1, attr_t attr);
  void MoveLines(int delta);
  void Choose(bool jump);
  std::vector<ListNode*> Shown();
  Key ReadEscape();
  void Save();

  CompletionSession& session_;
  HostLibrary& library_;
  bool caseSensitive_;
  bool colour_;
  bool listOpen_ = true;
  bool modified_ = false;
  // Set by the first Ctrl-Q on a changed text, so that the next one quits; Edited withdraws it.
  bool quitAsked_ = false;
  // Counts generation 2 nodes, not rows, so headings are left out. It is limited to the last entry
  // wherever it is used as an index.
  size_t selected_ = 0;  // among the shown entries
  // The document line in the top row, from 0; Draw moves it just far enough to keep the cursor in
  // view.
  int top_ = 0;
  int32_t scroll_ = 0;
  std::string status_;
  std::string helpShown_;
};

void Editor::Update() {
  int32_t count = 0;
  session_.Update(caseSensitive_, count, scroll_);
  // The list may hold other entries now, so an old selection would point at an unrelated one.
  selected_ = 0;
}

// Expects the text to be changed already and takes the cursor's new offset. The rescan must come
// before Update, so that the list is built from the new text. It also reopens a list that Esc or a
// choice had closed.
void Editor::Edited(size_t cursor) {
  modified_ = true;
  quitAsked_ = false;
  session_.SetCursor(cursor);
  session_.Rescan();
  listOpen_ = true;
  Update();
}

// The pointers lead into hl_Nodes itself, so they must not be kept once the list is rebuilt.
// Headings are included.
std::vector<ListNode*> Editor::Shown() {
  std::vector<ListNode*> shown;
  for (ListNode& node : session_.app().ha_HelpList.hl_Nodes) {
    if (!(node.ln_Flags & LNF_HIDDEN)) shown.push_back(&node);
  }
  return shown;
}

// Callers measure and cut the text before this conversion, while one byte is still one character;
// an accented letter takes two bytes in UTF-8.
void Editor::Put(const std::string& latin1, attr_t attr) {
  attron(attr);
  addstr(Latin1ToUtf8(latin1).c_str());
  attroff(attr);
}

// Walks the line from its start even when from is further right, because the width of a tab
// depends on the column it begins in.
void Editor::DrawLine(int row, const std::string& line, int from, int width, attr_t attr) {
  move(row, 0);
  std::string shown;
  int column = 0;
  for (char c : line) {
    if (c == '\t') {
      // Tab stops lie every 8 columns: a tab at column 3 fills up to 8, one at column 8 up to 16.
      int next = (column / 8 + 1) * 8;
      for (; column < next; ++column) {
        if (column >= from && column < from + width) shown += ' ';
      }
      continue;
    }
    if (column >= from && column < from + width) {
      // A control byte becomes one '?', so it keeps its cell and cannot steer the terminal.
      // Without the cast, letters above 0x7F would be negative where char is signed and would turn
      // into '?' too.
      shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    }
    ++column;
  }
  Put(shown, attr);
  clrtoeol();
}

void Editor::DrawList(int cursorRow, int width, int height) {
  std::vector<ListNode*> shown = Shown();
  HelpListPanel& list = session_.app().ha_HelpList;
  if (!listOpen_ || shown.empty()) return;
  int rows = std::min<int>(kListRows, static_cast<int>(shown.size()));
  bool button = !list.hl_ButtonText.empty();
  int needed = rows + (button ? 1 : 0);
  int first = cursorRow + 1;
  // With too little room below, the list goes above the cursor line. With height 23, the cursor in
  // row 20 and 11 rows needed, 21 + 11 exceeds 23, so it starts at 9 and ends in row 19.
  if (first + needed > height) first = std::max(0, cursorRow - needed);
  // The entry selected stays in view.
  std::vector<size_t> entries;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (shown[i]->ln_Generation == 2) entries.push_back(i);
  }
  // Translates the selection from entries to rows: with a heading followed by two entries, entries
  // holds 1 and 2, and selected_ 1 means row 2.
  size_t selectedRow = entries.empty() ? 0 : entries[std::min(selected_, entries.size() - 1)];
  // Scrolls just enough to make the selected row the last one visible: row 12 in a window of 10
  // gives from 3.
  size_t from = selectedRow >= static_cast<size_t>(rows) ? selectedRow - rows + 1 : 0;
  int shift = scroll_ / kEditorCharWidth;
  for (int r = 0; r < rows && from + r < shown.size(); ++r) {
    const ListNode& node = *shown[from + r];
    move(first + r, 2);
    attr_t base = from + r == selectedRow && !entries.empty() ? A_REVERSE : A_NORMAL;
    // Two spaces for each generation below the first. The max keeps a generation of 0 from
    // becoming a huge size_t.
    std::string indent(static_cast<size_t>(2 * std::max(0, node.ln_Generation - 1)), ' ');
    auto* item = reinterpret_cast<const HelpItem*>(node.ln_UserData);
    std::vector<LabelPart> parts;
    if (node.ln_Generation <= 1) {
      parts.push_back({node.Text(), LABEL_HIGHLIGHTPEN});
    } else if (item && item->hi_Label) {
      parts = item->hi_Label->li_Parts;
    } else {
      parts.push_back({node.Text(), LABEL_TEXTPEN});
    }
    // The indent goes in as a part of its own so that sideways scrolling uses it up first: a shift
    // of 5 on an entry removes its two spaces and then three letters.
    parts.insert(parts.begin(), LabelPart{indent, LABEL_TEXTPEN});
    int skip = node.ln_Generation == 2 ? shift : 0;
    // Rows start in column 2, and two more columns stay free on the right.
    int room = width - 4;
    for (const LabelPart& part : parts) {
      std::string text = part.lp_Text;
      if (skip > 0) {
        size_t cut = std::min<size_t>(static_cast<size_t>(skip), text.size());
        text.erase(0, cut);
        skip -= static_cast<int>(cut);
      }
      if (static_cast<int>(text.size()) > room) text.resize(static_cast<size_t>(std::max(0, room)));
      room -= static_cast<int>(text.size());
      attr_t attr = base;
      if (node.ln_Generation <= 1) {
        attr |= colour_ ? COLOR_PAIR(kPairHeading) | A_BOLD : A_UNDERLINE;
      } else if (part.lp_Pen == LABEL_HIGHLIGHTPEN) {
        attr |= colour_ ? COLOR_PAIR(kPairName) | A_BOLD : A_BOLD;
      }
      Put(text, attr);
    }
    // Fills the rest of the row, so the selection bar has full length and no document text shows
    // through.
    Put(std::string(static_cast<size_t>(std::max(0, room)), ' '), base);
  }
  if (button) {
    move(first + rows, 2);
    Put("[F1] " + list.hl_ButtonText, A_BOLD);
    clrtoeol();
  }
}

// Paints in layers, later ones over earlier ones: text, list, status line, help.
void Editor::Draw() {
  erase();
  // The last screen row belongs to the status line.
  int height = LINES - 1;
  int width = COLS;
  HostFile* file = session_.document();
  const std::string& text = file->hf_Text;
  std::vector<size_t> starts = LineStarts(text);
  int cursorLine = file->hf_CursorLine - 1;
  int column = file->hf_CursorColumn;
  // Scrolls no further than needed: with height 23 and top_ 0, a move to line index 30 sets top_
  // to 8 and puts that line in the bottom row.
  if (cursorLine < top_) top_ = cursorLine;
  if (cursorLine >= top_ + height) top_ = cursorLine - height + 1;
  int from = column >= width ? column - width + 1 : 0;
  for (int row = 0; row < height && top_ + row < static_cast<int>(starts.size()); ++row) {
    size_t begin = starts[static_cast<size_t>(top_ + row)];
    size_t end = text.find('\n', begin);
    DrawLine(row, text.substr(begin, end == std::string::npos ? std::string::npos : end - begin),
             from, width, A_NORMAL);
  }
  DrawList(cursorLine - top_, width, height);
  move(LINES - 1, 0);
  std::string line = HostPathOf(file->hf_Path) + (modified_ ? " (changed)" : "") + "  " +
                     std::to_string(file->hf_CursorLine) + ":" +
                     std::to_string(file->hf_CursorColumn + 1) + "  " +
                     (status_.empty() ? "Ctrl-S save  Ctrl-Q quit  Esc close list" : status_);
  if (static_cast<int>(line.size()) > width) line.resize(static_cast<size_t>(width));
  attr_t statusAttr = colour_ ? COLOR_PAIR(kPairStatus) : A_REVERSE;
  attron(statusAttr);
  addstr(line.c_str());
  for (int i = static_cast<int>(line.size()); i < width; ++i) addch(' ');
  attroff(statusAttr);
  if (!helpShown_.empty()) {
    std::vector<std::string> rows;
    size_t start = 0;
    // After a final newline start equals the size, where substr still gives an empty row.
    while (start <= helpShown_.size() && rows.size() < static_cast<size_t>(height - 2)) {
      size_t end = helpShown_.find('\n', start);
      rows.push_back(helpShown_.substr(start, end == std::string::npos ? end : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    for (size_t r = 0; r < rows.size(); ++r) {
      move(static_cast<int>(r) + 1, 2);
      std::string row = rows[r];
      if (static_cast<int>(row.size()) > width - 4) row.resize(static_cast<size_t>(width - 4));
      Put(row, A_REVERSE);
      clrtoeol();
    }
  }
  // Done last, since the drawing above has moved the terminal cursor about.
  move(cursorLine - top_, column - from);
  refresh();
}

void Editor::MoveLines(int delta) {
  HostFile* file = session_.document();
  std::vector<size_t> starts = LineStarts(file->hf_Text);
  int line = std::clamp(file->hf_CursorLine - 1 + delta, 0, static_cast<int>(starts.size()) - 1);
  int column = file->hf_CursorColumn;
  session_.SetCursor(session_.OffsetOf(line + 1, column + 1));
}

// Turns the selected visible entry into the number the session expects, which counts from 1 over
// every node. With a heading, a hidden entry and a visible one, selection 0 becomes node 3.
void Editor::Choose(bool jump) {
  std::vector<ListNode*> shown = Shown();
  std::vector<ListNode*> entries;
  for (ListNode* node : shown) {
    if (node->ln_Generation == 2) entries.push_back(node);
  }
  if (!listOpen_ || entries.empty()) return;
  ListNode* node = entries[std::min(selected_, entries.size() - 1)];
  NodeList& nodes = session_.app().ha_HelpList.hl_Nodes;
  size_t index = 1;
  for (ListNode& n : nodes) {
    if (&n == node) break;
    ++index;
  }
  HostFile* before = session_.document();
  // A copy, so that an edit made by the choice can be told from a choice that changed nothing.
  std::string text = before->hf_Text;
  size_t helpCount = library_.helpUI().functionHelp.size();
  uint32_t result = 0;
  session_.Choose(index, jump, result);
  // A longer record is the sign that the choice produced help; the newest text is the one shown.
  if (library_.helpUI().functionHelp.size() > helpCount) {
    helpShown_ = library_.helpUI().functionHelp.back() + "\n\n(any key closes the help)";
  }
  if (session_.document() != before) {
    status_ = "showing " + HostPathOf(session_.document()->hf_Path);
    modified_ = false;
  }
  if (before->hf_Text != text) {
    modified_ = true;
    session_.Rescan();
  }
  // No Update is needed while the list is closed. Typing, deleting or moving left or right opens
  // it again with fresh entries.
  listOpen_ = false;
  if (!result) status_ = "nothing to do for that entry";
}

void Editor::Save() {
  std::string error;
  if (session_.Save(error)) {
    modified_ = false;
    status_ = "saved";
  } else {
    // modified_ stays as it was, so quitting still warns about the text that was not saved.
    status_ = "cannot save: " + error;
  }
}

// After an Esc: Alt+Return, or Shift+Return as xterm ("\e[27;2;13~") and
// the CSI u form ("\e[13;2u") report it, ask for a jump.
Key Editor::ReadEscape() {
  // The rest of an escape sequence follows at once, so 50 ms without a byte means that Esc was
  // pressed alone. Each way out must restore timeout(-1), or the getch in Run would stop waiting
  // for keys.
  timeout(50);
  int c = getch();
  if (c == '\r' || c == '\n' || c == KEY_ENTER) {
    timeout(-1);
    return Key::kJump;
  }
  if (c != '[') {
    // This key was not part of a sequence, so it goes back for Run to read as the next one.
    if (c != ERR) ungetch(c);
    timeout(-1);
    return Key::kNone;
  }
  std::string sequence;
  // A letter or '~' ends a sequence; the size limit and the timeout stop one that never ends.
  while ((c = getch()) != ERR && sequence.size() < 16) {
    sequence += static_cast<char>(c);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '~') break;
  }
  timeout(-1);
  if (sequence == "27;2;13~" || sequence == "13;2u") return Key::kJump;
  return Key::kIgnore;  // an unknown sequence
}

int Editor::Run() {
  Update();
  while (true) {
    Draw();
    int c = getch();
    // The key that closes the help is used up by that and does nothing else.
    if (!helpShown_.empty()) {
      helpShown_.clear();
      continue;
    }
    // Cleared before the key is handled, so a message set below stays visible until the next key.
    status_.clear();
    size_t cursor = session_.CursorOffset();
    // Fetched anew in each turn, because a choice may have switched the session to another
    // document.
    std::string& text = Text();
    std::vector<ListNode*> shown = Shown();
    size_t entries = std::count_if(shown.begin(), shown.end(),
                                   [](const ListNode* n) { return n->ln_Generation == 2; });
    bool listing = listOpen_ && entries > 0;
    switch (c) {
      case 17:  // Ctrl-Q
      case 24:  // Ctrl-X
        if (modified_ && !quitAsked_) {
          quitAsked_ = true;
          status_ = "unsaved changes: Ctrl-Q again quits without saving";
          break;
        }
        return kExitOk;
      case 19:  // Ctrl-S
      case KEY_F(2):
        Save();
        break;
      case KEY_F(1): {
        const LexNode* target = session_.app().ha_Editor.ha_HelpTarget;
        if (target) helpShown_ = target->lx_Target + ": " + target->lx_Description;
        break;
      }
      case 27: {
        Key key = ReadEscape();
        if (key == Key::kJump && listing) {
          Choose(true);
        } else if (key == Key::kNone) {
          listOpen_ = false;
        }
        break;
      }
      case KEY_UP:
      case KEY_DOWN:
        if (listing) {
          if (c == KEY_UP && selected_ > 0) --selected_;
          if (c == KEY_DOWN && selected_ + 1 < entries) ++selected_;
        } else {
          MoveLines(c == KEY_UP ? -1 : 1);
          Update();
        }
        break;
      case KEY_PPAGE:
      case KEY_NPAGE:
        // The text area has LINES - 1 rows, so paging by one less keeps a line of the previous
        // page in view.
        MoveLines(c == KEY_PPAGE ? -(LINES - 2) : LINES - 2);
        Update();
        break;
      case KEY_LEFT:
        if (cursor > 0) session_.SetCursor(cursor - 1);
        listOpen_ = true;
        Update();
        break;
      case KEY_RIGHT:
        if (cursor < text.size()) session_.SetCursor(cursor + 1);
        listOpen_ = true;
        Update();
        break;
      case KEY_HOME:
      case KEY_END: {
        // At offset 0 there is nothing before the cursor, and cursor - 1 would wrap around. In
        // "ab\ncd" with the cursor at 4, the search from 3 finds the newline at 2, so Home goes to
        // 3 and End to 5.
        size_t start = cursor == 0 ? std::string::npos : text.rfind('\n', cursor - 1);
        start = start == std::string::npos ? 0 : start + 1;
        size_t end = text.find('\n', cursor);
        session_.SetCursor(c == KEY_HOME ? start : (end == std::string::npos ? text.size() : end));
        Update();
        break;
      }
      case '\r':
      case '\n':
      case KEY_ENTER:
        // While entries are listed Return chooses one; to insert a newline instead, the list has
        // to be closed first with Esc.
        if (listing) {
          Choose(false);
        } else {
          text.insert(cursor, 1, '\n');
          Edited(cursor + 1);
        }
        break;
      case KEY_BACKSPACE:
      case 127:
      // Terminals differ in whether Backspace sends 127 or 8, so both are taken along with the
      // ncurses key code.
      case 8:
        if (cursor > 0) {
          text.erase(cursor - 1, 1);
          Edited(cursor - 1);
        }
        break;
      case KEY_DC:
        if (cursor < text.size()) {
          text.erase(cursor, 1);
          Edited(cursor);
        }
        break;
      default:
        // Lets in tab, printable ASCII and the upper Latin-1 range, one byte per character.
        // ncurses key codes lie above 0xFF and so are not inserted.
        if (c == '\t' || (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF)) {
          text.insert(cursor, 1, static_cast<char>(c));
          Edited(cursor + 1);
        }
        break;
    }
  }
}

// ncurses set up on entry and the terminal given back on every way out.
class Screen {
 public:
  explicit Screen(bool wantColour) {
    // Has to come before initscr, as ncurses takes the character encoding from the locale, and Put
    // writes UTF-8.
    std::setlocale(LC_ALL, "");
    initscr();
    // Raw mode delivers Ctrl-S, Ctrl-Q and Ctrl-C as plain keys rather than as flow control and an
    // interrupt.
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    set_escdelay(25);
    colour_ = wantColour && has_colors();
    if (colour_) {
      start_color();
      // Makes -1 usable below as the terminal's own background.
      use_default_colors();
      init_pair(kPairHeading, COLOR_RED, -1);
      init_pair(kPairName, COLOR_CYAN, -1);
      init_pair(kPairStatus, COLOR_BLACK, COLOR_WHITE);
    }
  }
  ~Screen() { endwin(); }
  bool colour() const { return colour_; }

 private:
  bool colour_ = false;
};

}  // namespace

int RunCompleteInteractive(Context& context, const CompleteOptions& options) {
  if (!isatty(0) || !isatty(1)) {
    std::fprintf(context.err, "corvane complete: --interactive needs a terminal\n");
    return kExitUsage;
  }
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  CompletionSession session(*host);
  int exitCode = kExitUsage;
  if (!session.Open(context, "complete", options.file, options.project, exitCode)) return exitCode;
  session.SetCursor(0);
  const char* noColour = std::getenv("NO_COLOR");
  // NO_COLOR counts when it has any non-empty value, so "0" turns colours off too.
  bool wantColour = !context.global.noColor && !(noColour && *noColour);
  int status;
  {
    // The inner block ends the ncurses screen before the note below is printed, which would
    // otherwise be lost with the screen.
    Screen screen(wantColour);
    Editor editor(session, host->host(), options.caseSensitive, screen.colour());
    status = editor.Run();
  }
  if (!session.dictionaryNote().empty()) {
    std::fprintf(context.err, "corvane complete: %s: no system entries\n",
                 session.dictionaryNote().c_str());
  }
  return status;
}

}  // namespace corvane::cli
