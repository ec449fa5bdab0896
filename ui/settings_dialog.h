#pragma once
// The frame shared by the settings dialogs (options, meld table,
// personalities): tabbed pages above a row of OK, Cancel, Restore and Help
// buttons. OK accepts and Cancel (also Esc and the close box) rejects; what
// Restore does is the dialog's own. Help opens the help window at the
// dialog's context number for the page on show; the window belongs to the
// dialog so that it can be read and scrolled while the dialog is open.

#include <QDialog>
#include <QString>

class QPushButton;
class QTabWidget;
class THelpWindow;

struct TSettingsButtonCaptions {
  QString Ok, Cancel, Restore, Help;
};

class TSettingsDialog : public QDialog {
  Q_OBJECT
 public:
  QTabWidget* PageControl1 = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QPushButton* BitBtn1 = nullptr;  // Restore
  QPushButton* BitBtn2 = nullptr;  // Help

  // The help window, once Help has opened it.
  THelpWindow* HelpWindow() const { return help_; }
  // The context number Help opens for the page on show.
  virtual int HelpContext() const = 0;

 protected:
  TSettingsDialog(QWidget* parent, const char* name, const QString& caption,
                  const TSettingsButtonCaptions& captions, bool helpFirst);
  // Adds a page whose contents are laid out by the caller.
  QWidget* AddPage(const QString& title);
  // Fixes the dialog's size once every page is built: the largest page
  // decides, so no page cuts its contents.
  void FinishLayout();
  virtual void RestoreClick() = 0;

 private:
  void HelpClick();
  THelpWindow* help_ = nullptr;
};
