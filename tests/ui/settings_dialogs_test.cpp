// The options, meld table and personality dialogs, opened from the Options
// menu of the main window and worked by clicks and typing as a player would:
// OK stores and writes, Cancel changes nothing, a box that is not a number
// stops the reading with its message, Restore puts the defaults into the
// controls only, and the personality bars keep their seats apart.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <fstream>
#include <iterator>

#include "config/config_codec.h"
#include "config/profiles.h"
#include "engine/game.h"
#include "main_form_fixture.h"
#include "players/meld_count.h"
#include "ui/card_deck.h"
#include "ui/help_window.h"
#include "ui/pers_dlg.h"
#include "ui/setup_ext_dlg.h"
#include "ui/setup_mld_dlg.h"

namespace {

// Answers Ok at once and shows nothing, so that the second TProfiles made in Stored() can report
// what it likes without a message box that would end up in messages_.
class TQuietSink : public TMessageSink {
 public:
  TMsgResult ShowMessage(const std::string&, TMsgKind, TMsgButtons) override { return TMsgResult::Ok; }
};

// Reads in binary mode, so two results compare equal only if the files match byte for byte. A file
// that cannot be opened gives an empty string.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names of the record's fields in which two records differ.
std::vector<std::string> DifferingFields(const TConfigRec& a, const TConfigRec& b) {
  // Both records are compared in their encoded form, so a difference counts when it would reach
  // the file. An empty result means that no byte within a listed field differs.
  const TRecordBytes x = EncodeConfig(a), y = EncodeConfig(b);
  std::vector<std::string> names;
  for (const TConfigFieldInfo& f : ConfigFieldLayout()) {
    // Offset and Size count bytes in the encoded record: a field at offset 10 with size 2 is
    // compared at bytes 10 and 11.
    for (int i = f.Offset; i < f.Offset + f.Size; ++i) {
      if (x[static_cast<std::size_t>(i)] != y[static_cast<std::size_t>(i)]) {
        names.push_back(f.Name);
        // One differing byte is enough; stopping here keeps the name from being listed once per
        // byte.
        break;
      }
    }
  }
  return names;
}

// Replaces the box's text by typing, one character at a time.
void Type(QLineEdit* box, const QString& text) {
  box->setFocus();
  // With everything selected, the first character typed replaces the old text. An empty text sends
  // no key at all and so leaves the old content standing.
  box->selectAll();
  // The characters travel as the text of key events, so the box's own input rules apply to each
  // one, which setText would partly bypass. It also lets a test type characters such as ë that
  // have no plain key constant here.
  for (const QChar ch : text)
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Drives the modal dialogs from inside their own event loops. RunCommand queues the steps and
// triggers the menu action, which does not return until the dialog has closed; meanwhile Answer is
// called with the modal widget on show, presses message box buttons and starts the queued steps
// one after another. Whatever a step needs to check about the open dialog must therefore be
// checked within the step.
class SettingsDialogs : public TMainFormTest {
 protected:
  void SetUp() override {
    TMainFormTest::SetUp();
    // Puts the current record into the file first, so that tests comparing the file's bytes before
    // and after have a written profile to start from.
    form_->Profiles().WriteConfig();
    // Every modal widget handed to the fixture's hook goes to Answer. A test that must handle
    // another kind of window wraps this function and passes the rest on.
    answers_->Custom = [this](QWidget* modal) { return Answer(modal); };
  }

  // Runs a menu command; each step is done, in turn, on the settings dialog
  // while it is open, and message boxes get the answer given.
  void RunCommand(const char* action, std::vector<std::function<void(QDialog&)>> steps) {
    steps_ = std::move(steps);
    // Start from the first step again; the index left by an earlier command would skip steps of
    // this one.
    next_ = 0;
    // Returns after the dialog has closed, which is why the count can be checked straight
    // afterwards.
    form_->Action(QString::fromLatin1(action))->trigger();
    // next_ counts steps started. If a step closes the dialog early, the ones behind it are never
    // taken and next_ stays below the size.
    EXPECT_EQ(next_, steps_.size()) << "the dialog closed before every step was done";
  }

  // The record as it is in the file now.
  TConfigRec Stored() {
    TQuietSink sink;
    // A separate reader on the same directory: it has to take its values from the file, where the
    // form's own Profiles() would show the record in memory.
    TProfiles reader(sink, dir_);
    EXPECT_TRUE(reader.GetConfigFor(form_->Config().PlayerName.Str(), false));
    // The first record also names the player to load next; that is the
    // file's business, not the profile's.
    reader.Config.LastPlayer = form_->Config().LastPlayer;
    return reader.Config;
  }

  // These three dereference the form's dialog pointers without a check, so they belong inside
  // steps, while the dialog in question is open.
  TSetupExtDlg& Options() { return *form_->Dialogs().Options; }
  TSetupMldDlg& Meld() { return *form_->Dialogs().MeldTable; }
  TPersonalityDlg& Personalities() { return *form_->Dialogs().Personalities; }

  // Grows over all commands of a test; a test that runs several commands clears it in between or
  // expects the whole sequence.
  QStringList messages_;   // texts of the message boxes shown
  QStringList dialogs_;    // settings dialogs opened, by caption
  // Read at the moment a box is answered and not reset by RunCommand, so a change holds for the
  // rest of the test.
  bool answerYes_ = true;  // the answer to a Yes/No question

 private:
  // Returns true if the widget was dealt with here, false if it is neither a message box nor a
  // settings dialog. It may be called repeatedly for the same dialog, so it must not record the
  // caption or start a step twice.
  bool Answer(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      // The bid style note is recorded under a short fixed name, so the tests do not depend on its
      // wording.
      messages_ << (box->objectName() == "TBidStyleDlg" ? QStringLiteral("Note") : box->text());
      QAbstractButton* b = box->button(answerYes_ ? QMessageBox::Yes : QMessageBox::No);
      // button() gives null when the box has no such button, as with a plain error message; those
      // are closed by Ok.
      if (!b) b = box->button(QMessageBox::Ok);
      ClickOn(b);
      return true;
    }
    auto* dialog = qobject_cast<TSettingsDialog*>(modal);
    // The colour chooser ends here, for example; the test that opens it handles it before calling
    // this function.
    if (!dialog) return false;
    // Comparing with the last dialog keeps repeated calls from adding the caption again.
    // lastDialog_ outlives the command, so reopening the same dialog object directly afterwards
    // adds no second entry either.
    if (dialog != lastDialog_) dialogs_ << dialog->windowTitle();
    lastDialog_ = dialog;
    if (next_ < steps_.size() && !stepRunning_) {
      // Each step runs from the dialog's own event loop, so a message box it
      // brings up is answered here in turn; the next waits until it is done.
      auto step = steps_[next_++];
      // Set before the timer is queued, so that a further call before the step has begun does not
      // queue the next one as well.
      stepRunning_ = true;
      // A zero timer lets this call return before the step runs. With the dialog as context
      // object, the step is dropped if the dialog is destroyed first. The lambda holds its own
      // copy of the step.
      QTimer::singleShot(0, dialog, [this, dialog, step] {
        step(*dialog);
        // Reached after the step has returned, including any message box it opened and waited for;
        // from here on the next step may start.
        stepRunning_ = false;
      });
    }
    return true;
  }

  std::vector<std::function<void(QDialog&)>> steps_;
  // Index of the next step to start, not of the one running.
  std::size_t next_ = 0;
  bool stepRunning_ = false;
  // Used for comparison alone and never dereferenced, so it does no harm if the dialog is gone.
  QDialog* lastDialog_ = nullptr;
};

// The buttons are looked up by object name, which the three settings dialogs share, so these
// helpers serve as steps for each of them.
void PressOk(QDialog& d) { ClickOn(d.findChild<QPushButton*>(QStringLiteral("OKBtn"))); }
void PressCancel(QDialog& d) { ClickOn(d.findChild<QPushButton*>(QStringLiteral("CancelBtn"))); }
// Restore asks a question first, which Answer settles according to answerYes_. As a step of its
// own, it is over before the next step looks at the controls.
void PressRestore(QDialog& d) { ClickOn(d.findChild<QPushButton*>(QStringLiteral("BitBtn1"))); }

// ---- the Options menu ----------------------------------------------------

TEST_F(SettingsDialogs, TheOptionsMenuOpensEachDialogAtItsFirstPage) {
  struct TCase {
    const char* action;
    const char* caption;
  };
  for (const TCase& c :
       {TCase{"Setupextended1", "Velmoran Options"}, TCase{"SetupMeldTable1", "Setup Meld Table"},
        TCase{"SetupPersonalities1", "Setup Personalities"}}) {
    SCOPED_TRACE(c.action);
    dialogs_.clear();
    // Not a valid page to expect, so a step that never ran cannot pass for page 0.
    int page = -1;
    RunCommand(c.action, {[&](QDialog& d) {
                 page = d.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentIndex();
                 // Leave it on another page: the next opening starts at the first again.
                 d.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(2);
                 PressCancel(d);
               }});
    EXPECT_EQ(dialogs_, QStringList{QString::fromLatin1(c.caption)});
    EXPECT_EQ(page, 0);
    RunCommand(c.action, {[&](QDialog& d) {
                 page = d.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentIndex();
                 PressCancel(d);
               }});
    // page already held 0 from the first opening, so it is RunCommand's own step count that proves
    // the second reading took place.
    EXPECT_EQ(page, 0);
  }
  EXPECT_TRUE(messages_.isEmpty());
}

// ---- options -------------------------------------------------------------

TEST_F(SettingsDialogs, OptionsOkStoresWritesAndRefreshesTheTable) {
  RunCommand("Setupextended1", {[&](QDialog&) {
               TSetupExtDlg& d = Options();
               Type(d.ebNameN, "Partner");
               Type(d.ebScoreToWin, "500");
               ClickOn(d.cbPass4);
               // The argument is the button's id in its group, not its text; id 1 here is expected
               // to set BidderWinsIfBoth and leave OnlyBidderWins off.
               ClickOn(d.rgRequiredToWin->button(1));
               ClickOn(d.rgTrumpPlay->button(1));
               ClickOn(d.MhCardDeck[4]);       // MhCardDeck5: back 4
               ClickOn(d.TableSwatches[11]);   // green
               ClickOn(d.FontSwatches[2][3]);  // Data: white
               PressOk(d);
             }});
  const TConfigRec& c = form_->Config();
  EXPECT_EQ(c.NameNorth.Str(), "Partner");
  EXPECT_EQ(c.ScoreToWin, 500);
  EXPECT_TRUE(c.PassFour);
  EXPECT_TRUE(c.BidderWinsIfBoth);
  EXPECT_FALSE(c.OnlyBidderWins);
  EXPECT_TRUE(c.AllowRuff);
  EXPECT_EQ(c.CardBack, 4);
  EXPECT_EQ(c.TableColor, 0x008000u);
  EXPECT_EQ(c.DataColor, 0xFFFFFFu);
  // Comparing lists of names instead of a plain bool makes a failure print which fields the file
  // and the record disagree on.
  EXPECT_EQ(DifferingFields(Stored(), c), std::vector<std::string>{});
  // The table shows the new name, back and colours at once.
  EXPECT_EQ(form_->Game().Table.Text(TControl::LNorth), "Partner");
  EXPECT_EQ(form_->HandCardControl(1)->CardBack(), 4);
  EXPECT_EQ(W("Table")->palette().color(QPalette::Window), QColor(0, 0x80, 0));
  // Opening it again shows what was stored, with the chosen swatches marked.
  RunCommand("Setupextended1", {[&](QDialog& d) {
               EXPECT_EQ(Options().ebNameN->text(), "Partner");
               EXPECT_EQ(Options().ebScoreToWin->text(), "500");
               EXPECT_EQ(Options().MhCardSelected->CardBack(), 4);
               // A frame width of 2 marks the chosen swatch and 1 an ordinary one, so the old mark
               // must be gone as well as the new one set.
               EXPECT_EQ(Options().TableSwatches[11]->FrameWidth(), 2);
               EXPECT_EQ(Options().TableSwatches[0]->FrameWidth(), 1);
               EXPECT_EQ(Options().FontSwatches[2][3]->FrameWidth(), 2);
               PressCancel(d);
             }});
}

TEST_F(SettingsDialogs, OptionsCancelChangesNothing) {
  // A copy, not a reference: Config() is the live record, which would otherwise be compared with
  // itself.
  const TConfigRec before = form_->Config();
  const std::string fileBefore = FileBytes(form_->Profiles().FilePath());
  // The second round can use the same reference values because the first must have left record and
  // file untouched.
  for (bool restoreFirst : {false, true}) {
    SCOPED_TRACE(restoreFirst ? "after Restore" : "after edits");
    std::vector<std::function<void(QDialog&)>> steps;
    if (restoreFirst) steps.push_back(PressRestore);
    // Captures nothing and casts the dialog it is given, since all these edits are made through
    // the dialog alone.
    steps.push_back([](QDialog& d) {
      TSetupExtDlg& o = static_cast<TSetupExtDlg&>(d);
      Type(o.ebScoreToWin, "999");
      ClickOn(o.cbNewAtStart);
      ClickOn(o.MhCardDeck[2]);
      ClickOn(o.TableSwatches[3]);
      PressCancel(d);
    });
    RunCommand("Setupextended1", steps);
    EXPECT_EQ(DifferingFields(form_->Config(), before), std::vector<std::string>{});
    EXPECT_EQ(FileBytes(form_->Profiles().FilePath()), fileBefore);
  }
}

// OK copies the controls into the record one by one, and a number that does not convert ends the
// copying there. What was read earlier stays in the record, but the later controls, the writing
// and the refresh of the table are not reached. The edits are placed on both sides of the bad box
// to show this.
TEST_F(SettingsDialogs, OptionsNumberThatDoesNotConvertStopsAtItsBox) {
  const TConfigRec before = form_->Config();
  const std::string fileBefore = FileBytes(form_->Profiles().FilePath());
  // Taken beforehand because the record's name and the label on the table part ways in this test.
  const std::string eastLabel = form_->Game().Table.Text(TControl::LEast);
  RunCommand("Setupextended1", {[&](QDialog& d) {
               TSetupExtDlg& o = Options();
               ClickOn(o.cbNewAtStart);
               Type(o.ebNameE, "Eastwood");
               Type(o.ebScoreToWin, "abc");
               ClickOn(o.cbPass4);
               PressOk(d);
             }});
  EXPECT_EQ(messages_, QStringList{"'abc' is not a valid integer value"});
  const TConfigRec& c = form_->Config();
  // Stored before the box ...
  EXPECT_TRUE(c.NewAtStart);
  EXPECT_EQ(c.NameEast.Str(), "Eastwood");
  // ... not from it on, and nothing written.
  EXPECT_EQ(c.ScoreToWin, before.ScoreToWin);
  EXPECT_EQ(c.PassFour, before.PassFour);
  EXPECT_EQ(FileBytes(form_->Profiles().FilePath()), fileBefore);
  // The record already says "Eastwood" while the table shows the old name, because the refresh
  // comes after the reading.
  EXPECT_EQ(form_->Game().Table.Text(TControl::LEast), eastLabel);
}

TEST_F(SettingsDialogs, OptionsRestoreSetsDefaultsButLeavesSevenControls) {
  // A reference to the live record: the values set through it fill the dialog when it opens, and
  // after OK it shows what was stored.
  TConfigRec& c = form_->Config();
  c.CountersForMeld = 25;
  c.ScoreToWin = 777;
  c.ConfirmPass = false;
  c.ReverseOrder = true;
  c.TableColor = 0x000000FF;
  c.CardBack = 7;
  c.NameWest = "Wanda";
  RunCommand("Setupextended1", {PressRestore, [&](QDialog& d) {
                                  TSetupExtDlg& o = Options();
                                  EXPECT_EQ(o.ebScoreToWin->text(), "350");
                                  // Restore passes this box by, so it keeps the 25 set above,
                                  // while the score to win goes from 777 back to 350. The two
                                  // check boxes below are left alone in the same way.
                                  EXPECT_EQ(o.ebCountersForMeld->text(), "25");
                                  EXPECT_EQ(o.ebNameW->text(), "West");
                                  EXPECT_FALSE(o.cbConfirmPass->isChecked());
                                  EXPECT_TRUE(o.cbReverse->isChecked());
                                  EXPECT_TRUE(o.cbShowBeginBid->isChecked());
                                  EXPECT_EQ(o.MhCardSelected->CardBack(), 0);
                                  EXPECT_EQ(o.TableColor(), 0x8000000Fu);
                                  EXPECT_EQ(o.LNone->palette().color(QPalette::WindowText),
                                            QColor(0, 0, 0x80));  // navy
                                  PressOk(d);
                                }});
  EXPECT_EQ(messages_, QStringList{"Reset all options to defaults?"});
  EXPECT_EQ(c.ScoreToWin, 350);
  // OK stores what the controls show, so the 25 survives the restoring as well.
  EXPECT_EQ(c.CountersForMeld, 25);
  EXPECT_FALSE(c.ConfirmPass);
  EXPECT_TRUE(c.ReverseOrder);
  EXPECT_EQ(c.TableColor, 0x8000000Fu);
  EXPECT_EQ(c.CardBack, 0);
  EXPECT_EQ(c.NameWest.Str(), "West");

  // No to the question leaves the controls as they were.
  answerYes_ = false;
  // Differs from the default of 350, so the check in the dialog can tell a refused Restore from
  // one carried out.
  c.ScoreToWin = 600;
  RunCommand("Setupextended1", {PressRestore, [&](QDialog& d) {
                                  EXPECT_EQ(Options().ebScoreToWin->text(), "600");
                                  PressCancel(d);
                                }});
}

TEST_F(SettingsDialogs, BidStyleNoteAtEachChangeAndAgainAfterACancelledChange) {
  RunCommand("Setupextended1", {[&](QDialog& d) {
               ClickOn(Options().rgBidBy->button(1));
               PressCancel(d);
             }});
  // One note, from the click. Cancel then keeps the new choice out of the record.
  EXPECT_EQ(messages_, QStringList{"Note"});
  EXPECT_FALSE(form_->Config().BidByTens);
  // The group still shows "Bid by 10's": filling it from the profile again
  // is another change.
  messages_.clear();
  RunCommand("Setupextended1", {[&](QDialog& d) {
               EXPECT_EQ(Options().rgBidBy->checkedId(), 0);
               ClickOn(Options().rgBidBy->button(1));
               // Typed after the switch to tens, so the number is read as points under the new
               // style.
               Type(Options().ebMinimumBid, "55");
               PressOk(d);
             }});
  // The first note comes from filling the group, which still stood at button 1, with the stored
  // button 0; the second comes from the click back to button 1.
  EXPECT_EQ(messages_, (QStringList{"Note", "Note"}));
  EXPECT_TRUE(form_->Config().BidByTens);
  // The bid is kept in tens: 55 becomes 5 and the remainder is dropped, so the next opening shows
  // 50.
  EXPECT_EQ(form_->Config().MinimumBid, 5);
  messages_.clear();
  RunCommand("Setupextended1", {[&](QDialog& d) {
               EXPECT_EQ(Options().ebMinimumBid->text(), "50");
               EXPECT_EQ(Options().rgBidBy->checkedId(), 1);
               PressCancel(d);
             }});
  // The group stood at button 1 and the profile says button 1, so filling it is no change and
  // brings no note.
  EXPECT_TRUE(messages_.isEmpty());
  // Restore goes back to "Bid by 1's": a change too.
  RunCommand("Setupextended1", {PressRestore, [&](QDialog& d) {
                                  EXPECT_EQ(Options().rgBidBy->checkedId(), 0);
                                  PressCancel(d);
                                }});
  // Yes to the question moves the group from button 1 to button 0, hence the note; Cancel then
  // leaves BidByTens as it was stored.
  EXPECT_EQ(messages_, (QStringList{"Reset all options to defaults?", "Note"}));
  EXPECT_TRUE(form_->Config().BidByTens);
}

TEST_F(SettingsDialogs, CurrentGameBoxFollowsSequentialDealing) {
  form_->Config().LastGameNumber = 41;
  RunCommand("Setupextended1", {[&](QDialog& d) {
               TSetupExtDlg& o = Options();
               EXPECT_FALSE(o.ebDealNum->isEnabled());
               EXPECT_FALSE(o.lDealNum->isEnabled());
               ClickOn(o.cbDealSequential);
               EXPECT_TRUE(o.ebDealNum->isEnabled());
               EXPECT_TRUE(o.lDealNum->isEnabled());
               // A second click clears the box again, so the rest of this step is done with
               // sequential dealing off.
               ClickOn(o.cbDealSequential);
               EXPECT_FALSE(o.ebDealNum->isEnabled());
               // Not sequential: the number is ignored, even if it is no number.
               o.ebDealNum->setEnabled(true);
               Type(o.ebDealNum, "x");
               PressOk(d);
             }});
  // With the box unchecked, "x" is never converted, so there is no error message and OK goes
  // through to the end.
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_EQ(form_->Config().LastGameNumber, 41);
  RunCommand("Setupextended1", {[&](QDialog& d) {
               ClickOn(Options().cbDealSequential);
               Type(Options().ebDealNum, "1234");
               PressOk(d);
             }});
  EXPECT_TRUE(form_->Config().DealSequential);
  EXPECT_EQ(form_->Config().LastGameNumber, 1234);
}

TEST_F(SettingsDialogs, OtherColourComesFromTheColourChooser) {
  // The swatch of the colour chosen is marked, and none for a colour that
  // has no swatch (a mark left on the old colour would say it is still
  // chosen, to the eye and to a screen reader).
  struct {
    QColor chosen;
    // The stored form has red in the lowest byte: QColor(1, 2, 3) becomes 0x030201. Three
    // different components show the order, which the green of the second case would not.
    uint32_t stored;
    int marked;  // the table swatch marked, -1 for none
  } const cases[] = {{QColor(1, 2, 3), 0x030201u, -1}, {QColor(0, 0x80, 0), 0x008000u, 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.marked);
    // The capture takes the old function before the assignment replaces it. In the second round it
    // holds the first round's wrapper, but the chooser is caught by the outer one, so each case
    // gets its own colour.
    answers_->Custom = [this, &c, inner = answers_->Custom](QWidget* modal) {
      if (auto* chooser = qobject_cast<QColorDialog*>(modal)) {
        chooser->setCurrentColor(c.chosen);
        chooser->accept();
        return true;
      }
      return inner(modal);
    };
    // The click does not return until the chooser has been answered, so the next step finds the
    // new colour already set.
    RunCommand("Setupextended1", {[&](QDialog&) { ClickOn(Options().Button1); },
                                  [&](QDialog& d) {
                                    EXPECT_EQ(Options().TableColor(), c.stored);
                                    // All sixteen are checked, since a mark left behind on another
                                    // swatch would be as wrong as a missing one.
                                    for (int i = 0; i < 16; ++i)
                                      EXPECT_EQ(
                                          Options().TableSwatches[static_cast<std::size_t>(i)]->FrameWidth(),
                                          i == c.marked ? 2 : 1)
                                          << i;
                                    PressOk(d);
                                  }});
    EXPECT_EQ(form_->Config().TableColor, c.stored);
  }
}

TEST_F(SettingsDialogs, SeatNamesTakeOnlyWhatTheFileCanHold) {
  RunCommand("Setupextended1", {[&](QDialog& d) {
               // Fifteen characters without the two refused ones. The box keeps the first twelve:
               // three for the name, a space, and eight more.
               Type(Options().ebNameN, QString::fromUtf8("Zoë☃Ω Maximiliane"));
               EXPECT_EQ(Options().ebNameN->text(), QString::fromUtf8("Zoë Maximili"));
               PressOk(d);
             }});
  // The snowman and omega are refused as typed; twelve characters at most.
  EXPECT_EQ(form_->Config().NameNorth.Str(), "Zo\xEB Maximili");
  // The record holds ë as the single byte EB, while the table's text is UTF-8; the conversion
  // between them is checked here.
  EXPECT_EQ(form_->Game().Table.Text(TControl::LNorth), "Zoë Maximili");
}

TEST_F(SettingsDialogs, ALongPlayerNameIsCutToTwelveForTheSouthSeat) {
  // The box for South is filled from the player's name and not from NameSouth, so the thirteenth
  // letter has to go there.
  form_->Config().PlayerName = "Maximilianusz";  // 13 characters, NameSouth "South"
  form_->Profiles().WriteConfig();
  RunCommand("Setupextended1", {[&](QDialog& d) {
               EXPECT_EQ(Options().ebNameS->text(), "Maximilianus");
               PressOk(d);
             }});
  EXPECT_EQ(form_->Config().NameSouth.Str(), "Maximilianus");
  EXPECT_EQ(form_->Game().Table.Text(TControl::LSouth), "Maximilianus");
  EXPECT_EQ(Stored().NameSouth.Str(), "Maximilianus");
}

TEST_F(SettingsDialogs, BackNineHasNoImageYetIsShownAndKept) {
  form_->Config().CardBack = 9;
  RunCommand("Setupextended1", {[&](QDialog& d) {
               // The preview takes its back from the record, although none of the images offered
               // for choosing has number 9.
               EXPECT_EQ(Options().MhCardSelected->CardBack(), 9);
               for (TMhCardDeck* image : Options().MhCardDeck) EXPECT_NE(image->CardBack(), 9);
               // No image was clicked, so OK has to store the 9 from the preview unchanged.
               PressOk(d);
             }});
  EXPECT_EQ(form_->Config().CardBack, 9);
  EXPECT_EQ(form_->HandCardControl(20)->CardBack(), 9);
}

// ---- meld table ----------------------------------------------------------

TEST_F(SettingsDialogs, MeldOkStoresReloadsTheWorkingTableAndWrites) {
  RunCommand("SetupMeldTable1", {[&](QDialog& d) {
               Type(Meld().ebMeld10s[1], "20");
               Type(Meld().eb4N[3], "-5");  // kings, not in trumps
               // A leading dollar sign makes the number hexadecimal, so $10 is stored as 16. The
               // boxes accept this and negative values as well as plain decimals.
               Type(Meld().ebMeldBase, "$10");
               PressOk(d);
             }});
  const TMeldTable& t = form_->Config().MeldTable;
  EXPECT_EQ(t.TensAround[1], 20);
  EXPECT_EQ(t.FourOfKindOther[3], -5);
  EXPECT_EQ(t.MeldBase, 16);
  // The game counts with a working copy of the table; storing new values in the record has no
  // effect on it until OK reloads it.
  EXPECT_EQ(WorkingMeldTable(form_->Game().State), t);
  EXPECT_EQ(Stored().MeldTable, t);
}

TEST_F(SettingsDialogs, MeldRestoreGivesTwoHundredSeventyForFourPinochles) {
  const TMeldTable before = form_->Config().MeldTable;
  // A new record starts at 180 while Restore gives 270. The test needs this difference to see
  // whether restored values have been stored.
  ASSERT_EQ(before.Pinochles[4], 180);
  // Restore then Cancel: nothing changes.
  RunCommand("SetupMeldTable1", {PressRestore, [&](QDialog& d) {
                                   EXPECT_EQ(Meld().ebMeldPinochles[4]->text(), "270");
                                   PressCancel(d);
                                 }});
  EXPECT_EQ(form_->Config().MeldTable, before);
  // Restore then OK: 270 is stored.
  RunCommand("SetupMeldTable1", {[&](QDialog&) { Type(Meld().ebMeldAces[2], "1"); }, PressRestore,
                                 [&](QDialog& d) {
                                   // The 1 typed in the first step is gone, so Restore overwrites
                                   // edits made in the same opening.
                                   EXPECT_EQ(Meld().ebMeldAces[2]->text(), "100");
                                   PressOk(d);
                                 }});
  // One question per opening; the first list entry comes from the opening that was cancelled.
  EXPECT_EQ(messages_,
            (QStringList{"Reset all meld values to defaults?", "Reset all meld values to defaults?"}));
  EXPECT_EQ(form_->Config().MeldTable.Pinochles[4], 270);
  EXPECT_EQ(Stored().MeldTable.Pinochles[4], 270);
}

TEST_F(SettingsDialogs, MeldBoxThatDoesNotConvertStopsAtItsBox) {
  const TMeldTable before = form_->Config().MeldTable;
  // Kept apart from the record's table because the two differ after the failed reading: the record
  // takes over the boxes read before the bad one, the working table none.
  const TMeldTable working = WorkingMeldTable(form_->Game().State);
  const std::string fileBefore = FileBytes(form_->Profiles().FilePath());
  RunCommand("SetupMeldTable1", {[&](QDialog& d) {
               Type(Meld().ebMeldJs[4], "161");    // read before the runs
               Type(Meld().eb4N[5], "7");          // the last box before the runs
               Type(Meld().ebMeldRuns[1], "12x");  // stops here
               Type(Meld().ebTMarr[1], "9");       // after it
               PressOk(d);
             }});
  EXPECT_EQ(messages_, QStringList{"'12x' is not a valid integer value"});
  const TMeldTable& t = form_->Config().MeldTable;
  EXPECT_EQ(t.JacksAround[4], 161);
  EXPECT_EQ(t.FourOfKindOther[5], 7);
  EXPECT_EQ(t.Runs[1], before.Runs[1]);
  EXPECT_EQ(t.TrumpMarriages[1], before.TrumpMarriages[1]);
  // The working table is reloaded after a complete reading, so not even the 161 and the 7 already
  // in the record have reached the game.
  EXPECT_EQ(WorkingMeldTable(form_->Game().State), working);
  EXPECT_EQ(FileBytes(form_->Profiles().FilePath()), fileBefore);
}

// ---- personalities -------------------------------------------------------

TEST_F(SettingsDialogs, PersonalityBarsKeepTheStoredSeatOrder) {
  // Each bar by its place in the dialog: page, column caption and row.
  struct TBar {
    const char* name;
    const char* column;
    int element;  // North 1, East 2, West 3, South 4
  };
  const TBar bars[] = {
      {"tbAggrN", "North Computer Player", 1},
      {"tbRandS", "South (in automatic play)", 4},
      {"tbSandbagW", "West Computer Player", 3},
      {"tbAggrE", "East Computer Player", 2},
  };
  RunCommand("SetupPersonalities1", {[&](QDialog& d) {
               TPersonalityDlg& p = Personalities();
               EXPECT_EQ(p.tbBidSkill->value(), 3);
               EXPECT_EQ(p.tbAggr[3]->value(), 6);
               EXPECT_EQ(p.tbSandbag[2]->value(), 1);
               // Each bar gets a value of its own, 2 to 5 in the order of the list, so two bars
               // that were swapped would show up in the record.
               int value = 2;
               for (const TBar& b : bars) {
                 SCOPED_TRACE(b.name);
                 auto* bar = d.findChild<QSlider*>(QString::fromLatin1(b.name));
                 ASSERT_NE(bar, nullptr);
                 // Ties the bar to its column on the screen, so that a bar stored under the right
                 // seat but placed in another seat's column fails too.
                 EXPECT_EQ(qobject_cast<QGroupBox*>(bar->parentWidget())->title(), b.column);
                 EXPECT_EQ(bar->minimum(), 0);
                 EXPECT_EQ(bar->maximum(), 10);
                 bar->setValue(value++);
               }
               // West's sandbag bar to its right end, by keys.
               p.tbSandbag[3]->setFocus();
               QTest::keyClick(p.tbSandbag[3], Qt::Key_End);
               // Home goes to the lower end, which is 1 for the skill bars and not 0 as for the
               // others.
               QTest::keyClick(p.tbPlaySkill, Qt::Key_Home);
               EXPECT_EQ(p.tbPlaySkill->minimum(), 1);
               EXPECT_EQ(p.tbPlaySkill->maximum(), 5);
               PressOk(d);
             }});
  const TPersonality& s = form_->Config().Personality;
  EXPECT_EQ(s.Aggressiveness[1], 2);
  EXPECT_EQ(s.Randomness[4], 3);
  // The loop had set this bar to 4; the End key then took it to 10.
  EXPECT_EQ(s.Sandbag[3], 10);
  EXPECT_EQ(s.Aggressiveness[2], 5);
  EXPECT_EQ(s.PlaySkill, 1);
  // North's sandbag bar was not moved and keeps its starting value, although other bars of North
  // and other sandbag bars were.
  EXPECT_EQ(s.Sandbag[1], 1);
  EXPECT_EQ(Stored().Personality, s);
}

TEST_F(SettingsDialogs, PersonalityRestoreAndCancel) {
  TPersonality& s = form_->Config().Personality;
  s.Randomness[2] = 9;
  s.BidSkill = 5;
  // A copy of the values just changed, since s itself follows the live record.
  const TPersonality before = s;
  RunCommand("SetupPersonalities1", {[&](QDialog& d) {
               Personalities().tbAggr[1]->setValue(0);
               PressCancel(d);
             }});
  EXPECT_EQ(s, before);
  RunCommand("SetupPersonalities1", {PressRestore, [&](QDialog& d) {
                                       EXPECT_EQ(Personalities().tbRand[2]->value(), 1);
                                       EXPECT_EQ(Personalities().tbBidSkill->value(), 3);
                                       PressOk(d);
                                     }});
  EXPECT_EQ(messages_, QStringList{"Reset all personalities to defaults?"});
  // A newly made record supplies the defaults, which also covers the elements not set or checked
  // one by one above.
  EXPECT_EQ(s, TConfigRec().Personality);
}

// ---- help ----------------------------------------------------------------

TEST_F(SettingsDialogs, HelpOpensTheTopicOfThePageOnShow) {
  struct TCase {
    const char* action;
    int page;
    int topic;
  };
  for (const TCase& c : {TCase{"Setupextended1", 0, 50}, TCase{"Setupextended1", 1, 51},
                         TCase{"Setupextended1", 6, 56}, TCase{"SetupMeldTable1", 0, 60},
                         TCase{"SetupMeldTable1", 2, 62}, TCase{"SetupPersonalities1", 1, 70}}) {
    SCOPED_TRACE(c.topic);
    QString shown;
    // Stays false if there is no help window, so the check after the command fails instead of the
    // step using a null pointer.
    bool visible = false;
    RunCommand(c.action, {[&](QDialog& d) {
                 // The page control and the help button are reached through the common base class,
                 // so one step works for all three dialogs.
                 auto& s = static_cast<TSettingsDialog&>(d);
                 s.PageControl1->setCurrentIndex(c.page);
                 ClickOn(s.BitBtn2);
                 if (THelpWindow* help = s.HelpWindow()) {
                   visible = help->isVisible();
                   shown = help->ShownText();
                   // Text and visibility were taken before this, because the window is closed
                   // again before the dialog is.
                   help->close();
                 }
                 PressCancel(d);
               }});
    EXPECT_TRUE(visible);
    // The topic follows the page in the first two dialogs, as with options page 6 and topic 56 or
    // meld page 2 and topic 62. Page 1 of the personalities is expected at 70, not 71.
    EXPECT_TRUE(shown.contains(THelpWindow::TopicName(c.topic))) << shown.toStdString();
  }
}

}  // namespace
