// The tip of the day: the list of tips, the window's captions, the random
// pick with its at most three draws for "&Next >", the check box, and the
// game's generator left as it was.

#include "ui/tips.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>

#include "main_form_fixture.h"
#include "rules/random.h"
#include "ui/tip_form.h"
#include "ui/tips_text.h"

namespace {

// Runs the component; act gets the tip window while it is showing and must
// close it.
bool RunWith(TTips& tips, const std::function<void(TTipForm&)>& act) {
  // The shot is queued before Execute blocks, so it fires from the dialog's own event loop, when
  // the tip window is the active modal widget. Queued after Execute it would run too late, as that
  // call returns only once the window is closed.
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TTipForm*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    act(*form);
    // A window left open (a failed assertion in act) closes without a result.
    if (form->isVisible()) form->done(TTipForm::kResultNone);
  });
  return tips.Execute();
}

// A reseed that always gives the same state, so the draws can be foretold.
TTips::TReseed FixedReseed(uint32_t value) {
  // The lambda holds its own copy of value, so it stays usable after this function returns. Each
  // call overwrites the seed it is given, whatever was in it.
  return [value](uint32_t& seed) { seed = value; };
}

// Widgets can be built only once a QApplication exists, so tests that open the window use this
// fixture. The plain text test below needs none.
class Tips : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
};

TEST(TipTexts, FortyEightTipsWithTheQuotedOnesInTheirPlaces) {
  const auto& tips = VelmoranTips();
  // Must stop the test on failure, because the next checks index into the list.
  ASSERT_EQ(tips.size(), 48u);
  EXPECT_EQ(tips[0],
            "You can use the keyboard to bid.  You may use + , - , and <enter> to control your bid.");
  EXPECT_EQ(
      tips[1],
      "Clicking on the right-hand mouse button will show a pop-up menu of common options and commands.");
  const std::string save =
      "You may save a game simply by exiting the program.  When you next start the program, it will ask if "
      "you "
      "wish to resume the game.";
  const std::string replay =
      "You can replay any game starting from the first hand dealt, if you note the \"game number\" in the "
      "program "
      "title bar.  Choose \"File | Select Game\" and enter the game number to play the game again.";
  const std::string undo =
      "To use the \"undo\" feature, it must be your turn to play a card.  If you wish to undo at the end of "
      "a trick, "
      "click to begin the next trick, then choose \"Play | Undo\" when it is your turn.";
  // Gives a tip's index, or the list's size when the text is not found. With 48 tips, a result
  // below 48 therefore means found.
  const auto at = [&](const std::string& text) {
    return std::find(tips.begin(), tips.end(), text) - tips.begin();
  };
  ASSERT_LT(at(save), 48);
  ASSERT_LT(at(replay), 48);
  ASSERT_LT(at(undo), 48);
  // Saving comes before undo and game numbers, and both after the options.
  EXPECT_LT(at(save), at(replay));
  EXPECT_GT(at(save), 10);

  // A set drops duplicates, so equal sizes prove that no two tips are alike.
  std::set<std::string> distinct(tips.begin(), tips.end());
  EXPECT_EQ(distinct.size(), tips.size());
  // Matches a full stop, one blank and then a non-blank. "game.  When" passes, since the character
  // after the first blank is another blank; "game. When" would fail.
  const QRegularExpression oneBlankAfterStop(R"(\. \S)");
  for (const std::string& tip : tips) {
    EXPECT_FALSE(tip.empty());
    EXPECT_FALSE(QString::fromStdString(tip).contains(oneBlankAfterStop)) << tip;
    EXPECT_NE(tip.back(), ' ') << tip;
  }
}

TEST_F(Tips, VelmoranComponentCaptions) {
  TTips tips;
  SetUpVelmoranTips(tips);
  EXPECT_EQ(tips.TipsCount(), 48);
  bool ran = RunWith(tips, [](TTipForm& form) {
    EXPECT_EQ(form.windowTitle(), "Welcome to Velmoran");
    EXPECT_EQ(form.Header->text(), "Velmoran Tips");
    EXPECT_EQ(form.TipHelp->text(), "Did you know ... ?");
    EXPECT_EQ(form.ShowAtStart->text(), "&Show this dialog on next Start of Velmoran");
    EXPECT_EQ(form.Next->text(), "&Next >");
    EXPECT_EQ(form.CloseBtn->text(), "&Close");
    EXPECT_TRUE(form.Next->isEnabled());
    EXPECT_EQ(form.size(), QSize(533, 288));
    form.CloseBtn->click();
  });
  EXPECT_TRUE(ran);
}

