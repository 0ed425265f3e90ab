/*
 * Turns a tree of gadget records into Qt widgets inside a modal dialog and carries changes both
 * ways. Build picks a builder by gadget kind and recurses through layouts and tab pages, while Tie
 * links each gadget and its widget to one another. A user's action is stored in the gadget's spec
 * first and then posted, which also ends the wait in loop_, so the waiting side reads a model that
 * is up to date. In the other direction Show copies a changed spec into the widget with the
 * widget's signals blocked. Signal handlers hold gadgets by reference, so the model must outlive
 * the widgets' use.
 */
#include "corvane/gui/qt/qt_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "corvane/gui/describe.h"

namespace corvane::gui::qt {

namespace {

// The stand-in host's pens beyond the list's own: 2 warnings, 3 errors.
QColor PenColour(int32_t pen) {
  // FillList asks only for pens above 1, so pens 0 and 1 keep the list's normal colour. Any other
  // pen, such as 4, gets the blue of the default case.
  switch (pen) {
    case 2:
      return QColor(0xa0, 0x60, 0x00);
    case 3:
      return QColor(0xc0, 0x00, 0x00);
    default:
      return QColor(0x00, 0x40, 0xa0);
  }
}

// Columns as wide as their texts, none wider than 60 characters, so that
// the ones after a long text stay in sight.
void FitColumns(QTreeWidget* tree, int32_t columns) {
  // With an average character of 7 pixels the limit is 420. The loop stops before the last column:
  // of three columns only 0 and 1 are sized, and a single column is left alone.
  const int widest = tree->fontMetrics().averageCharWidth() * 60;
  for (int32_t c = 0; c + 1 < columns; ++c) {
    tree->resizeColumnToContents(c);
    if (tree->columnWidth(c) > widest) tree->setColumnWidth(c, widest);
  }
}

// Names the property that marks a field as edited but not yet reported. CommitField clears it.
constexpr const char* kModified = "corvaneModified";

// Gives null for a widget that was never tied, because a missing property converts to a null
// pointer. CommitField relies on this when it walks through helper widgets.
ModelGadget* GadgetOf(QObject* object) {
  return static_cast<ModelGadget*>(object->property("corvaneGadget").value<void*>());
}

// Stores plain pointers in both directions and owns neither side. It must run before FillList or
// Show, which find the widget through peer.
void Tie(QWidget* widget, ModelGadget& gadget) {
  widget->setProperty("corvaneGadget", QVariant::fromValue(static_cast<void*>(&gadget)));
  gadget.peer = widget;
  if (!gadget.spec.hint.empty()) widget->setToolTip(FromLatin1(gadget.spec.hint));
  if (!gadget.spec.name.empty()) widget->setAccessibleName(FromLatin1(gadget.spec.name));
  widget->setEnabled(!gadget.spec.disabled);
}

// These kinds have no place of their own for a caption, so one is set beside or above them.
// Buttons and check boxes draw their label themselves.
bool IsField(GadgetKind kind) {
  return kind == GadgetKind::String || kind == GadgetKind::Integer || kind == GadgetKind::Chooser ||
         kind == GadgetKind::ListBrowser || kind == GadgetKind::RichEdit ||
         kind == GadgetKind::RadioButton;
}

// The label shown beside a field: its own, or the one its group gave it.
std::string FieldLabel(const ModelGadget& gadget, const std::string& given) {
  // A label given by the group wins for every kind. Without one, a button yields an empty string
  // here, so its caption does not appear twice.
  if (!given.empty()) return given;
  return IsField(gadget.kind) ? gadget.spec.label : "";
}

// The buddy makes the label's Alt shortcut move the focus to the field, as the label cannot take
// it itself.
QLabel* LabelFor(const std::string& text, QWidget* buddy) {
  auto* label = new QLabel(Mnemonic(text));
  label->setBuddy(buddy);
  return label;
}

}  // namespace

// The length is passed along, so a zero byte inside the text does not cut it short.
QString FromLatin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Characters outside Latin-1 cannot be kept; Qt usually puts a question mark in their place.
std::string ToLatin1(const QString& text) {
  QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Turns underscore shortcuts into Qt's: "O_K" becomes "O&K". A real ampersand is doubled so that
// Qt shows it, "A&B" becoming "A&&B", and an underscore at the very end stays as it is.
QString Mnemonic(const std::string& label) {
  QString text;
  for (size_t i = 0; i < label.size(); ++i) {
    char c = label[i];
    if (c == '&') {
      text += "&&";
    } else if (c == '_' && i + 1 < label.size()) {
      text += '&';
    } else {
      text += QChar::fromLatin1(c);
    }
  }
  return text;
}

// Keeps a reference to the window, which must outlive the dialog. Qt hides the "[*]" in the title
// and shows a mark there only while the window is flagged as modified.
WindowDialog::WindowDialog(ModelWindow& window, QWidget* parent)
    : QDialog(parent), window_(window) {
  setWindowTitle(FromLatin1(window.spec().title) + "[*]");
  setModal(true);
}

// The input is handed over before the loop is ended, so whoever was waiting finds it there. With
// no loop running only the hand-over takes place.
void WindowDialog::Post(uint32_t input, uint16_t code) {
  window_.Post(input, code);
  if (loop_) loop_->quit();
}

// The event is refused in either case, so the dialog stays until the plug-in acts on the message.
// Without a close gadget nothing is posted.
void WindowDialog::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (window_.spec().closeGadget) Post(WMHI_CLOSEWINDOW);
}

void WindowDialog::reject() {
  // Escape comes to the plug-in as a key; the dialog does not close itself.
}

// Climbs from the given widget towards the dialog and reports the first tied field with a pending
// edit, so a child inside a field works too. A null focus, or no pending edit, does nothing.
void WindowDialog::CommitField(QWidget* focus) {
  for (QWidget* at = focus; at && at != this; at = at->parentWidget()) {
    ModelGadget* gadget = GadgetOf(at);
    if (!gadget || !at->property(kModified).toBool()) continue;
    // Cleared before posting so that one edit is reported once, even though editingFinished can
    // come for Return and again when the focus leaves.
    at->setProperty(kModified, false);
    if (auto* edit = qobject_cast<QLineEdit*>(at)) gadget->spec.text = ToLatin1(edit->text());
    if (auto* spin = qobject_cast<QSpinBox*>(at)) gadget->spec.number = spin->value();
    Post(WMHI_GADGETUP | gadget->Id());
    return;
  }
}

// The returned widget has no parent yet; the caller puts it into a layout, which gives it one.
QWidget* WindowDialog::Build(ModelGadget& gadget) {
  switch (gadget.kind) {
    case GadgetKind::Layout:
      return BuildLayout(gadget);
    case GadgetKind::ClickTab:
      return BuildTabs(gadget);
    case GadgetKind::ListBrowser:
      return BuildList(gadget);
    default:
      return BuildControl(gadget);
  }
}

// Fills one row of a vertical group, with labels in column 0 and widgets in column 1, and moves
// row on by one on either path.
void WindowDialog::AddToGrid(QGridLayout* grid, int& row, ModelGadget& child,
                             const std::string& given) {
  // A row whose first gadget is a labelled field lines its label up with
  // the labels of the group's own fields.
  if (child.kind == GadgetKind::Layout && !child.spec.vertical && !child.spec.framed &&
      !child.children.empty() && child.children.front().gadget->kind != GadgetKind::ListBrowser &&
      FieldLabel(*child.children.front().gadget, child.children.front().label) != "") {
    // For example, a row holding a field labelled "Name" and a button puts "Name" in column 0 and
    // the field with the button in column 1. Only the first label goes there; later ones stay
    // inside the row, in front of their widgets.
    auto* inner = new QWidget;
    auto* box = new QHBoxLayout(inner);
    box->setContentsMargins(0, 0, 0, 0);
    QWidget* first = nullptr;
    std::string label;
    for (auto& part : child.children) {
      QWidget* widget = Build(*part.gadget);
      if (!first) {
        first = widget;
        label = FieldLabel(*part.gadget, part.label);
      } else if (std::string beside = FieldLabel(*part.gadget, part.label); !beside.empty()) {
        box->addWidget(LabelFor(beside, widget));
      }
      box->addWidget(widget, part.gadget->kind == GadgetKind::Button ? 0 : 1);
    }
    grid->addWidget(LabelFor(label, first), row, 0);
    grid->addWidget(inner, row, 1);
    ++row;
    return;
  }
  QWidget* widget = Build(child);
  std::string label = FieldLabel(child, given);
  if (label.empty()) {
    // Without a label the widget spans both columns and leaves no gap on the left.
    grid->addWidget(widget, row, 0, 1, 2);
  } else {
    grid->addWidget(LabelFor(label, widget), row, 0, Qt::AlignTop);
    grid->addWidget(widget, row, 1);
  }
  ++row;
}

// Vertical groups become a two-column grid, horizontal ones a single line. Groups without a frame
// lose their margins, so nesting them does not indent their contents.
QWidget* WindowDialog::BuildLayout(ModelGadget& gadget) {
  QWidget* box;
  if (gadget.spec.framed) {
    box = new QGroupBox(FromLatin1(gadget.spec.label));
  } else {
    box = new QWidget;
  }
  Tie(box, gadget);
  if (gadget.spec.vertical) {
    auto* grid = new QGridLayout(box);
    if (!gadget.spec.framed) grid->setContentsMargins(0, 0, 0, 0);
    // Spare width goes to the widgets' column, and the labels stay as narrow as their texts allow.
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (auto& child : gadget.children) AddToGrid(grid, row, *child.gadget, child.label);
  } else {
    auto* line = new QHBoxLayout(box);
    if (!gadget.spec.framed) line->setContentsMargins(0, 0, 0, 0);
    for (auto& child : gadget.children) {
      QWidget* widget = Build(*child.gadget);
      std::string label = FieldLabel(*child.gadget, child.label);
      if (!label.empty() && child.gadget->kind == GadgetKind::ListBrowser) {
        // Lists side by side carry their labels above them.
        auto* column = new QWidget;
        auto* stack = new QVBoxLayout(column);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->addWidget(LabelFor(label, widget));
        stack->addWidget(widget);
        line->addWidget(column, 1);
        continue;
      }
      if (!label.empty()) line->addWidget(LabelFor(label, widget));
      // Buttons and check boxes keep their natural width while the rest share what is left: next
      // to a button, a text field takes all the spare room.
      int stretch =
          child.gadget->kind == GadgetKind::Space ? 1
          : child.gadget->kind == GadgetKind::Button || child.gadget->kind == GadgetKind::CheckBox
              ? 0
              : 1;
      line->addWidget(widget, stretch);
    }
  }
  return box;
}

QWidget* WindowDialog::BuildTabs(ModelGadget& gadget) {
  auto* tabs = new QTabWidget;
  Tie(tabs, gadget);
  for (size_t i = 0; i < gadget.pages.size(); ++i) {
    // A missing page still gets an empty widget, so that tab numbers keep matching the indexes in
    // gadget.pages.
    QWidget* page = gadget.pages[i] ? Build(*gadget.pages[i]) : new QWidget;
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->addWidget(page);
    layout->addStretch(1);
    std::string label = i < gadget.spec.labels.size() ? gadget.spec.labels[i] : "";
    tabs->addTab(holder, Mnemonic(label));
  }
  // Set before the signal is connected, so the starting page is not reported as a user's choice.
  tabs->setCurrentIndex(gadget.spec.number);
  connect(tabs, &QTabWidget::currentChanged, this, [this, &gadget](int index) {
    if (index == gadget.spec.number) return;
    gadget.spec.number = index;
    Post(WMHI_GADGETUP | gadget.Id(), static_cast<uint16_t>(index));
  });
  return tabs;
}

// Rebuilds the whole list from the model. Items are added in the order of Rows(), and the report
// handler in BuildList depends on item i being row i.
void WindowDialog::FillList(ModelGadget& gadget) {
  auto* tree = static_cast<QTreeWidget*>(gadget.peer);
  // Clearing and selecting would otherwise emit selection changes, and the handler would write a
  // half-built selection back into the model.
  QSignalBlocker block(tree);
  tree->clear();
  int32_t columns = std::max<int32_t>(1, gadget.spec.columns);
  int row = 0;
  for (ListNode* node : gadget.Rows()) {
    auto* item = new QTreeWidgetItem(tree);
    for (int32_t c = 0; c < columns; ++c) item->setText(c, FromLatin1(node->Text(c)));
    if (node->ln_Pen > 1) {
      for (int32_t c = 0; c < columns; ++c) item->setForeground(c, PenColour(node->ln_Pen));
    }
    if (gadget.spec.rowHint && gadget.spec.rowHint->lh_Entry) {
      // The hint comes from a callback asked once per row; a null answer leaves the row without a
      // tool tip.
      if (const char* hint = gadget.spec.rowHint->lh_Entry(gadget.spec.rowHint, node)) {
        for (int32_t c = 0; c < columns; ++c) item->setToolTip(c, FromLatin1(hint));
      }
    }
    // Lists with multiple selection keep the state in each node's flags, others a single row
    // number. A number of -1 matches no row, so nothing is selected.
    bool selected =
        gadget.spec.multiSelect ? (node->ln_Flags & LNF_SELECTED) != 0 : row == gadget.spec.number;
    item->setSelected(selected);
    if (selected) tree->setCurrentItem(item);
    ++row;
  }
  if (gadget.spec.sortable) FitColumns(tree, columns);
}

namespace {

// Moves only the arrow in the header and leaves the rows in their order. A negative column hides
// the arrow.
void ShowSortColumn(QTreeWidget* tree, const GadgetSpec& spec) {
  tree->header()->setSortIndicatorShown(spec.sortColumn >= 0);
  if (spec.sortColumn >= 0) {
    tree->header()->setSortIndicator(
        spec.sortColumn, spec.sortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
  }
}

}  // namespace

QWidget* WindowDialog::BuildList(ModelGadget& gadget) {
  auto* tree = new QTreeWidget;
  Tie(tree, gadget);
  tree->setRootIsDecorated(false);
  tree->setColumnCount(std::max<int32_t>(1, gadget.spec.columns));
  tree->setHeaderHidden(gadget.spec.columnTitles.empty());
  QStringList titles;
  for (const std::string& title : gadget.spec.columnTitles) titles << FromLatin1(title);
  tree->setHeaderLabels(titles);
  ShowSortColumn(tree, gadget.spec);
  if (gadget.spec.sortable) {
    // The list's owner sorts: a click on a title is only reported.
    tree->header()->setSectionsClickable(true);
    connect(tree->header(), &QHeaderView::sectionClicked, this, [this, &gadget](int column) {
      // The event and the column are stored before posting, because Post ends the wait and the
      // reader then looks at them.
      gadget.relEvent = LBRE_TITLECLICK;
      gadget.relColumn = column;
      Post(WMHI_GADGETUP | gadget.Id(), static_cast<uint16_t>(column));
    });
  }
  // Read-only takes precedence over multiple selection.
  tree->setSelectionMode(gadget.spec.readOnly      ? QAbstractItemView::NoSelection
                         : gadget.spec.multiSelect ? QAbstractItemView::ExtendedSelection
                                                   : QAbstractItemView::SingleSelection);
  tree->setMinimumHeight(tree->fontMetrics().height() * 5);
  FillList(gadget);
  // Copies the widget's selection back into the model and posts it. The number is the current row
  // if it is selected, otherwise -1: with row 2 current and selected the code is 2, and once it is
  // deselected the code is 65535, which is -1 in 16 bits. The size check guards against a model
  // list shorter than the one shown.
  auto report = [this, &gadget, tree](int32_t relEvent) {
    std::vector<ListNode*> rows = gadget.Rows();
    int32_t current = -1;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
      bool selected = tree->topLevelItem(i)->isSelected();
      if (gadget.spec.multiSelect && i < static_cast<int>(rows.size())) {
        rows[i]->ln_Flags =
            selected ? rows[i]->ln_Flags | LNF_SELECTED : rows[i]->ln_Flags & ~LNF_SELECTED;
      }
      if (tree->topLevelItem(i) == tree->currentItem() && selected) current = i;
    }
    gadget.spec.number = current;
    gadget.relEvent = relEvent;
    Post(WMHI_GADGETUP | gadget.Id(), static_cast<uint16_t>(current));
  };
  // Connected after the first FillList, so only later changes of selection are reported.
  connect(tree, &QTreeWidget::itemSelectionChanged, this, [report] { report(LBRE_NORMAL); });
  connect(tree, &QTreeWidget::itemDoubleClicked, this,
          [report](QTreeWidgetItem*, int) { report(LBRE_DOUBLECLICK); });
  return tree;
}

// The handlers write the new value into the spec before they post. Starting values are set before
// the signals are connected, so building a control reports nothing.
QWidget* WindowDialog::BuildControl(ModelGadget& gadget) {
  const GadgetSpec& spec = gadget.spec;
  QWidget* widget = nullptr;
  switch (gadget.kind) {
    case GadgetKind::Button: {
      if (spec.glyph == ButtonGlyph::None) {
        auto* button = new QPushButton(Mnemonic(spec.label));
        // In a dialog Qt would otherwise make push buttons automatic defaults, and Return would
        // press one of them.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this,
                [this, &gadget] { Post(WMHI_GADGETUP | gadget.Id()); });
        widget = button;
        break;
      }
      auto* button = new QToolButton;
      switch (spec.glyph) {
        case ButtonGlyph::UpArrow:
          button->setArrowType(Qt::UpArrow);
          break;
        case ButtonGlyph::DownArrow:
          button->setArrowType(Qt::DownArrow);
          break;
        case ButtonGlyph::Drawer:
          button->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
          break;
        default:
          button->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
          break;
      }
      connect(button, &QToolButton::clicked, this,
              [this, &gadget] { Post(WMHI_GADGETUP | gadget.Id()); });
      widget = button;
      break;
    }
    case GadgetKind::String: {
      auto* edit = new QLineEdit(FromLatin1(spec.text));
      edit->setMaxLength(spec.maxChars);
      edit->setReadOnly(spec.readOnly);
      if (spec.minVisible > 0) {
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * spec.minVisible);
      }
      // textEdited comes from the user's editing, not from setText. Typing "abc" posts three times
      // with eachChange; without it the text is stored at each key but posted once, when editing
      // finishes.
      connect(edit, &QLineEdit::textEdited, this, [this, &gadget, edit](const QString& text) {
        gadget.spec.text = ToLatin1(text);
        if (gadget.spec.eachChange) {
          Post(WMHI_GADGETUP | gadget.Id());
        } else {
          edit->setProperty(kModified, true);
        }
      });
      connect(edit, &QLineEdit::editingFinished, this, [this, edit] { CommitField(edit); });
      widget = edit;
      break;
    }
    case GadgetKind::Integer: {
      auto* spin = new QSpinBox;
      spin->setRange(spec.min, spec.max);
      spin->setValue(spec.number);
      // Only marks the field. The number reaches the spec in CommitField, so steps on the way to
      // the final value are not reported.
      connect(spin, &QSpinBox::valueChanged, this, [spin] { spin->setProperty(kModified, true); });
      connect(spin, &QSpinBox::editingFinished, this, [this, spin] { CommitField(spin); });
      widget = spin;
      break;
    }
    case GadgetKind::CheckBox: {
      auto* box = new QCheckBox(Mnemonic(spec.label));
      box->setChecked(spec.number != 0);
      connect(box, &QCheckBox::clicked, this, [this, &gadget](bool checked) {
        gadget.spec.number = checked ? 1 : 0;
        Post(WMHI_GADGETUP | gadget.Id(), static_cast<uint16_t>(checked));
      });
      widget = box;
      break;
    }
    case GadgetKind::Chooser: {
      auto* combo = new QComboBox;
      for (const std::string& label : spec.labels) combo->addItem(FromLatin1(label));
      combo->setCurrentIndex(spec.number);
      // activated is emitted for a user's choice only, and also when the same entry is picked
      // again.
      connect(combo, &QComboBox::activated, this, [this, &gadget](int index) {
        gadget.spec.number = index;
        Post(WMHI_GADGETUP | gadget.Id(), static_cast<uint16_t>(index));
      });
      widget = combo;
      break;
    }
    case GadgetKind::RadioButton: {
      // Radio buttons with the same parent exclude one another, so each gadget needs a container
      // of its own.
      auto* box = new QWidget;
      auto* column = new QVBoxLayout(box);
      column->setContentsMargins(0, 0, 0, 0);
      for (size_t i = 0; i < spec.labels.size(); ++i) {
        auto* radio = new QRadioButton(Mnemonic(spec.labels[i]));
        radio->setChecked(static_cast<int32_t>(i) == spec.number);
        connect(radio, &QRadioButton::clicked, this, [this, &gadget, i] {
          gadget.spec.number = static_cast<int32_t>(i);
          Post(WMHI_GADGETUP | gadget.Id(), static_cast<uint16_t>(i));
        });
        column->addWidget(radio);
      }
      widget = box;
      break;
    }
    case GadgetKind::RichEdit: {
      auto* edit = new QPlainTextEdit(FromLatin1(spec.text));
      edit->setReadOnly(spec.readOnly);
      // Keeps the model's text current but posts nothing, so the plug-in is not woken while the
      // user types.
      connect(edit, &QPlainTextEdit::textChanged, this,
              [&gadget, edit] { gadget.spec.text = ToLatin1(edit->toPlainText()); });
      widget = edit;
      break;
    }
    case GadgetKind::Label:
      widget = new QLabel(FromLatin1(spec.label));
      break;
    // Kinds without a control of their own become an empty widget that takes up spare width.
    default: {
      widget = new QWidget;
      widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
      break;
    }
  }
  Tie(widget, gadget);
  return widget;
}

