// Inside the Qt back end: the widgets of one window and how they follow the
// model and feed its input.
#pragma once

#include <QDialog>
#include <QEventLoop>
#include <QString>

#include "corvane/gui/gui_model.h"

class QWidget;
class QGridLayout;

namespace corvane::gui::qt {

QString FromLatin1(const std::string& text);
std::string ToLatin1(const QString& text);
// "_Project name:" as Qt shows it: "&Project name:" ("&" itself doubled).
QString Mnemonic(const std::string& label);

// The dialog of one model window.
class WindowDialog : public QDialog {
 public:
  WindowDialog(ModelWindow& window, QWidget* parent);
  ModelWindow& model() { return window_; }
  // Posts input and ends a wait for it.
  void Post(uint32_t input, uint16_t code = 0);
  void SetLoop(QEventLoop* loop) { loop_ = loop; }

  // Builds the widgets of a gadget (and those below it).
  QWidget* Build(ModelGadget& gadget);
  // Shows a change the plug-in (or a script) made to a gadget.
  void Show(ModelGadget& gadget, Change change);
  // A field the user left after editing it reports its text.
  void CommitField(QWidget* focus);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  QWidget* BuildLayout(ModelGadget& gadget);
  QWidget* BuildTabs(ModelGadget& gadget);
  QWidget* BuildList(ModelGadget& gadget);
  QWidget* BuildControl(ModelGadget& gadget);
  void AddToGrid(QGridLayout* grid, int& row, ModelGadget& child, const std::string& label);
  void FillList(ModelGadget& gadget);

  ModelWindow& window_;
  QEventLoop* loop_ = nullptr;
};

}  // namespace corvane::gui::qt
