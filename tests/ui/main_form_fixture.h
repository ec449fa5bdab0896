#pragma once
// A main window on the offscreen platform, in a fresh working directory
// that is also the user's configuration folder (the window's view settings
// live there), with a game of a fixed number and no pause between computer
// cards; modal dialogs are answered by clicks as a player would. The table
// is the classic one unless a test's fixture asks for the View menu's aids.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/table_model.h"
#include "ui/main_form.h"

class QWidget;

class QApplication;

// The one application of a test program, made on first use; its user
// configuration folder is a fresh temporary one.
QApplication& EnsureApplication();
// A left click at a point of the widget (its left strip by default, the
// part of an overlapped hand card that shows).
void ClickOn(QWidget* w);
void DoubleClickOn(QWidget* w);

// Answers each modal dialog as it opens: OK on the announcements, the first
// offered card in the trump dialog, the first four hand cards in the
// exchange, the default button of a message box.
class TDialogAnswerer {
 public:
  TDialogAnswerer();
  ~TDialogAnswerer();
  QStringList Seen;  // object names (or captions) of the dialogs answered
  // Called instead of the standard answer when it returns true.
  std::function<bool(QWidget*)> Custom;

 private:
  void Answer();
  QTimer timer_;
};

class TMainFormTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  bool Shows(TControl c) const;
  QWidget* W(const char* name) const;
  // The hand cards a click can reach, left to right.
  std::vector<int> VisibleHandTags() const;
  // Plays South's cards by clicks until one is taken; returns its tag.
  int ClickSomeLegalCard();
  void StartGame(int gameNumber);
  // Bids once and passes afterwards, by clicks, until the auction is over,
  // then names trump if South won it.
  void BidThroughAuction();
  // A new game driven by clicks up to South's first card.
  void PlayUntilFirstCard(int gameNumber);
  // Makes the window the active one, as a player's window is when its keys
  // reach it (shortcuts work only in the active window), once any change of
  // activation a closed dialog left queued has landed.
  void MakeActive();

  // The classic table (every aid of the View menu off), or the aids as a
  // new installation has them.
  bool classic_ = true;
  std::filesystem::path dir_;
  std::filesystem::path oldDir_;
  std::unique_ptr<TMainForm> form_;
  std::unique_ptr<TDialogAnswerer> answers_;
};
