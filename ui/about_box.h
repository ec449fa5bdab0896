#pragma once
// "About Velmoran": product name, version, the Queen of Spades and the Jack
// of Diamonds, OK, and "&More Info" which opens "More about Velmoran" (a
// logo, a note on where the rules come from, a pointer to the help). Both
// take the table colours each time they are shown.

#include <QDialog>

struct TConfigRec;
class QPushButton;
class QPlainTextEdit;

class TAboutMoreDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutMoreDlg(QWidget* parent = nullptr);
  void SetConfig(const TConfigRec* config) { config_ = config; }
  QPlainTextEdit* Note = nullptr;
  QPushButton* OKBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  const TConfigRec* config_ = nullptr;
};

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(TAboutMoreDlg* more, QWidget* parent = nullptr);
  void SetConfig(const TConfigRec* config) { config_ = config; }
  QPushButton* OKBtn = nullptr;
  QPushButton* MoreBtn = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  TAboutMoreDlg* more_;
  const TConfigRec* config_ = nullptr;
};