TEST_F(Tips, CaptionsByLanguageAndName) {
  struct Case {
    TTips::TLanguage language;
    const char* appName;
    const char* check;
    const char* next;
    const char* close;
  };
  // The name is not simply inserted: in German the caption without a name is a different sentence,
  // so both forms are spelled out for each language.
  const Case cases[] = {
      {TTips::laEnglish, "Velmoran", "&Show this dialog on next Start of Velmoran", "&Next >", "&Close"},
      {TTips::laEnglish, "", "&Show this dialog on next Start", "&Next >", "&Close"},
      {TTips::laGerman, "Velmoran", "&Beim nächsten Start von Velmoran zeigen", "&Nächster >", "&Schließen"},
      {TTips::laGerman, "", "&Dieses Dialogfeld beim nächsten Start zeigen", "&Nächster >", "&Schließen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.check);
    TTips tips;
    tips.SetLanguage(c.language);
    // The literals hold umlauts as UTF-8 bytes, so they are decoded the same way here and in the
    // comparisons below.
    tips.SetAppName(QString::fromUtf8(c.appName));
    RunWith(tips, [&](TTipForm& form) {
      EXPECT_EQ(form.ShowAtStart->text(), QString::fromUtf8(c.check));
      EXPECT_EQ(form.Next->text(), QString::fromUtf8(c.next));
      EXPECT_EQ(form.CloseBtn->text(), QString::fromUtf8(c.close));
      form.CloseBtn->click();
    });
  }
}

TEST_F(Tips, OpeningAndNextDrawFromTheReseededGenerator) {
  QStringList list;
  // Each text carries its index, so comparing texts also compares the numbers drawn.
  for (int i = 0; i < 48; ++i) list << QString("tip %1").arg(i);
  // Differs from the fixed reseed value 4242, so a reseed left behind in the game's generator
  // would show at the end. Declared before tips, it also outlives the component that is given its
  // address.
  uint32_t gameSeed = 777;
  TTips tips;
  tips.SetTips(list);
  tips.SetGenerator(&gameSeed);
  tips.SetReseed(FixedReseed(4242));

  // Foretell the draws: one on opening, then for each Next up to three while
  // the index repeats.
  uint32_t s = 4242;
  // s carries the generator's state from draw to draw, so these calls must come in the same number
  // and order as the component's own.
  const int first = Random(s, 48);
  std::vector<int> nexts;
  int current = first;
  for (int k = 0; k < 5; ++k) {
    const int shown = current;
    current = Random(s, 48);
    // With tip 5 shown, draws of 5, 5, 9 end on 9 after three draws, and 5, 5, 5 leaves 5
    // standing. A first draw of 7 skips this loop and uses up one number only, which shifts all
    // later draws.
    for (int draw = 2; draw <= 3 && current == shown; ++draw) current = Random(s, 48);
    nexts.push_back(current);
  }

  RunWith(tips, [&](TTipForm& form) {
    EXPECT_EQ(form.TipText->text(), list[first]);
    for (int expected : nexts) {
      QTest::mouseClick(form.Next, Qt::LeftButton);
      EXPECT_EQ(form.TipText->text(), list[expected]);
    }
    EXPECT_EQ(TTipForm::CurrentTip(), nexts.back());
    form.CloseBtn->click();
  });
  // The game's generator is as it was: the tips do not change later deals.
  EXPECT_EQ(gameSeed, 777u);
}

TEST_F(Tips, NextWithTwoTipsMayShowTheSameTipAfterThreeDraws) {
  // Find a state after the opening draw from which three draws all hit the
  // tip shown, and one from which the second draw moves away.
  const auto drawsFrom = [](uint32_t reseed, int& opened, std::vector<int>& draws) {
    uint32_t s = reseed;
    opened = Random(s, 2);
    draws.clear();
    for (int i = 0; i < 3; ++i) draws.push_back(Random(s, 2));
  };
  uint32_t stuck = 0, moved = 0;
  // Starts at 1 because 0 in stuck or moved means not found yet. The search ends as soon as both
  // are known.
  for (uint32_t r = 1; r < 100000 && (!stuck || !moved); ++r) {
    int opened;
    std::vector<int> d;
    drawsFrom(r, opened, d);
    // An opening draw of 1 followed by 1, 1, 1 is stuck; followed by 1, 0 it counts as moved. The
    // sequence 1, 1, 0 fits neither, as it moves only on the third draw.
    if (!stuck && d[0] == opened && d[1] == opened && d[2] == opened) stuck = r;
    if (!moved && d[0] == opened && d[1] != opened) moved = r;
  }
  ASSERT_NE(stuck, 0u);
  ASSERT_NE(moved, 0u);

  for (const auto& [reseed, same] : {std::pair{stuck, true}, std::pair{moved, false}}) {
    SCOPED_TRACE(same ? "three draws hit the tip shown" : "the second draw moves on");
    TTips tips;
    // Two tips, to match the range of 2 used in the search; another length would change what the
    // draws give.
    tips.SetTips({"first", "second"});
    tips.SetReseed(FixedReseed(reseed));
    RunWith(tips, [&](TTipForm& form) {
      const QString before = form.TipText->text();
      QTest::mouseClick(form.Next, Qt::LeftButton);
      EXPECT_EQ(form.TipText->text() == before, same);
      form.CloseBtn->click();
    });
  }
}

TEST_F(Tips, EmptyAndSingleListsDisableNext) {
  // No list is ever set, yet the window still opens and shows a message in place of a tip.
  TTips empty;
  RunWith(empty, [](TTipForm& form) {
    EXPECT_EQ(form.TipText->text(), "No tips available !");
    EXPECT_FALSE(form.Next->isEnabled());
    form.CloseBtn->click();
  });
  EXPECT_EQ(empty.TipsCount(), 0);

  TTips single;
  single.SetTips({"only tip"});
  RunWith(single, [](TTipForm& form) {
    EXPECT_EQ(form.TipText->text(), "only tip");
    EXPECT_FALSE(form.Next->isEnabled());
    form.CloseBtn->click();
  });
}

TEST_F(Tips, CheckBoxFeedsShowAtStartAndIsTickedAtEveryOpening) {
  TTips tips;
  SetUpVelmoranTips(tips);
  // The stored false must not reach the box: it opens ticked, and only its state at closing is
  // written back.
  tips.SetShowAtStart(false);
  RunWith(tips, [](TTipForm& form) {
    EXPECT_TRUE(form.ShowAtStart->isChecked());
    QTest::mouseClick(form.ShowAtStart, Qt::LeftButton);
    form.CloseBtn->click();
  });
  EXPECT_FALSE(tips.ShowAtStart());

  // ShowAtStart is false from the first round, so leaving the box alone has to turn it to true
  // again.
  RunWith(tips, [](TTipForm& form) {
    EXPECT_TRUE(form.ShowAtStart->isChecked());
    form.close();  // the close box counts as a result too
  });
  EXPECT_TRUE(tips.ShowAtStart());

  bool ran = RunWith(tips, [](TTipForm& form) {
    form.ShowAtStart->setChecked(false);
    // Escape does not discard the change: the run still counts as having a result, and the
    // unticked box is taken over.
    QTest::keyClick(&form, Qt::Key_Escape);
  });
  EXPECT_TRUE(ran);
  EXPECT_FALSE(tips.ShowAtStart());
}

TEST_F(Tips, UntickingAtStartTurnsShowTipsOffAndTheMenuCommandShowsTheBoxTickedAgain) {
  TTips tips;
  SetUpVelmoranTips(tips);
  bool showTips = true;
  // Set up by hand instead of through RunWith, because ShowTipAtStart opens the window itself.
  QTimer::singleShot(0, [] {
    auto* form = qobject_cast<TTipForm*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    form->ShowAtStart->setChecked(false);
    form->CloseBtn->click();
  });
  showTips = ShowTipAtStart(tips);
  EXPECT_FALSE(showTips);

  // Starts false, so the check below also fails if the callback never reaches the window.
  bool ticked = false;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TTipForm*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    ticked = form->ShowAtStart->isChecked();
    form->CloseBtn->click();
  });
  // showTips goes in as false and is updated by the call, from the box left ticked.
  ShowTipsCommand(tips, showTips);
  EXPECT_TRUE(ticked);
  EXPECT_TRUE(showTips);
}

TEST_F(Tips, AssigningTheListCopiesIt) {
  QStringList list{"a", "b", "c"};
  TTips tips;
  tips.SetTips(list);
  list << "d";
  EXPECT_EQ(tips.TipsCount(), 3);
  // Looks the property up by name at run time. An unknown name would give an invalid QVariant,
  // which converts to 0 and not 3.
  EXPECT_EQ(tips.property("TipsCount").toInt(), 3);
  EXPECT_EQ(tips.property("Title").toString(), tips.Title());
}

}  // namespace