// Brings one aspect of the widget in line with the spec. A gadget with no widget yet is passed
// over, as building it later reads the same spec.
void WindowDialog::Show(ModelGadget& gadget, Change change) {
  auto* widget = static_cast<QWidget*>(gadget.peer);
  if (!widget) return;
  // Without this, setting a spin box would mark it as edited and refilling a list would post a
  // selection the user never made.
  QSignalBlocker block(widget);
  const GadgetSpec& spec = gadget.spec;
  switch (change) {
    case Change::Disabled:
      widget->setEnabled(!spec.disabled);
      return;
    case Change::Label:
      if (auto* button = qobject_cast<QPushButton*>(widget)) button->setText(Mnemonic(spec.label));
      if (auto* box = qobject_cast<QCheckBox*>(widget)) box->setText(Mnemonic(spec.label));
      return;
    case Change::Text:
      if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setText(FromLatin1(spec.text));
      if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        edit->setPlainText(FromLatin1(spec.text));
      }
      return;
    case Change::Number:
      if (auto* spin = qobject_cast<QSpinBox*>(widget)) spin->setValue(spec.number);
      if (auto* box = qobject_cast<QCheckBox*>(widget)) box->setChecked(spec.number != 0);
      if (auto* combo = qobject_cast<QComboBox*>(widget)) combo->setCurrentIndex(spec.number);
      if (auto* tabs = qobject_cast<QTabWidget*>(widget)) tabs->setCurrentIndex(spec.number);
      if (qobject_cast<QTreeWidget*>(widget)) FillList(gadget);
      if (gadget.kind == GadgetKind::RadioButton) {
        auto radios = widget->findChildren<QRadioButton*>();
        // Relies on the buttons being found in the order they were created, which is the order of
        // the labels. A number out of range leaves the buttons as they are.
        if (spec.number >= 0 && spec.number < radios.size()) radios[spec.number]->setChecked(true);
      }
      return;
    case Change::List:
      FillList(gadget);
      return;
    case Change::Columns:
      // Changes only the header and leaves the rows alone; with no titles the header is hidden.
      if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        QStringList titles;
        for (const std::string& title : spec.columnTitles) titles << FromLatin1(title);
        tree->setHeaderHidden(titles.isEmpty());
        tree->setHeaderLabels(titles);
        ShowSortColumn(tree, spec);
      }
      return;
  }
}

}  // namespace corvane::gui::qt
