/*
 * Drives the real main window for the UI tests, with synthetic mouse clicks and menu actions. Each
 * test gets a fresh form in its own temporary directory, which is also the working and
 * configuration directory. While a test is blocked inside a modal dialog, a timer started by the
 * answerer keeps firing in the dialog's event loop and closes it. The helpers build on each other:
 * starting a game, bidding through the auction, then playing up to South's first card.
 */
#include "main_form_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <random>

#include "config/profiles.h"
#include "engine/game.h"
#include "ui/card_deck.h"
#include "ui/exchange_dlg.h"
#include "ui/pick_trump_dlg.h"

// QApplication keeps references to argc and argv, so they are static and outlive this call. Later
// calls return the same application, which is never deleted here.
QApplication& EnsureApplication() {
  static int argc = 1;
  static char name[] = "ui_test";
  static char* argv[] = {name, nullptr};
  if (!QApplication::instance()) {
    // No test reads or writes the settings of the user running it.
    std::random_device rd;
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("velmoran_ui_config_" + std::to_string(rd()));
    std::filesystem::create_directories(config);
    // Set before the application is constructed, so that nothing it starts can look in the user's
    // own directory.
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.string()));
    new QApplication(argc, argv);
  }
  return *qobject_cast<QApplication*>(QApplication::instance());
}

// Clicks at most 6 pixels from the left edge, at mid height: a widget 80 wide is hit at x = 6, one
// 8 wide at x = 4. A null widget fails the test, but the assertion leaves only this function and
// the caller runs on.
void ClickOn(QWidget* w) {
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(std::min(6, w->width() / 2), w->height() / 2));
}

void DoubleClickOn(QWidget* w) {
  ASSERT_NE(w, nullptr);
  QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(std::min(6, w->width() / 2), w->height() / 2));
}

TDialogAnswerer::TDialogAnswerer() {
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
  timer_.start();
}

TDialogAnswerer::~TDialogAnswerer() { timer_.stop(); }

// Runs on every tick, so a dialog that stays open is recorded in Seen and offered to Custom again
// each time. Custom returns true to keep the default answer from being given, false to let it
// follow.
void TDialogAnswerer::Answer() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible()) return;
  Seen << (modal->objectName().isEmpty() ? modal->windowTitle() : modal->objectName());
  if (Custom && Custom(modal)) return;
  if (auto* trump = qobject_cast<TPickTrumpDlg*>(modal)) {
    for (TMhCardDeck* c : trump->MhTrump) {
      if (c->Value() >= 1) {
        ClickOn(c);
        break;
      }
    }
    ClickOn(trump->OKBtn);
    return;
  }
  if (auto* exchange = qobject_cast<TExchangeDlg*>(modal)) {
    for (int i = 1; i <= 24 && exchange->ChosenCount() < 4; ++i) {
      TMhCardDeck* c = exchange->Card[static_cast<std::size_t>(i - 1)];
      // Card counts from 0 but CardClick from 1. Blank and hidden places are skipped.
      if (c->Value() >= 1 && !c->isHidden()) exchange->CardClick(i);
    }
    ClickOn(exchange->OKBtn);
    return;
  }
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    QAbstractButton* b = box->defaultButton() ? box->defaultButton() : box->buttons().value(0);
    if (b) ClickOn(b);
    return;
  }
  for (const char* okName : {"OKBtn", "OKButton", "CloseBtn"}) {
    if (auto* ok = modal->findChild<QPushButton*>(QString::fromLatin1(okName))) {
      ClickOn(ok);
      return;
    }
  }
}

void TMainFormTest::SetUp() {
  EnsureApplication();
  oldDir_ = std::filesystem::current_path();
  std::random_device rd;
  dir_ = std::filesystem::temp_directory_path() / ("velmoran_ui_" + std::to_string(rd()));
  std::filesystem::create_directories(dir_);
  std::filesystem::current_path(dir_);
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir_.string()));
  form_ = std::make_unique<TMainForm>();
  form_->SetClassicTable(classic_);
  if (!classic_) {
    // Tests gather each trick with a click of their own.
    TViewChoices c = form_->ViewSettings().Choices();
    c.CollectTricks = false;
    form_->SetViewChoices(c);
  }
  form_->SetPacing(0);
  form_->Profiles().LoadConfigFile();
  form_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  // Comes last, so no dialog is answered before the window is up.
  answers_ = std::make_unique<TDialogAnswerer>();
}

// The form goes while its directory still exists, and the working directory is restored before the
// removal. The error code keeps a failed removal from throwing.
void TMainFormTest::TearDown() {
  answers_.reset();
  form_.reset();
  std::filesystem::current_path(oldDir_);
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

bool TMainFormTest::Shows(TControl c) const { return form_->Game().Table.Visible(c); }

QWidget* TMainFormTest::W(const char* name) const { return form_->Control(QString::fromLatin1(name)); }

std::vector<int> TMainFormTest::VisibleHandTags() const {
  std::vector<int> tags;
  for (int i = 1; i <= 20; ++i) {
    if (form_->HandCardControl(i)->isVisible()) tags.push_back(i);
  }
  return tags;
}

// Finds a legal card by trial: a card that vanishes when clicked was accepted. Returns its tag, or
// 0 if none was.
int TMainFormTest::ClickSomeLegalCard() {
  for (int tag : VisibleHandTags()) {
    ClickOn(form_->HandCardControl(tag));
    if (!form_->HandCardControl(tag)->isVisible()) return tag;
  }
  return 0;
}

void TMainFormTest::StartGame(int gameNumber) {
  form_->Game().State.RequestedGameNumber = gameNumber;
  form_->Action(QStringLiteral("New1"))->trigger();
}

// South raises once, on the first turn, then steps down to Pass on later ones. The limit of 40
// turns ends an auction that never closes.
void TMainFormTest::BidThroughAuction() {
  bool raised = false;
  for (int turn = 0; turn < 40 && W("GBDoBid")->isVisible(); ++turn) {
    if (!raised) {
      ClickOn(W("SBBidUp"));
      raised = true;
    } else {
      while (form_->Game().Table.Text(TControl::LBid) != "Pass") ClickOn(W("SBBidDown"));
    }
    ClickOn(W("BBidOK"));
  }
  if (W("BPickTrump")->isVisible()) ClickOn(W("BPickTrump"));
}

void TMainFormTest::MakeActive() {
  QTest::qWait(10);
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form_.get(); }));
  // Checked again after a pause, because the window could lose activation just after gaining it.
  QTest::qWait(10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form_.get(); }));
}

void TMainFormTest::PlayUntilFirstCard(int gameNumber) {
  StartGame(gameNumber);
  BidThroughAuction();
  ASSERT_TRUE(W("BPlay")->isVisible()) << "the bid is not lost in this game";
  ClickOn(W("BPlay"));
  ASSERT_TRUE(form_->Game().State.SouthToPlay());
}
