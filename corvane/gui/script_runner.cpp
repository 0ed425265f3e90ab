/*
 * Plays a parsed script against model windows in place of a user. Drive hands steps to Step until
 * the window has input; Step changes the gadget's model state, tells the display if there is one,
 * and posts the matching message. The Ask methods serve requesters and take their answers from the
 * same list through TakeAnswer. Both advance one shared position, so answers must stand in the
 * script where the requesters come up. Fail moves that position to the end, after which windows
 * are told to close and requesters count as cancelled.
 */
#include "corvane/gui/script_runner.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>

#include "corvane/gui/describe.h"
#include "corvane/gui/requester_text.h"
#include "corvane/xml/latin1.h"

namespace corvane::gui {

namespace {

// A window that stays open this long after its script ended would never close.
constexpr int kClosesAfterEnd = 100;

// Lets a script name things loosely: case, shortcut marks and trailing colons, dots and blanks do
// not count, so "open" finds "_Open...". An empty caption matches nothing, not even an empty
// reference.
bool SameCaption(const std::string& caption, const std::string& ref) {
  if (caption.empty()) return false;
  if (caption == ref) return true;
  std::string a = WithoutShortcut(caption);
  std::string b = WithoutShortcut(ref);
  auto trimmed = [](std::string text) {
    while (!text.empty() && (text.back() == ':' || text.back() == '.' || text.back() == ' ')) {
      text.pop_back();
    }
    return text;
  };
  return xml::EqualsIgnoreCase(trimmed(a), trimmed(b));
}

// A number from 1, or -1 when the text is none.
int32_t Ordinal(const std::string& text) {
  if (text.empty()) return -1;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
  }
  return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

// Captions are tried before positions, so an entry labelled "2" wins over the second entry. With
// the labels "Low" and "High", both "high" and "2" give index 1; "0" and "3" give -1.
int32_t EntryIndex(const std::vector<std::string>& labels, const std::string& ref) {
  for (size_t i = 0; i < labels.size(); ++i) {
    if (SameCaption(labels[i], ref)) return static_cast<int32_t>(i);
  }
  int32_t n = Ordinal(ref);
  if (n >= 1 && n <= static_cast<int32_t>(labels.size())) return n - 1;
  return -1;
}

std::string Latin1(std::string text) {
  xml::Utf8ToLatin1(text);
  return text;
}

}  // namespace

ScriptRunner::ScriptRunner(Script script, FILE* out, FILE* err)
    : script_(std::move(script)), out_(out), err_(err) {
  // Arguments are converted once here, so later comparisons with model texts and length limits
  // work on one byte per character. Note and Fail convert back to UTF-8 for printing.
  for (ScriptStep& step : script_.steps) {
    for (std::string& arg : step.args) arg = Latin1(arg);
  }
}

void ScriptRunner::Note(const std::string& text) {
  std::fprintf(out_, "%s\n", ToUtf8(text).c_str());
  // Flushed line by line, so the output is complete even when Drive ends the process with _Exit.
  std::fflush(out_);
}

bool ScriptRunner::Fail(const ScriptStep& step, const std::string& why) {
  std::fprintf(err_, "corvane: script line %d (%s): %s\n", step.line, step.verb.c_str(),
               ToUtf8(why).c_str());
  failed_ = true;
  // Moving to the end drops the remaining steps and makes ended() true. The steps themselves stay
  // in place, so references to the current one remain valid.
  next_ = script_.steps.size();
  // The constant result lets Step report a failure and say "no input given" in one return
  // statement.
  return false;
}

void ScriptRunner::Changed(ModelWindow& window, ModelGadget& gadget, Change change) {
  if (display_) display_->Show(window, gadget, change);
}

// Looks a control up by caption or by name; the first reachable match in walk order wins. A match
// that cannot be reached is remembered only to give a better error. Returns null after the failure
// has been reported.
ModelGadget* ScriptRunner::Find(ModelWindow& window, const ScriptStep& step,
                                const std::string& ref) {
  ModelGadget* found = nullptr;
  ModelGadget* hidden = nullptr;
  if (window.root()) {
    window.root()->Walk([&](ModelGadget& gadget) {
      // The walk has no early exit here, so later gadgets are passed over once one is found.
      if (found || gadget.kind == GadgetKind::Layout || gadget.kind == GadgetKind::Space) return;
      if (!SameCaption(CaptionOf(gadget), ref) && !SameCaption(gadget.spec.name, ref)) return;
      if (window.Reachable(gadget)) {
        found = &gadget;
      } else if (!hidden) {
        hidden = &gadget;
      }
    });
  }
  if (found) return found;
  if (hidden) {
    auto [tabs, page] = hidden->EnclosingPage();
    std::string title = tabs && page < static_cast<int32_t>(tabs->spec.labels.size())
                            ? tabs->spec.labels[page]
                            : "another page";
    Fail(step, "\"" + ref + "\" is on the page \"" + title + "\", which is not shown");
  } else {
    Fail(step, "the window has no control \"" + ref + "\"");
  }
  return nullptr;
}

// A disabled gadget is noted and the step skipped, but the script goes on, unlike after Fail.
bool ScriptRunner::Usable(ModelWindow& /*window*/, ModelGadget& gadget, const ScriptStep& step) {
  if (!gadget.spec.disabled) return true;
  Note("! " + CaptionOf(gadget) + " is disabled; " + step.verb + " does nothing");
  return false;
}

void ScriptRunner::Drive(ModelWindow& window) {
  // The window's own input state decides when to stop, not the result of Step. Steps such as
  // "show" or "note" post nothing, so several can run in one call.
  while (!window.HasInput()) {
    if (ended()) {
      // The count is kept in the runner across calls. The first 100 closes are posted; the next
      // attempt ends the process with status 1, so a program that ignores them cannot hang the
      // run.
      if (++closesAfterEnd_ > kClosesAfterEnd) {
        std::fprintf(err_, "corvane: the script ended, but the window \"%s\" does not close\n",
                     ToUtf8(window.spec().title).c_str());
        std::_Exit(1);
      }
      window.Post(WMHI_CLOSEWINDOW);
      return;
    }
    // The position moves on before the step runs, so Fail can still overrule it and a requester
    // reads from the step after this one.
    const ScriptStep& step = script_.steps[next_++];
    Step(window, step);
  }
}

bool ScriptRunner::Step(ModelWindow& window, const ScriptStep& step) {
  const std::string& verb = step.verb;
  const std::vector<std::string>& args = step.args;
  auto need = [&](size_t count) {
    // Extra arguments are accepted; only missing ones fail the step.
    if (args.size() >= count) return true;
    return Fail(step, "needs " + std::to_string(count) + " argument(s)");
  };

  if (verb == "show") {
    DescribeOptions options;
    for (const std::string& arg : args) {
      if (arg == "all") {
        options.allPages = true;
      } else if (arg == "hints") {
        options.hints = true;
      } else {
        return Fail(step, "show takes \"all\" and \"hints\"");
      }
    }
    std::fputs(DescribeWindow(window, options).c_str(), out_);
    std::fflush(out_);
    return false;
  }
  if (verb == "note") {
    if (need(1)) Note("# " + args[0]);
    return false;
  }
  if (verb == "screenshot") {
    if (!need(1)) return false;
    // A missing display is reported but is no failure, so the same script also runs headless.
    if (!display_) {
      std::fprintf(err_, "corvane: no display; screenshot %s not taken\n", args[0].c_str());
      return false;
    }
    std::string error;
    if (!display_->Screenshot(window, args[0], error)) return Fail(step, error);
    std::fprintf(err_, "corvane: screenshot %s\n", args[0].c_str());
    return false;
  }
  if (verb == "close") {
    // The close is posted only if the window has a close gadget, as a user could not click one
    // otherwise. The closing in Drive after the script's end does without this check.
    if (!window.spec().closeGadget) return Fail(step, "the window has no close gadget");
    window.Post(WMHI_CLOSEWINDOW);
    return true;
  }
  if (verb == "key") {
    if (!need(1)) return false;
    const std::string& key = args[0];
    // Each key goes out in the message class its code belongs to: return, escape and tab as
    // vanilla keys, enter and help as raw keys.
    if (key == "return") {
      window.Post(WMHI_VANILLAKEY, KEY_RETURN);
    } else if (key == "enter") {
      window.Post(WMHI_RAWKEY, RAWKEY_ENTER);
    } else if (key == "escape" || key == "esc") {
      window.Post(WMHI_VANILLAKEY, KEY_ESCAPE);
    } else if (key == "help") {
      window.Post(WMHI_RAWKEY, RAWKEY_HELP);
    } else if (key == "tab") {
      window.Post(WMHI_VANILLAKEY, KEY_TAB);
    } else {
      return Fail(step, "keys are return, enter, escape, help and tab");
    }
    return true;
  }
  if (verb == "menu") {
    if (!need(1)) return false;
    const std::vector<MenuItemSpec>& menu = window.spec().menu;
    for (size_t i = 0; i < menu.size(); ++i) {
      if (SameCaption(menu[i].label, args[0])) {
        // The message carries the item's position in the menu, counted from 0.
        window.Post(WMHI_MENUPICK, static_cast<uint16_t>(i));
        return true;
      }
    }
    return Fail(step, "the menu has no item \"" + args[0] + "\"");
  }
  if (verb == "page") {
    if (!need(1)) return false;
    ModelGadget* tabs = nullptr;
    if (window.root()) {
      window.root()->Walk([&](ModelGadget& gadget) {
        // Without a name to go by, the first reachable tab bar in walk order is taken.
        if (!tabs && gadget.kind == GadgetKind::ClickTab && window.Reachable(gadget)) {
          tabs = &gadget;
        }
      });
    }
    if (!tabs) return Fail(step, "the window has no tab bar");
    int32_t index = EntryIndex(tabs->spec.labels, args[0]);
    // Runs only if neither the full label nor a page number matched, and stops at the first hit.
    for (size_t i = 0; index < 0 && i < tabs->spec.labels.size(); ++i) {
      // "_2 Make" also answers to "make".
      std::string label = WithoutShortcut(tabs->spec.labels[i]);
      size_t blank = label.find(' ');
      if (blank != std::string::npos && SameCaption(label.substr(blank + 1), args[0])) {
        index = static_cast<int32_t>(i);
      }
    }
    if (index < 0) return Fail(step, "the tab bar has no page \"" + args[0] + "\"");
    if (!Usable(window, *tabs, step)) return false;
    // The model and the display are brought up to date before the message goes out, so whoever
    // handles it finds the new page already set. The other control steps keep this order.
    tabs->spec.number = index;
    Changed(window, *tabs, Change::Number);
    window.Post(WMHI_GADGETUP | tabs->Id(), static_cast<uint16_t>(index));
    return true;
  }
  // TakeAnswer consumes these verbs while a requester is open; one that gets as far as this has
  // nothing to answer.
  if (verb == "answer" || verb == "file" || verb == "cancel") {
    return Fail(step, "no requester is open");
  }

  // The steps on one control.
  static const char* const kControlVerbs[] = {"press",  "click",    "tick",   "untick",
                                              "toggle", "type",     "choose", "select",
                                              "double", "activate", "sort"};
  bool known = false;
  for (const char* name : kControlVerbs) known = known || verb == name;
  // Checked before the arguments and the control, so a misspelt verb is reported as such and not
  // as a missing control.
  if (!known) return Fail(step, "unknown step");
  if (!need(1)) return false;
  ModelGadget* gadget = Find(window, step, args[0]);
  if (!gadget) return false;
  // Handled ahead of the disabled check, so it also applies to a disabled gadget. It posts no
  // message itself, hence the false.
  if (verb == "activate") {
    window.ActivateGadget(gadget);
    return false;
  }
  if (!Usable(window, *gadget, step)) return false;
  // Message class and gadget id share one word; the step's value, where it has one, goes
  // separately as the code.
  const uint32_t gadgetUp = WMHI_GADGETUP | gadget->Id();

  if (verb == "press" || verb == "click") {
    if (gadget->kind != GadgetKind::Button) return Fail(step, "\"" + args[0] + "\" is no button");
    window.Post(gadgetUp);
    return true;
  }
  if (verb == "tick" || verb == "untick" || verb == "toggle") {
    if (gadget->kind != GadgetKind::CheckBox) {
      return Fail(step, "\"" + args[0] + "\" is no checkbox");
    }
    int32_t state = verb == "tick" ? 1 : verb == "untick" ? 0 : !gadget->spec.number;
    // Ticking a ticked box changes nothing, so no message is sent and Drive goes on to the next
    // step. "toggle" cannot end here from a state of 0 or 1.
    if (state == gadget->spec.number) {
      Note("! " + CaptionOf(*gadget) + " is already " + (state ? "ticked" : "unticked"));
      return false;
    }
    gadget->spec.number = state;
    Changed(window, *gadget, Change::Number);
    window.Post(gadgetUp, static_cast<uint16_t>(state));
    return true;
  }
  if (verb == "type") {
    if (!need(2)) return false;
    if (gadget->kind == GadgetKind::Integer) {
      char* end = nullptr;
      long value = std::strtol(args[1].c_str(), &end, 10);
      // The whole argument must be a number: "12x" leaves end at the 'x' and fails.
      if (args[1].empty() || *end) return Fail(step, "\"" + args[1] + "\" is no number");
      // An integer gadget keeps to its bounds.
      gadget->spec.number =
          static_cast<int32_t>(std::clamp<long>(value, gadget->spec.min, gadget->spec.max));
    } else if (gadget->kind == GadgetKind::String || gadget->kind == GadgetKind::RichEdit) {
      if (gadget->spec.readOnly) return Fail(step, "\"" + args[0] + "\" cannot be edited");
      std::string text = args[1];
      // Longer text is cut rather than refused: with maxChars 5, "corvane" becomes "corva".
      if (static_cast<int32_t>(text.size()) > gadget->spec.maxChars) {
        text.resize(gadget->spec.maxChars);
      }
      gadget->spec.text = text;
    } else {
      return Fail(step, "\"" + args[0] + "\" is no text or number field");
    }
    Changed(window, *gadget, gadget->kind == GadgetKind::Integer ? Change::Number : Change::Text);
    window.Post(gadgetUp);
    return true;
  }
  if (verb == "choose") {
    if (!need(2)) return false;
    if (gadget->kind != GadgetKind::Chooser && gadget->kind != GadgetKind::RadioButton) {
      return Fail(step, "\"" + args[0] + "\" is no chooser");
    }
    // The choice may be given by caption or by position from 1; the model and the message both
    // hold the index from 0.
    int32_t index = EntryIndex(gadget->spec.labels, args[1]);
    if (index < 0) return Fail(step, "\"" + args[0] + "\" offers no \"" + args[1] + "\"");
    gadget->spec.number = index;
    Changed(window, *gadget, Change::Number);
    window.Post(gadgetUp, static_cast<uint16_t>(index));
    return true;
  }
  if (verb == "sort") {
    if (!need(2)) return false;
    if (gadget->kind != GadgetKind::ListBrowser || !gadget->spec.sortable) {
      return Fail(step, "\"" + args[0] + "\" cannot be sorted");
    }
    int32_t column = EntryIndex(gadget->spec.columnTitles, args[1]);
    if (column < 0) return Fail(step, "\"" + args[0] + "\" has no column \"" + args[1] + "\"");
    // The rows are not reordered here. The click and its column are left in the gadget for the
    // handler of the message, so they are set before it is posted.
    gadget->relEvent = LBRE_TITLECLICK;
    gadget->relColumn = column;
    window.Post(gadgetUp, static_cast<uint16_t>(column));
    return true;
  }
  // select, double
  if (!need(2)) return false;
  if (gadget->kind != GadgetKind::ListBrowser) return Fail(step, "\"" + args[0] + "\" is no list");
  if (gadget->spec.readOnly) {
    Note("! " + CaptionOf(*gadget) + " is read-only; nothing is selected");
    return false;
  }
  // All rows are resolved and checked before anything is changed, so a step that fails leaves the
  // old selection alone.
  std::vector<ListNode*> rows = gadget->Rows();
  std::vector<int32_t> chosen;
  for (size_t i = 1; i < args.size(); ++i) {
    // "none" adds no row; given alone it empties the selection.
    if (args[i] == "none") continue;
    int32_t index = -1;
    for (size_t r = 0; r < rows.size() && index < 0; ++r) {
      // Row texts must match exactly, case included, unlike captions. A text match comes before a
      // row number.
      if (rows[r]->Text() == args[i]) index = static_cast<int32_t>(r);
    }
    int32_t n = Ordinal(args[i]);
    if (index < 0 && n >= 1 && n <= static_cast<int32_t>(rows.size())) index = n - 1;
    if (index < 0) return Fail(step, "\"" + args[0] + "\" has no row \"" + args[i] + "\"");
    chosen.push_back(index);
  }
  if (chosen.size() > 1 && !gadget->spec.multiSelect) {
    return Fail(step, "\"" + args[0] + "\" takes one row at a time");
  }
  if (gadget->spec.multiSelect) {
    // The new choice replaces the old one, so each row is cleared first. Single-selection lists
    // keep their choice in spec.number alone.
    for (ListNode* row : rows) row->ln_Flags &= ~LNF_SELECTED;
    for (int32_t index : chosen) rows[index]->ln_Flags |= LNF_SELECTED;
  }
  // The last row named becomes the current one: the arguments "3" and "1" select rows 2 and 0 and
  // leave 0 here. With nothing chosen it is -1, which goes out as 65535 in the 16-bit code.
  gadget->spec.number = chosen.empty() ? -1 : chosen.back();
  gadget->relEvent = verb == "double" ? LBRE_DOUBLECLICK : LBRE_NORMAL;
  Changed(window, *gadget, Change::Number);
  window.Post(gadgetUp, static_cast<uint16_t>(gadget->spec.number));
  return true;
}

// --- requesters -------------------------------------------------------------

void ScriptRunner::PrintRequester(const char* kind, const RequesterSpec& spec) {
  // Title and body lose their layout codes, while the buttons are printed raw, so the output shows
  // their shortcut marks and bars.
  std::string line = std::string(kind) + " " + Quoted(PlainRequesterText(spec.title)) + " " +
                     Quoted(PlainRequesterText(spec.body));
  if (!spec.buttons.empty()) line += " [" + spec.buttons + "]";
  Note(line);
}

// Finds the step that answers an open requester, printing any notes on the way. Any other verb
// fails the script. Null means no answer, either from that failure or because the steps ran out,
// and the callers treat it as a cancel. The pointer leads into the runner's own step list, which
// is not resized.
const ScriptStep* ScriptRunner::TakeAnswer(const char* what) {
  while (!ended()) {
    const ScriptStep& step = script_.steps[next_];
    if (step.verb == "note") {
      ++next_;
      if (!step.args.empty()) Note("# " + step.args[0]);
      continue;
    }
    if (step.verb == "answer" || step.verb == "file" || step.verb == "cancel") {
      ++next_;
      return &step;
    }
    Fail(step, std::string("a ") + what + " is open; the script must answer it first");
    return nullptr;
  }
  Note("  (no answer in the script: cancelled)");
  return nullptr;
}

// Turns an answer step into the number of a button; 0 stands both for the rightmost button and for
// cancelled or failed. For "_Yes|_Forget|_No", "forget" and "2" both give 2, "no" and "0" give 0,
// and "3" fails.
int32_t ScriptRunner::Button(const RequesterSpec& spec, const ScriptStep* step, size_t arg) {
  if (!step || step->verb == "cancel" || step->verb == "file") return 0;
  std::vector<ButtonLabel> labels = ParseButtons(spec.buttons);
  if (arg >= step->args.size()) {
    Fail(*step, "answer needs the button");
    return 0;
  }
  const std::string& ref = step->args[arg];
  for (const ButtonLabel& label : labels) {
    if (SameCaption(label.text, ref) || ref == std::to_string(label.answer)) {
      Note("  -> " + label.text);
      return label.answer;
    }
  }
  Fail(*step, "the requester has no button \"" + ref + "\"");
  return 0;
}

int32_t ScriptRunner::Ask(const RequesterSpec& spec) {
  PrintRequester("requester", spec);
  return Button(spec, TakeAnswer("requester"), 0);
}

int32_t ScriptRunner::AskText(const RequesterSpec& spec, std::string& text, size_t size) {
  PrintRequester("text requester", spec);
  Note("  text " + Quoted(text));
  const ScriptStep* step = TakeAnswer("text requester");
  int32_t answer = Button(spec, step, 0);
  // The text changes only if a button other than the rightmost was chosen and the step brings a
  // second argument; otherwise the caller's text stands.
  if (answer != 0 && step && step->args.size() > 1) {
    text = step->args[1];
    // One place of size is kept back, so a size of 16 leaves at most 15 characters. A size of 0
    // sets no limit.
    if (size > 0 && text.size() > size - 1) text.resize(size - 1);
    Note("  typed " + Quoted(text));
  }
  return answer;
}

bool ScriptRunner::AskFile(const FileRequestSpec& spec, FileRequestResult& result) {
  RequesterSpec shown;
  shown.title = spec.title;
  shown.body = std::string(spec.drawersOnly ? "drawer" : "file") + " in " + Quoted(spec.drawer) +
               (spec.file.empty() ? "" : " " + Quoted(spec.file)) +
               (spec.pattern.empty() ? "" : " pattern " + Quoted(spec.pattern));
  PrintRequester("file requester", shown);
  const ScriptStep* step = TakeAnswer("file requester");
  // Only "file" fills the result; on each path that returns false it is left untouched. An
  // "answer" step also fails the script, whereas "cancel" is an ordinary outcome.
  if (!step || step->verb != "file") {
    if (step && step->verb == "answer") Fail(*step, "a file requester is answered with \"file\"");
    Note("  -> cancelled");
    return false;
  }
  if (step->args.empty()) {
    Fail(*step, "file needs the drawer");
    return false;
  }
  result.fr_Drawer = step->args[0];
  // The first argument is the drawer and the rest are files. Without multiSelect only the first
  // file is kept, and fr_File repeats the first of the list or stays empty when just a drawer was
  // given.
  result.fr_Files.assign(step->args.begin() + 1, step->args.end());
  if (!spec.multiSelect && result.fr_Files.size() > 1) result.fr_Files.resize(1);
  result.fr_File = result.fr_Files.empty() ? "" : result.fr_Files.front();
  Note("  -> " + Quoted(result.fr_Drawer) +
       (result.fr_File.empty() ? "" : " " + Quoted(result.fr_File)));
  return true;
}

int32_t ScriptRunner::AskChoice(const RequesterSpec& spec, const std::vector<std::string>& choices,
                                int32_t& chosen) {
  PrintRequester("choice requester", spec);
  for (size_t i = 0; i < choices.size(); ++i) {
    // Numbered from 1, as a script may refer to them, with a star on the current choice: if chosen
    // is 1, the second line starts with "2*".
    Note("  " + std::to_string(i + 1) + (static_cast<int32_t>(i) == chosen ? "* " : ". ") +
         choices[i]);
  }
  const ScriptStep* step = TakeAnswer("choice requester");
  int32_t answer = Button(spec, step, 0);
  // Without a second argument the preset choice is confirmed as it stands. An unknown choice turns
  // the answer into 0 and leaves chosen unchanged.
  if (answer != 0 && step && step->args.size() > 1) {
    int32_t index = EntryIndex(choices, step->args[1]);
    if (index < 0) {
      Fail(*step, "the requester offers no \"" + step->args[1] + "\"");
      return 0;
    }
    chosen = index;
  }
  return answer;
}

}  // namespace corvane::gui
