#pragma once
// The tip window ("Welcome to Velmoran" on the main window): one tip picked at
// random, "&Next >" for another and a check box for showing the window at the
// next start. Built afresh by TTips for every run.
//
// Picking: when the window opens it reseeds the generator and draws the tip
// index as Random(count). "&Next >" draws again, and draws once or twice more
// while the index equals the one shown before, so it may still land on the
// same tip. The index is kept between runs. An empty list shows
// "No tips available !"; with a single tip "&Next >" is disabled.

#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

class TTipForm : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kResultNone = 0;
  static constexpr int kResultOk = 1;      // "&Close"
  static constexpr int kResultCancel = 2;  // the close box or Esc

  TTipForm(uint32_t& seed, std::function<void(uint32_t&)> reseed, QWidget* parent = nullptr);

  // The check box and button captions: English or German, with or without
  // the program's name.
  void SetCaptions(const QString& appName, bool german);
  void SetTipBackground(const QColor& colour);
  void SetTips(const QStringList& tips) { tips_ = tips; }

  int TipCount() const { return static_cast<int>(tips_.size()); }
  // The index of the tip shown, kept for the next run.
  static quint16 CurrentTip() { return currentTip_; }

  QLabel* Header = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* TipHelp = nullptr;
  QLabel* TipText = nullptr;
  QCheckBox* ShowAtStart = nullptr;
  QPushButton* Next = nullptr;
  QPushButton* CloseBtn = nullptr;

 public slots:
  void reject() override { done(kResultCancel); }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void NextClick();
  void ShowTip();

  uint32_t& seed_;
  std::function<void(uint32_t&)> reseed_;
  QStringList tips_;
  static quint16 currentTip_;
};
