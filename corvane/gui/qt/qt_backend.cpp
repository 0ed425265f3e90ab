/*
 * Shows model windows as Qt dialogs and turns what the user does into input for the window's
 * queue. OpenWindow builds a WindowDialog and stores it as the window's peer, later changes reach
 * the widgets through that peer, and CloseWindow clears it again. WaitInput either runs a Qt event
 * loop or, with a script, lets the ScriptRunner drive the window; requesters are answered by the
 * runner in the same way. An event filter on the whole application handles the common keys and
 * holds back input while a window is busy.
 */
#include "corvane/gui/qt/qt_backend.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

#include <cstdlib>
#include <map>

#include "corvane/gui/qt/qt_window.h"
#include "corvane/gui/requester_text.h"
#include "corvane/paths/host_path.h"

namespace corvane::gui {

namespace {

using qt::FromLatin1;
using qt::Mnemonic;
using qt::ToLatin1;
using qt::WindowDialog;

// QApplication keeps references to argc and argv for its whole life, so they live at file scope.
// The name is a writable array because argv takes char*, not const char*.
int g_argc = 1;
char g_name[] = "corvane";
char* g_argv[] = {g_name, nullptr};

// One application per process, kept until it ends: connecting to the
// display again for every window command is slow and, on a loaded X server,
// may be refused; and Qt must not be torn down after main returns.
void EnsureApplication() {
  if (QApplication::instance()) return;
  static QApplication* application = new QApplication(g_argc, g_argv);
  (void)application;
}

// Asked before a QApplication is made, because Qt ends the process when it finds no display. A
// platform named in QT_QPA_PLATFORM counts as well, since Qt has platforms such as offscreen that
// need none.
bool HaveDisplay(std::string& why) {
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
  if (const char* platform = std::getenv("QT_QPA_PLATFORM"); platform && *platform) return true;
  why = "no display (DISPLAY is not set)";
  return false;
}

// AmigaDOS patterns the requesters get, as Qt's name filters: "#?" is "*",
// alternatives in parentheses become several filters.
QStringList NameFilters(const std::string& pattern) {
  if (pattern.empty()) return {};
  std::string text = pattern;
  // Each pass shortens the text and puts in no new "#?", so the loop ends.
  for (size_t at; (at = text.find("#?")) != std::string::npos;) text.replace(at, 2, "*");
  size_t open = text.find('(');
  size_t close = text.find(')', open == std::string::npos ? 0 : open);
  // Without a complete pair of parentheses the pattern is one filter. Only the first pair is
  // expanded: "#?.(c|h)" is by now "*.(c|h)", with "*." as head, and gives "*.c" and "*.h".
  if (open == std::string::npos || close == std::string::npos) return {FromLatin1(text)};
  QStringList filters;
  std::string head = text.substr(0, open), tail = text.substr(close + 1);
  std::string inner = text.substr(open + 1, close - open - 1);
  size_t start = 0;
  while (true) {
    size_t bar = inner.find('|', start);
    // At the last alternative bar is npos, and the huge length makes substr run to the end of
    // inner.
    filters << FromLatin1(head + inner.substr(start, bar - start) + tail);
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return filters;
}

class QtBackend : public Backend, public ScriptDisplay, public QObject {
 public:
  QtBackend(std::optional<Script> script, FILE* out, FILE* err) {
    EnsureApplication();
    // Installed on the application, the filter sees the events of every widget, so no field or
    // button needs key handling of its own for the keys below.
    qApp->installEventFilter(this);
    if (script) {
      runner_ = std::make_unique<ScriptRunner>(std::move(*script), out, err);
      runner_->SetDisplay(this);
    }
  }
  ~QtBackend() override {
    // The application outlives this back end, so the filter is taken out here; qApp may already be
    // null at process end.
    if (qApp) qApp->removeEventFilter(this);
  }

  ScriptRunner* runner() { return runner_.get(); }

  bool OpenWindow(ModelWindow& window) override {
    // The newest open window becomes the parent, so a window opened from another one stays in
    // front of it.
    QWidget* parent = dialogs_.empty() ? nullptr : dialogs_.back();
    auto* dialog = new WindowDialog(window, parent);
    window.peer = dialog;
    auto* layout = new QVBoxLayout(dialog);
    if (!window.spec().menuTitle.empty()) {
      auto* bar = new QMenuBar(dialog);
      QMenu* menu = bar->addMenu(FromLatin1(window.spec().menuTitle));
      for (size_t i = 0; i < window.spec().menu.size(); ++i) {
        const MenuItemSpec& item = window.spec().menu[i];
        QAction* action = menu->addAction(FromLatin1(item.label));
        if (!item.shortcut.empty()) {
          action->setShortcut(QKeySequence(QString("Ctrl+") + FromLatin1(item.shortcut)));
        }
        // The code of a menu pick is the item's index in the spec's menu, captured by value since
        // i moves on. With the dialog as context, the connection ends when the dialog is deleted.
        connect(action, &QAction::triggered, dialog,
                [dialog, i] { dialog->Post(WMHI_MENUPICK, static_cast<uint16_t>(i)); });
      }
      layout->setMenuBar(bar);
    }
    if (window.root()) layout->addWidget(dialog->Build(*window.root()));
    // The size from the spec is only a first guess: a geometry saved under the window's id is
    // restored after it and wins.
    if (window.spec().innerWidth > 0 && window.spec().innerHeight > 0) {
      dialog->resize(window.spec().innerWidth, window.spec().innerHeight);
    }
    QSettings places("corvane", "windows");
    QByteArray geometry = places.value(QString::fromStdString(window.spec().id)).toByteArray();
    if (!geometry.isEmpty()) dialog->restoreGeometry(geometry);
    dialogs_.push_back(dialog);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    // Lets Qt handle the show events now, since the caller may work for a while before it waits
    // for input.
    QApplication::processEvents();
    return true;
  }

  void CloseWindow(ModelWindow& window) override {
    auto* dialog = static_cast<WindowDialog*>(window.peer);
    if (!dialog) return;
    QSettings places("corvane", "windows");
    // The geometry has to be read while the dialog still exists. It is stored under the window's
    // id, where OpenWindow looks for it.
    places.setValue(QString::fromStdString(window.spec().id), dialog->saveGeometry());
    std::erase(dialogs_, dialog);
    // Deleting the dialog deletes its widgets too. The peers are cleared first, so a later change
    // to the model finds null and is skipped instead of reaching a dead widget.
    if (window.root()) window.root()->Walk([](ModelGadget& gadget) { gadget.peer = nullptr; });
    window.peer = nullptr;
    dialog->hide();
    delete dialog;
    QApplication::processEvents();
  }

  bool WaitInput(ModelWindow& window) override {
    auto* dialog = static_cast<WindowDialog*>(window.peer);
    if (!dialog) return false;
    QApplication::processEvents();
    // With a script there is no wait for the user. When Drive leaves the queue empty, false tells
    // the caller that no more input will come, which ends a loop such as the one in RunHostWindow.
    if (runner_) {
      runner_->Drive(window);
      QApplication::processEvents();
      return window.HasInput();
    }
    QEventLoop loop;
    dialog->SetLoop(&loop);
    while (!window.HasInput()) loop.exec();
    // The loop is a local object, so the dialog must not keep its address after this call.
    dialog->SetLoop(nullptr);
    return true;
  }

  void GadgetChanged(ModelWindow& window, ModelGadget& gadget, Change change) override {
    if (auto* dialog = static_cast<WindowDialog*>(window.peer)) dialog->Show(gadget, change);
  }

  void WindowChanged(ModelWindow& window) override {
    auto* dialog = static_cast<WindowDialog*>(window.peer);
    if (!dialog) return;
    dialog->setWindowModified(window.changed());
    if (window.busy()) {
      dialog->setCursor(Qt::WaitCursor);
    } else {
      dialog->unsetCursor();
    }
    // Brings the cursor and title up to date while the plug-in is still working. User input is
    // left for a later round, so no key or click is handled in the middle of that work.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }

  void ActivateGadget(ModelWindow&, ModelGadget& gadget) override {
    auto* widget = static_cast<QWidget*>(gadget.peer);
    if (!widget) return;
    widget->setFocus(Qt::OtherFocusReason);
    // markAll matters to single-line fields only; other widgets just take the focus.
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && gadget.markAll) edit->selectAll();
  }

  // --- script display --------------------------------------------------
  void Show(ModelWindow& window, ModelGadget& gadget, Change change) override {
    // Changes made by a script take the same way to the widgets as those made by the plug-in.
    GadgetChanged(window, gadget, change);
  }

  bool Screenshot(ModelWindow& window, const std::string& path, std::string& error) override {
    auto* dialog = static_cast<WindowDialog*>(window.peer);
    if (!dialog) {
      error = "the window is not shown";
      return false;
    }
    // Handling layout and paint events can post further ones, so several rounds let the dialog
    // settle before it is grabbed.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    // Creates missing directories on the way to the file, as save() does not.
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    if (!dialog->grab().save(QString::fromStdString(path), "PNG")) {
      error = "cannot write " + path;
      return false;
    }
    return true;
  }

  // --- requesters --------------------------------------------------------
  int32_t Ask(const RequesterSpec& spec) override {
    // A script answers in place of the user, so no dialog comes up that would wait for a click.
    // The other requesters begin with the same test.
    if (runner_) return runner_->Ask(spec);
    return RunRequester(spec, nullptr);
  }

  int32_t AskText(const RequesterSpec& spec, std::string& text, size_t size) override {
    if (runner_) return runner_->AskText(spec, text, size);
    auto* edit = new QLineEdit(FromLatin1(text));
    // The field takes one character less than size: 32 allows 31. A size of 0 leaves Qt's own
    // limit in place.
    if (size > 0) edit->setMaxLength(static_cast<int>(size - 1));
    int32_t answer = RunRequester(spec, edit);
    if (answer != 0) text = ToLatin1(edit->text());
    return answer;
  }

  bool AskFile(const FileRequestSpec& spec, FileRequestResult& result) override {
    if (runner_) return runner_->AskFile(spec, result);
    QFileDialog dialog(Parent(), FromLatin1(spec.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    std::string start = spec.drawer.empty() ? "" : dos::ToHostPath(spec.drawer);
    if (!start.empty()) dialog.setDirectory(QString::fromStdString(start));
    if (!spec.file.empty()) dialog.selectFile(FromLatin1(spec.file));
    // A drawer request lets only directories be chosen and fills in fr_Drawer alone. Otherwise
    // AnyFile also accepts a name that does not exist yet, while multi-select asks for existing
    // files.
    if (spec.drawersOnly) {
      dialog.setFileMode(QFileDialog::Directory);
      dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
      dialog.setFileMode(spec.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::AnyFile);
      QStringList filters = NameFilters(spec.pattern);
      // Joined by blanks, the patterns form one filter, "*.c *.h", that shows all matching files
      // together; as separate list entries the user would have to switch between them.
      if (!filters.isEmpty()) dialog.setNameFilters({filters.join(' ')});
    }
    // The test for an empty selection protects the front() calls below.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    QStringList chosen = dialog.selectedFiles();
    if (spec.drawersOnly) {
      result.fr_Drawer = dos::ToAmigaDosPath(chosen.front().toStdString());
      return true;
    }
    QFileInfo first(chosen.front());
    // The dialog selects within one directory, so the first file's path gives the drawer for all,
    // and fr_Files holds bare names. fr_File repeats the first of them.
    result.fr_Drawer = dos::ToAmigaDosPath(first.absolutePath().toStdString());
    for (const QString& file : chosen)
      result.fr_Files.push_back(ToLatin1(QFileInfo(file).fileName()));
    result.fr_File = result.fr_Files.front();
    return true;
  }

  int32_t AskChoice(const RequesterSpec& spec, const std::vector<std::string>& choices,
                    int32_t& chosen) override {
    if (runner_) return runner_->AskChoice(spec, choices, chosen);
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    std::vector<QRadioButton*> radios;
    for (size_t i = 0; i < choices.size(); ++i) {
      radios.push_back(new QRadioButton(Mnemonic(choices[i])));
      radios.back()->setChecked(static_cast<int32_t>(i) == chosen);
      column->addWidget(radios.back());
    }
    int32_t answer = RunRequester(spec, box);
    for (size_t i = 0; i < radios.size(); ++i) {
      if (answer != 0 && radios[i]->isChecked()) chosen = static_cast<int32_t>(i);
    }
    return answer;
  }

  // A script gets the anchor as a note in its output, since a message box would stop it.
  void ShowHelp(const std::string& anchor) override {
    if (runner_) {
      runner_->Note("help " + anchor);
      return;
    }
    QMessageBox::information(
        Parent(), "Corvane",
        QString("The help is not installed on this machine.\n\nPage: ") + FromLatin1(anchor));
  }

 protected:
  // The keys of the Parts: Return and Enter confirm, Escape cancels, Help
  // helps; a busy window takes no input.
  bool eventFilter(QObject* object, QEvent* event) override {
    // Returning true swallows an event and false lets it go on. Objects that are no widgets, and
    // widgets whose top-level window is no WindowDialog, such as those of a requester, pass
    // untouched.
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return false;
    auto* dialog = dynamic_cast<WindowDialog*>(widget->window());
    if (!dialog) return false;
    QEvent::Type type = event->type();
    bool input = type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
                 type == QEvent::MouseButtonDblClick || type == QEvent::MouseButtonRelease;
    // Comes before the modifier test, so a busy window also ignores keys pressed with Ctrl or Alt.
    if (input && dialog->model().busy()) return true;
    if (type != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Left to Qt, which needs these keys for menu shortcuts and button mnemonics. Shift is not
    // tested, so Shift+Return acts like Return.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // In a multi-line text Return starts a new line and must reach the widget.
        if (qobject_cast<QPlainTextEdit*>(widget)) return false;
        // The field with the focus is committed before the key is posted, so this is done by the
        // time the key is taken from the queue.
        dialog->CommitField(QApplication::focusWidget());
        // Qt reports the keypad's key as Key_Enter and the main one as Key_Return; the model has a
        // raw key for the first and a character for the second.
        if (key->key() == Qt::Key_Enter) {
          dialog->Post(WMHI_RAWKEY, RAWKEY_ENTER);
        } else {
          dialog->Post(WMHI_VANILLAKEY, KEY_RETURN);
        }
        return true;
      case Qt::Key_Escape:
        dialog->Post(WMHI_VANILLAKEY, KEY_ESCAPE);
        return true;
      case Qt::Key_F1:
      case Qt::Key_Help:
        dialog->Post(WMHI_RAWKEY, RAWKEY_HELP);
        return true;
      default:
        return false;
    }
  }

 private:
  QWidget* Parent() const { return dialogs_.empty() ? nullptr : dialogs_.back(); }

  // A requester with the host's buttons ("_Save|_Discard changes"), and a
  // widget between text and buttons when one is given (owned by the dialog).
  int32_t RunRequester(const RequesterSpec& spec, QWidget* extra) {
    QDialog dialog(Parent());
    dialog.setWindowTitle(FromLatin1(PlainRequesterText(spec.title)));
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QLabel(FromLatin1(PlainRequesterText(spec.body)).trimmed());
    text->setTextFormat(Qt::PlainText);
    layout->addWidget(text);
    if (extra) layout->addWidget(extra);
    auto* row = new QHBoxLayout;
    std::vector<ButtonLabel> labels = ParseButtons(spec.buttons);
    // Stays 0 when the user closes the requester by Escape or its close gadget, so that counts as
    // the button whose answer is 0.
    int32_t answer = 0;
    for (size_t i = 0; i < labels.size(); ++i) {
      std::string shown = labels[i].text;
      // The shortcut letter as the user was told it.
      std::string marked;
      bool markedYet = false;
      for (char c : shown) {
        // Puts the mark before the first letter that matches: "Discard changes" with the shortcut
        // 'd' becomes "_Discard changes". The character is lowered before the comparison, so a
        // shortcut letter has to be lower case to match. Without a shortcut nothing is marked.
        if (!markedYet && labels[i].shortcut &&
            std::tolower(static_cast<unsigned char>(c)) == labels[i].shortcut) {
          marked += '_';
          markedYet = true;
        }
        marked += c;
      }
      auto* button = new QPushButton(Mnemonic(marked));
      button->setAutoDefault(i == 0);
      int32_t value = labels[i].answer;
      // value is copied because each button needs its own, while answer is shared by reference; it
      // stays valid since exec() below returns before this function does.
      connect(button, &QPushButton::clicked, &dialog, [&dialog, &answer, value] {
        answer = value;
        dialog.done(value == 0 ? QDialog::Rejected : QDialog::Accepted);
      });
      // Stretch between the buttons, not around them, puts the first at the left edge and the last
      // at the right.
      if (i > 0) row->addStretch(1);
      row->addWidget(button);
    }
    layout->addLayout(row);
    if (dialog.exec() == QDialog::Rejected) return answer;
    return answer;
  }

  // Null when the user works the windows; its presence switches waiting and requesters over to the
  // script.
  std::unique_ptr<ScriptRunner> runner_;
  // Open windows, oldest first; the last one is the parent for new windows and requesters.
  // OpenWindow adds to it and CloseWindow removes.
  std::vector<WindowDialog*> dialogs_;
};

}  // namespace

std::unique_ptr<Backend> MakeQtBackend(std::optional<Script> script, FILE* out, FILE* err,
                                       std::string& why) {
  // Must precede the constructor, which creates the QApplication. On failure why holds the reason.
  if (!HaveDisplay(why)) return nullptr;
  return std::make_unique<QtBackend>(std::move(script), out, err);
}

// Null for a back end of another type and for a Qt one made without a script. The runner still
// belongs to the back end.
ScriptRunner* QtScriptRunner(Backend& backend) {
  auto* qt = dynamic_cast<QtBackend*>(&backend);
  return qt ? qt->runner() : nullptr;
}

}  // namespace corvane::gui
