// What a screen reader finds in the dialogs: each card, card back, colour
// swatch and score named so that it can be told from its neighbours, the
// state of each choice, a press action that does what a click does, and
// keys that reach every choice without the mouse.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <utility>
#include <vector>

#include "main_form_fixture.h"
#include "rules/cards.h"
#include "ui/exchange_dlg.h"
#include "ui/pick_trump_dlg.h"
#include "ui/profile_dlg.h"
#include "ui/screen_reader.h"
#include "ui/setup_ext_dlg.h"
#include "ui/show_score_dlg.h"

namespace {

// Name, Role, State, HasPress and Press all reach a widget through this lookup, so the tests see
// what Qt hands to a screen reader and not the widget's own fields. The object name in the message
// tells which control had no interface.
QAccessibleInterface* Acc(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  EXPECT_NE(a, nullptr) << w->objectName().toStdString();
  return a;
}

std::string Name(QWidget* w) { return Acc(w)->text(QAccessible::Name).toStdString(); }
QAccessible::Role Role(QWidget* w) { return Acc(w)->role(); }
QAccessible::State State(QWidget* w) { return Acc(w)->state(); }

// A control counts as pressable only if it has an action interface and that interface lists the
// press action at the moment of asking. The tests rely on both answers: true for a card on offer,
// false for a back or an empty pass place.
bool HasPress(QWidget* w) {
  QAccessibleActionInterface* actions = Acc(w)->actionInterface();
  return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// Triggers the action by name, with no mouse or key event, as a screen reader would. A failed
// ASSERT leaves only this helper, not the test that called it; gtest also requires a void return
// type for it.
void Press(QWidget* w) {
  ASSERT_TRUE(HasPress(w)) << w->objectName().toStdString();
  Acc(w)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Codes are rank, then suit: "QD" is the Queen of Diamonds and "TH" the Ten of Hearts. A code that
// does not parse is reported with its text.
TCard Code(const char* code) {
  TCard c;
  EXPECT_TRUE(ParseCardCode(code, c)) << code;
  return c;
}

// A widget holds the keyboard focus only while its window is active, so tests that send keys or
// read the focused state call this first. The wait is needed because activation arrives as an
// event some time after show().
void ShowActive(QWidget& w) {
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// The key goes where the keyboard's would: to the widget with the focus.
void Key(QWidget& window, Qt::Key key) {
  // focusWidget() is null while no child of the window has taken the focus; the key then goes to
  // the window itself.
  QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
  QTest::keyClick(target, key);
}

// Widgets cannot be built without a QApplication, so one is ensured before each test body runs.
class DialogAccessibility : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
};

TEST_F(DialogAccessibility, TrumpPlacesAreRadioButtonsNamedByTheirCards) {
  TPickTrumpDlg d;
  TPickTrumpIn in;
  // Offered is filled from index 1, whereas the MhTrump array starts at 0; place 4, the King of
  // Spades, is therefore MhTrump[3].
  in.Offered[1] = Code("AC");
  in.Offered[2] = Code("QD");
  // A card made with MakeCard(0, 0) is shown as a back: it must be announced as face-down, be
  // disabled and offer no press action.
  in.Offered[3] = MakeCard(0, 0);
  in.Offered[4] = Code("KS");
  d.Fill(in);
  ShowActive(d);
  struct {
    int place;
    const char* name;
    bool offered;
  } const cases[] = {
      {1, "Ace of Clubs", true},
      {2, "Queen of Diamonds", true},
      {3, "face-down card", false},
      {4, "King of Spades", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    TChoiceCard* card = d.MhTrump[static_cast<std::size_t>(c.place - 1)];
    EXPECT_EQ(Name(card), c.name);
    EXPECT_EQ(Role(card), QAccessible::RadioButton);
    // The fields of QAccessible::State are one-bit integers; the cast turns this one into a bool
    // to compare with the flag.
    EXPECT_EQ(bool(State(card).disabled), !c.offered);
    EXPECT_EQ(HasPress(card), c.offered);
    EXPECT_FALSE(State(card).checked);
    EXPECT_FALSE(State(card).selected);
  }
  EXPECT_EQ(Name(d.MhTrumpShow), "Selected: none");

  // The press action chooses as a click does, and the choice moves on.
  Press(d.MhTrump[1]);
  EXPECT_TRUE(State(d.MhTrump[1]).checked);
  EXPECT_TRUE(State(d.MhTrump[1]).selected);
  EXPECT_EQ(Name(d.MhTrumpShow), "Selected: Queen of Diamonds");
  EXPECT_TRUE(d.OKBtn->isEnabled());
  // Place 4 takes the choice over from place 2. Only one radio button may be checked, so the Queen
  // of Diamonds must lose its mark and the result must follow to spades.
  Press(d.MhTrump[3]);
  EXPECT_FALSE(State(d.MhTrump[1]).checked);
  EXPECT_TRUE(State(d.MhTrump[3]).checked);
  EXPECT_EQ(d.Result().Suit, kSpades);
}

TEST_F(DialogAccessibility, TrumpChoiceByTabArrowsAndSpace) {
  TPickTrumpDlg d;
  TPickTrumpIn in;
  in.Offered[1] = Code("AC");
  in.Offered[2] = Code("QD");
  in.Offered[3] = Code("TH");
  in.Offered[4] = MakeCard(0, 0);
  d.Fill(in);
  ShowActive(d);
  d.MhTrump[0]->setFocus(Qt::TabFocusReason);
  // The focus goes from place 1 to 2 to 3, then one step left to 2. Space therefore acts on the
  // Queen of Diamonds.
  Key(d, Qt::Key_Right);
  Key(d, Qt::Key_Right);
  EXPECT_EQ(d.focusWidget(), d.MhTrump[2]);
  Key(d, Qt::Key_Left);
  EXPECT_EQ(d.focusWidget(), d.MhTrump[1]);
  Key(d, Qt::Key_Space);
  EXPECT_EQ(d.Result().Suit, kDiamonds);
  EXPECT_TRUE(State(d.MhTrump[1]).focused);
  // Space on a back offers nothing; Enter is still the dialog's OK.
  d.MhTrump[3]->setFocus(Qt::TabFocusReason);
  Key(d, Qt::Key_Space);
  EXPECT_EQ(d.Result().Suit, kDiamonds);
  Key(d, Qt::Key_Return);
  // This is QDialog's own result(), the closing code, not Result(), which holds the trump. The key
  // was sent to the focused back, so Accepted shows that the card let Return through to the
  // dialog.
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(DialogAccessibility, ExchangeCardsAreCheckBoxesAndPassPlacesSayWhatTheyHold) {
  TExchangeDlg d;
  TExchangeIn in;
  // Twenty cards in hand order, with the Ace of Spades in twice. Later checks count on the order:
  // Card[2] is the third entry, "TS", Card[3] is "KS" and Card[6] is "AH".
  const char* hand[] = {"AS", "AS", "TS", "KS", "QS", "JS", "AH", "TH", "KH", "QH",
                        "JH", "AC", "TC", "KC", "QC", "JC", "AD", "TD", "KD", "QD"};
  for (int i = 1; i <= 20; ++i) in.Cards[i] = Code(hand[i - 1]);
  // The dialog has 24 places but this hand has 20 cards; the last four hold backs, and Card[20] is
  // the first of them.
  for (int i = 21; i <= 24; ++i) in.Cards[i] = MakeCard(0, 0);
  d.Fill(in);
  ShowActive(d);
  for (int i = 1; i <= 20; ++i) {
    SCOPED_TRACE(i);
    TChoiceCard* card = d.Card[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(Role(card), QAccessible::CheckBox);
    EXPECT_TRUE(HasPress(card));
    EXPECT_FALSE(State(card).checked);
  }
  EXPECT_EQ(Name(d.Card[2]), "Ten of Spades");
  EXPECT_EQ(Name(d.Card[19]), "Queen of Diamonds");
  EXPECT_FALSE(HasPress(d.Card[20]));  // a back
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(Name(d.Pass[static_cast<std::size_t>(i - 1)]), "Card to pass " + std::to_string(i) + ": empty");
    EXPECT_FALSE(HasPress(d.Pass[static_cast<std::size_t>(i - 1)]));
  }

  // A screen reader is told of the new name and the new state.
  std::vector<std::pair<QObject*, QAccessible::Event>> told;
  // Only the object and the type of each event are kept, because the event itself need not outlive
  // the callback. The callback writes to a local vector, so an empty watcher replaces it right
  // after the press.
  WatchScreenReaderEvents([&](const QAccessibleEvent& e) { told.emplace_back(e.object(), e.type()); });
  Press(d.Card[3]);  // King of Spades
  WatchScreenReaderEvents({});
  const auto toldOf = [&](QObject* o, QAccessible::Event type) {
    return std::find(told.begin(), told.end(), std::make_pair(o, type)) != told.end();
  };
  // One press must announce two widgets: the pass place that took the card gets a new name, and
  // the card in the hand gets a new state.
  EXPECT_TRUE(toldOf(d.Pass[0], QAccessible::NameChanged));
  EXPECT_TRUE(toldOf(d.Card[3], QAccessible::StateChanged));
  Press(d.Card[6]);  // Ace of Hearts
  // These are check boxes, so a second choice leaves the first one standing; the Ace takes the
  // next free pass place.
  EXPECT_TRUE(State(d.Card[3]).checked);
  EXPECT_TRUE(State(d.Card[3]).selected);
  EXPECT_EQ(Name(d.Pass[0]), "Card to pass 1: King of Spades");
  EXPECT_EQ(Name(d.Pass[1]), "Card to pass 2: Ace of Hearts");
  EXPECT_EQ(d.ChosenCount(), 2);
  // Pressing a pass place gives its card back to the hand.
  Press(d.Pass[0]);
  EXPECT_EQ(Name(d.Pass[0]), "Card to pass 1: empty");
  EXPECT_FALSE(State(d.Card[3]).checked);
  EXPECT_TRUE(d.Card[3]->isVisible());
  // The count falls from 2 to 1: the King went back and the Ace of Hearts is still chosen.
  EXPECT_EQ(d.ChosenCount(), 1);
}

TEST_F(DialogAccessibility, ExchangeByKeysAloneMovesTheFocusOnFromAChosenCard) {
  TExchangeDlg d;
  TExchangeIn in;
  // Suit and rank repeat every four cards, so cards 1 to 4 differ from one another while card 5
  // equals card 1. That is enough to tell, at the end, that the first four were passed in order.
  for (int i = 1; i <= 20; ++i) in.Cards[i] = MakeCard(i % 4, i % 2 == 0 ? kAce : kKing);
  for (int i = 21; i <= 24; ++i) in.Cards[i] = MakeCard(0, 0);
  d.Fill(in);
  ShowActive(d);
  d.Card[0]->setFocus(Qt::TabFocusReason);
  // No arrow or Tab key is sent between the presses. Each Space must itself move the focus to
  // another visible card, or the next Space would land on the card just chosen.
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    QWidget* before = d.focusWidget();
    Key(d, Qt::Key_Space);
    EXPECT_EQ(d.ChosenCount(), n);
    ASSERT_NE(d.focusWidget(), nullptr);
    EXPECT_NE(d.focusWidget(), before);
    EXPECT_TRUE(d.focusWidget()->isVisible());
  }
  EXPECT_TRUE(d.OKBtn->isEnabled());
  const TExchangeOut out = d.Result();
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(out.Passed[i], in.Cards[i]) << i;
}

TEST_F(DialogAccessibility, CardBacksAreNamedApartAndChosenByKeys) {
  TSetupExtDlg d;
  QSet<QString> names;
  for (int i = 0; i < 12; ++i) {
    TChoiceCard* card = d.MhCardDeck[static_cast<std::size_t>(i)];
    const QString name = QString::fromStdString(Name(card));
    EXPECT_TRUE(name.startsWith(QStringLiteral("Card back "))) << name.toStdString();
    EXPECT_EQ(Role(card), QAccessible::RadioButton);
    // The checked state must agree with the back shown in the preview, for the chosen card and for
    // the others alike.
    EXPECT_EQ(bool(State(card).checked), card->CardBack() == d.MhCardSelected->CardBack());
    names.insert(name);
  }
  // A set drops duplicates, so twelve entries mean that no two backs share a name.
  EXPECT_EQ(names.size(), 12);
  EXPECT_EQ(Name(d.MhCardSelected), "Selected: red checks");

  ShowActive(d);
  // The cards sit on one page of the tab control, which must be in front before a card on it can
  // take the focus.
  d.PageControl1->setCurrentIndex(TSetupExtDlg::CardBacks);
  // The grid's first card (back 0), then along to the fourth: back 3.
  TChoiceCard* first = d.MhCardDeck[0];
  ASSERT_EQ(first->CardBack(), 0);
  first->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 3; ++i) Key(d, Qt::Key_Right);
  Key(d, Qt::Key_Space);
  EXPECT_EQ(d.MhCardSelected->CardBack(), 3);
  EXPECT_EQ(Name(d.MhCardSelected), "Selected: blue lattice");
  auto* chosen = static_cast<TChoiceCard*>(d.focusWidget());
  EXPECT_EQ(chosen->CardBack(), 3);
  // Spoken numbers start at 1 and CardBack() at 0, so back 3 is "Card back 4".
  EXPECT_EQ(Name(chosen), "Card back 4: blue lattice");
  EXPECT_TRUE(State(chosen).checked);
  EXPECT_FALSE(State(first).checked);
  // The press action chooses too.
  Press(first);
  EXPECT_EQ(d.MhCardSelected->CardBack(), 0);
}

TEST_F(DialogAccessibility, EverySwatchIsNamedByWhatItColoursAndSaysWhichIsChosen) {
  TSetupExtDlg d;
  ShowActive(d);
  d.PageControl1->setCurrentIndex(TSetupExtDlg::Colors);
  std::vector<TColorSwatch*> swatches(d.TableSwatches.begin(), d.TableSwatches.end());
  // Table and font swatches go into one list, so the names must differ across rows as well as
  // within one; the row's prefix, such as "Scoring text", keeps like colours apart.
  for (const auto& row : d.FontSwatches) swatches.insert(swatches.end(), row.begin(), row.end());
  QSet<QString> names;
  for (TColorSwatch* s : swatches) {
    names.insert(QString::fromStdString(Name(s)));
    // A frame width of 2 marks the chosen swatch on screen; the spoken state must match it.
    EXPECT_EQ(bool(State(s).checked), s->FrameWidth() == 2) << Name(s);
    EXPECT_EQ(Role(s), QAccessible::RadioButton) << Name(s);
    EXPECT_TRUE(HasPress(s)) << Name(s);
  }
  EXPECT_EQ(names.size(), static_cast<qsizetype>(swatches.size()));
  struct {
    TColorSwatch* swatch;
    const char* name;
  } const cases[] = {
      {d.TableSwatches[0], "Table top: button face"}, {d.TableSwatches[11], "Table top: green"},
      {d.TableSwatches[15], "Table top: blue"},       {d.FontSwatches[0][1], "General text: maroon"},
      {d.FontSwatches[1][2], "Scoring text: navy"},   {d.FontSwatches[2][3], "Data text: white"},
      {d.FontSwatches[3][8], "Other text: aqua"},
  };
  for (const auto& c : cases) EXPECT_EQ(Name(c.swatch), c.name);

  // The press action, and Space on the focused swatch, choose as a click does.
  Press(d.TableSwatches[11]);
  EXPECT_EQ(d.TableColor(), 0x008000u);
  EXPECT_TRUE(State(d.TableSwatches[11]).checked);
  d.FontSwatches[2][3]->setFocus(Qt::TabFocusReason);
  Key(d, Qt::Key_Space);
  EXPECT_EQ(d.FontColor(2), 0xFFFFFFu);
  EXPECT_TRUE(State(d.FontSwatches[2][3]).checked);
  // Counting over the whole row shows that the earlier choice was cleared, not just that the new
  // one was set.
  int checkedInRow = 0;
  for (TColorSwatch* s : d.FontSwatches[2]) checkedInRow += State(s).checked ? 1 : 0;
  EXPECT_EQ(checkedInRow, 1);
  // Choosing the same swatch again keeps it chosen.
  Press(d.FontSwatches[2][3]);
  EXPECT_TRUE(State(d.FontSwatches[2][3]).checked);
}

TEST_F(DialogAccessibility, ScoreNumbersSayTheirRowAndSide) {
  TShowScoreDlg d;
  TScoreBoxIn in;
  in.PrevNS = "120";
  in.PrevEW = "95";
  in.MeldNS = "30";
  in.MeldEW = "18";
  in.CtrsNS = "31";
  in.CtrsEW = "19";
  in.TotNS = "181";
  in.TotEW = "132";
  d.Fill(in);
  struct {
    QLabel* label;
    const char* name;
  } const cases[] = {
      {d.LPrevNS, "Previous Score, Your Team: 120"}, {d.LPrevEW, "Previous Score, Opponents: 95"},
      {d.LMeldNS, "Meld in Hand, Your Team: 30"},    {d.LMeldEW, "Meld in Hand, Opponents: 18"},
      {d.LCtrsNS, "Counters Pulled, Your Team: 31"}, {d.LCtrsEW, "Counters Pulled, Opponents: 19"},
      {d.LTotNS, "New Totals, Your Team: 181"},      {d.LTotEW, "New Totals, Opponents: 132"},
  };
  for (const auto& c : cases) EXPECT_EQ(Name(c.label), c.name);
  // Shown on demand in a later game, the names follow the numbers.
  d.PrepareOnDemand(100, 90);
  // The meld figure gives way to dashes and the total goes from 132 to the 90 passed in, so a name
  // built only once in Fill would be out of date here.
  EXPECT_EQ(Name(d.LMeldNS), "Meld in Hand, Your Team: --");
  EXPECT_EQ(Name(d.LTotEW), "New Totals, Opponents: 90");
}

TEST_F(DialogAccessibility, PlayerListAndNameBoxAreNamedAndTabFollowsTheScreen) {
  TProfileDlg d;
  d.lbPlayers->addItems({QStringLiteral("Ann"), QStringLiteral("Bob")});
  EXPECT_EQ(Name(d.lbPlayers), "Select a Player");
  EXPECT_EQ(Name(d.ebPlayer), "Chosen player");
  // As while a name is chosen.
  d.btnCopy->setEnabled(true);
  // Tab passes over disabled buttons, so Copy and Delete have to be enabled to appear in the order
  // checked below.
  d.btnDelete->setEnabled(true);
  ShowActive(d);
  d.lbPlayers->setFocus(Qt::TabFocusReason);
  // The walk starts on the list, so the first Tab wraps round to OK and the fifth comes back to
  // the list, closing the circle.
  const std::vector<QWidget*> order = {d.OKBtn, d.btnNew, d.btnCopy, d.btnDelete, d.lbPlayers};
  for (QWidget* expected : order) {
    Key(d, Qt::Key_Tab);
    EXPECT_EQ(d.focusWidget(), expected)
        << expected->objectName().toStdString() << " expected, "
        << (d.focusWidget() ? d.focusWidget()->objectName().toStdString() : "none");
  }
}

}  // namespace
