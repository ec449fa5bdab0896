// What a screen reader finds on the table and what it can do there: the
// cards' names, roles, states and actions, South's hand as one list played
// from the keyboard exactly as by clicks, the trick cards and the seats'
// calls named with their seats, the auction log's calls as text, and the
// events that tell of a new prompt, a new turn and a new card in focus.

#include "ui/table_accessibility.h"

#include <QAccessible>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <functional>
#include <optional>
#include <vector>

#include "engine/game.h"
#include "engine/playable_cards.h"
#include "engine/table_prompt.h"
#include "engine/trick_play.h"
#include "engine/view.h"
#include "main_form_fixture.h"
#include "rules/cards.h"
#include "ui/auction_log_box.h"
#include "ui/card_deck.h"
#include "ui/card_names.h"
#include "ui/exchange_dlg.h"
#include "ui/hand_list.h"
#include "ui/screen_reader.h"
#include "ui/table_controls.h"
#include "ui/text_contrast.h"
#include "ui/trick_names.h"

// Texts in failures as texts.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QAccessibleInterface* Iface(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
QString Name(QObject* o) { return Iface(o)->text(QAccessible::Name); }

// The events the table's own controls send, whether a reader listens or not.
struct TEventLog {
  struct TEvent {
    QObject* Object;
    QAccessible::Event Type;
    int Child;
  };
  static std::vector<TEvent>& Events() {
    static std::vector<TEvent> events;
    return events;
  }
  TEventLog() {
    Events().clear();
    WatchScreenReaderEvents([](const QAccessibleEvent& e) {
      Events().push_back({e.object(), e.type(), e.child()});
    });
  }
  ~TEventLog() { WatchScreenReaderEvents(nullptr); }
  bool Saw(QObject* o, QAccessible::Event type, int child = -2) const {
    for (const TEvent& e : Events())
      if (e.Object == o && e.Type == type && (child == -2 || e.Child == child)) return true;
    return false;
  }
};

TEST(CardNames, EveryFaceByRankAndSuitAndABackAsFaceDown) {
  for (int suit : {kClubs, kDiamonds, kHearts, kSpades}) {
    for (int rank : {kAce, kTen, kKing, kQueen, kJack}) {
      EXPECT_EQ(CardName(suit, rank).toStdString(), RankName(rank) + " of " + SuitName(suit));
    }
  }
  EXPECT_EQ(CardName(kDiamonds, kQueen), QStringLiteral("Queen of Diamonds"));
  EXPECT_TRUE(CardName(kNoSuit, kAce).isEmpty());
  EXPECT_TRUE(CardName(kHearts, 9).isEmpty());

  EnsureApplication();
  const struct {
    int back, suit, value;
    const char* name;
  } cases[] = {
      {0, kDiamonds, kQueen, "Queen of Diamonds"}, {3, kSpades, kAce, "Ace of Spades"},
      {3, kSpades, 0, "face-down card"},           {3, kSpades, -1, "face-down card"},
      {40, kClubs, 0, "face-down card"},  // a damaged profile's back
  };
  for (const auto& c : cases) {
    TMhCardDeck card;
    card.SetCardBack(c.back);
    card.SetSuit(c.suit);
    card.SetValue(c.value);
    EXPECT_EQ(Name(&card), QLatin1String(c.name)) << c.name;
    EXPECT_EQ(Iface(&card)->role(), QAccessible::Button);
  }
}

// A card outside South's hand: its press is a click, its choice a selection.
TEST(CardAccessible, PressIsAClickAndAChosenCardIsSelected) {
  EnsureApplication();
  TMhCardDeck card;
  int clicks = 0;
  QObject::connect(&card, &TMhCardDeck::clicked, [&] { ++clicks; });
  QAccessibleInterface* iface = Iface(&card);
  ASSERT_NE(iface->actionInterface(), nullptr);
  EXPECT_EQ(iface->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(iface->state().selected);
  card.SetSelected(true);
  EXPECT_TRUE(iface->state().selected);
  EXPECT_TRUE(iface->state().selectable);

  const struct {
    TMhCardDeck::TMark mark;
    bool hint;
    bool unavailable;
    const char* said;
  } marks[] = {
      {TMhCardDeck::TMark::None, false, false, ""},
      {TMhCardDeck::TMark::Playable, false, false, "playable"},
      {TMhCardDeck::TMark::NotPlayable, false, true, "not playable"},
      {TMhCardDeck::TMark::Playable, true, false, "playable, hint"},
  };
  for (const auto& m : marks) {
    card.SetMark(m.mark);
    card.SetMarked(m.hint);
    EXPECT_EQ(iface->state().disabled, m.unavailable) << m.said;
    EXPECT_EQ(iface->text(QAccessible::Description), QLatin1String(m.said));
  }
}

// In the exchange the press chooses a card to pass and takes it back, as
// clicks do.
TEST(CardAccessible, PressInTheExchangeChoosesAsAClick) {
  EnsureApplication();
  TExchangeDlg dlg;
  TExchangeIn in;
  in.Trumps = "Spades";
  for (int i = 1; i <= 24; ++i) in.Cards[i] = MakeCard(static_cast<TSuit>(i % 4), i % 2 ? kAce : kJack);
  dlg.Fill(in);
  const auto press = [](TMhCardDeck* card) {
    Iface(card)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  };
  TMhCardDeck* first = dlg.Card[0];
  const QString name = Name(first);
  EXPECT_EQ(name, CardName(in.Cards[1].Suit, in.Cards[1].Rank));
  press(first);
  EXPECT_EQ(dlg.ChosenCount(), 1);
  EXPECT_TRUE(first->isHidden());
  // The pass place says which place it is, then the card.
  EXPECT_EQ(Name(dlg.Pass[0]), QStringLiteral("Card to pass 1: ") + name);
  press(dlg.Pass[0]);
  EXPECT_EQ(dlg.ChosenCount(), 0);
  EXPECT_FALSE(first->isHidden());
}

// The focus frame stands out on any table colour and on the card.
TEST(HandFocusFrame, ReadableOnEveryTableAndOnTheCard) {
  const QColor focuses[] = {QColor(48, 140, 198), QColor(255, 255, 255), QColor(0, 0, 0), QColor(0, 64, 0)};
  const QColor tables[] = {QColor(240, 240, 240), QColor(0, 64, 0),      QColor(128, 128, 128),
                           QColor(0, 0, 0),       QColor(255, 255, 255), QColor(48, 140, 198),
                           QColor(128, 0, 0)};
  for (const QColor& focus : focuses) {
    for (const QColor& table : tables) {
      const THandList::TFrameColours c = THandList::FrameColours(focus, table);
      EXPECT_GE(ContrastRatio(c.OnTable, table), 3.0)
          << focus.name().toStdString() << " on " << table.name().toStdString();
      EXPECT_GE(ContrastRatio(c.OnCard, Qt::white), 3.0) << focus.name().toStdString();
    }
  }
}

TEST(TrickNames, TheWinnerSoFarAndTheNames) {
  using S = TTrickCardShown;
  const S none{};
  const struct {
    const char* what;
    std::array<S, 4> bySeat;  // West, North, East, South
    int leader, trump, winner;
  } cases[] = {
      {"no card yet", {none, none, none, none}, kEast, kHearts, 0},
      {"the lead alone", {none, none, S{true, kDiamonds, kTen}, none}, kEast, kHearts, kEast},
      {"a higher card of the suit led",
       {none, none, S{true, kDiamonds, kTen}, S{true, kDiamonds, kAce}},
       kEast,
       kHearts,
       kSouth},
      {"another suit does not take it",
       {S{true, kClubs, kAce}, none, S{true, kDiamonds, kJack}, S{true, kSpades, kAce}},
       kEast,
       kHearts,
       kEast},
      {"a trump takes it",
       {S{true, kDiamonds, kAce}, none, S{true, kDiamonds, kJack}, S{true, kHearts, kJack}},
       kEast,
       kHearts,
       kSouth},
      {"the higher of two trumps",
       {S{true, kHearts, kTen}, none, S{true, kDiamonds, kJack}, S{true, kHearts, kJack}},
       kEast,
       kHearts,
       kWest},
      // Played South, West, North: the first of the two equal Aces stands.
      {"the first of two equal cards, round the table",
       {S{true, kSpades, kAce}, S{true, kSpades, kKing}, none, S{true, kSpades, kAce}},
       kSouth,
       kNoSuit,
       kSouth},
  };
  for (const auto& c : cases) EXPECT_EQ(WinningSeatShown(c.bySeat, c.leader, c.trump), c.winner) << c.what;

  const QString ace = QStringLiteral("Ace of Diamonds");
  EXPECT_EQ(TrickCardName(QStringLiteral("East"), ace, true, false),
            QStringLiteral("East led the Ace of Diamonds"));
  EXPECT_EQ(TrickCardName(QStringLiteral("East"), ace, true, true),
            QStringLiteral("East led the Ace of Diamonds, winning"));
  EXPECT_EQ(TrickCardName(QStringLiteral("North"), QStringLiteral("Queen of Clubs"), false, true),
            QStringLiteral("North: Queen of Clubs, winning"));
  EXPECT_EQ(TrickCardName(QStringLiteral("West"), ace, false, false),
            QStringLiteral("West: Ace of Diamonds"));
}

TEST(AuctionLogText, EveryCallWithItsSeatInTheOrderMade) {
  TAuctionLog log;
  log.Seats = {"West", "North", "East", "South"};
  EXPECT_EQ(SpokenAuctionLog(log), QStringLiteral("No calls yet"));
  log.Rows = {{"", "Bid 50", "Pass", "Bid 51"}, {"Pass", "Bid 52", "", ""}};
  log.Bid = "High bid: 52, North";
  EXPECT_EQ(SpokenAuctionLog(log), QStringLiteral("North: Bid 50\nEast: Pass\nSouth: Bid 51\nWest: Pass\n"
                                                  "North: Bid 52\nHigh bid: 52, North"));
}

class TableAccessibility : public TMainFormTest {
 protected:
  THandList* Hand() const { return form_->HandList(); }
  const TGameState& G() const { return form_->Game().State; }
  TMhCardDeck* Trick(int seat) const { return qobject_cast<TMhCardDeck*>(form_->Bound(TrickCard(seat))); }

  // Hand tags by whether the rules let South play the card now.
  std::vector<int> Tags(bool legal) const {
    std::vector<int> tags;
    const TArray<bool, 1, 20> playable = PlayableSlots(form_->Game());
    for (int slot = 1; slot <= 20; ++slot) {
      if (G().Hands[kSouth][slot].Played || playable[slot] != legal) continue;
      tags.push_back(static_cast<int>(SouthControlForSlot(form_->Game(), slot)) -
                     static_cast<int>(TControl::MhCardDeck1) + 1);
    }
    return tags;
  }

  // A game up to a card South must follow to, with a card it may not play.
  int PlayUntilAFollowWithARefusal() {
    for (int game : {1234, 7, 42, 99, 2024, 5, 31337}) {
      PlayUntilFirstCard(game);
      for (int trick = 1; trick <= 19 && G().SouthToPlay(); ++trick) {
        if (G().TrickCount > 1 && !Tags(false).empty() && !Tags(true).empty()) return game;
        if (ClickSomeLegalCard() == 0) break;
        ClickOn(W("PNextTrick"));
      }
    }
    return 0;
  }

  // What a card's press changed: the table as the engine left it, the cards
  // played and the dialogs that opened.
  struct TOutcome {
    TTableModel Table;
    int CardsPlayed;
    QStringList Dialogs;
    bool operator==(const TOutcome&) const = default;
  };
  TOutcome PressedAs(const std::function<void(int)>& press, int tag) {
    const qsizetype seen = answers_->Seen.size();
    press(tag);
    QTest::qWait(20);
    return {form_->Game().Table, G().CardsPlayed, answers_->Seen.mid(seen)};
  }
};

TEST_F(TableAccessibility, SouthsHandIsOneListOfNamedCardsOnTheTable) {
  StartGame(1234);
  QAccessibleInterface* table = Iface(W("Table"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Pane);
  QAccessibleInterface* hand = Iface(Hand());
  EXPECT_EQ(hand->role(), QAccessible::List);
  EXPECT_EQ(hand->text(QAccessible::Name), QStringLiteral("Your hand"));
  EXPECT_EQ(hand->parent(), table);
  EXPECT_GE(table->indexOfChild(hand), 0);
  // The hand's cards are the list's items, never the table's own children.
  for (int i = 0; i < table->childCount(); ++i)
    for (int tag = 1; tag <= 20; ++tag) EXPECT_NE(table->child(i)->object(), form_->HandCardControl(tag));
  ASSERT_EQ(hand->childCount(), 20);
  for (int i = 0; i < hand->childCount(); ++i) {
    QAccessibleInterface* item = hand->child(i);
    auto* card = qobject_cast<TMhCardDeck*>(item->object());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card, form_->HandCardControl(VisibleHandTags()[static_cast<std::size_t>(i)]));
    EXPECT_EQ(item->role(), QAccessible::ListItem);
    EXPECT_EQ(item->text(QAccessible::Name), CardName(card->Suit(), card->Value()));
    EXPECT_EQ(item->parent(), hand);
    EXPECT_EQ(hand->indexOfChild(item), i);
    EXPECT_TRUE(item->state().focusable);
    EXPECT_EQ(item->actionInterface()->actionNames(),
              (QStringList{QAccessibleActionInterface::pressAction(),
                           QAccessibleActionInterface::setFocusAction()}));
  }
  // The trick cards are the table's, named once they show.
  for (int seat = kWest; seat <= kSouth; ++seat) {
    EXPECT_GE(table->indexOfChild(Iface(Trick(seat))), 0);
    EXPECT_EQ(Iface(Trick(seat))->role(), QAccessible::Graphic);
  }
}

// A click, the Press action, Enter and Space on the card in focus do the
// same: to a card the rules refuse and to one they let stand.
TEST_F(TableAccessibility, PressEnterAndSpacePlayACardExactlyAsAClick) {
  const int game = PlayUntilAFollowWithARefusal();
  ASSERT_NE(game, 0);
  const int tricks = G().TrickNo;
  const int refused = Tags(false).front();
  const int legal = Tags(true).front();

  const auto focusAnd = [this](Qt::Key key) {
    return [this, key](int tag) {
      MakeActive();
      Hand()->FocusCard(form_->HandCardControl(tag));
      ASSERT_TRUE(Hand()->hasFocus());
      QTest::keyClick(form_->windowHandle(), key);
    };
  };
  const struct {
    const char* how;
    std::function<void(int)> press;
  } ways[] = {
      {"a click", [this](int tag) { ClickOn(form_->HandCardControl(tag)); }},
      {"the Press action",
       [this](int tag) {
         Iface(form_->HandCardControl(tag))
             ->actionInterface()
             ->doAction(QAccessibleActionInterface::pressAction());
       }},
      {"Enter on the card in focus", focusAnd(Qt::Key_Return)},
      {"Space on the card in focus", focusAnd(Qt::Key_Space)},
  };
  std::optional<std::pair<TOutcome, TOutcome>> byClick;
  for (const auto& way : ways) {
    TearDown();
    SetUp();
    PlayUntilFirstCard(game);
    while (G().TrickNo < tricks) {
      ASSERT_NE(ClickSomeLegalCard(), 0);
      ClickOn(W("PNextTrick"));
    }
    ASSERT_TRUE(G().SouthToPlay());
    const TOutcome refusal = PressedAs(way.press, refused);
    EXPECT_TRUE(form_->HandCardControl(refused)->isVisible()) << way.how;
    const TOutcome play = PressedAs(way.press, legal);
    EXPECT_FALSE(form_->HandCardControl(legal)->isVisible()) << way.how;
    if (!byClick) {
      ASSERT_FALSE(refusal.Dialogs.isEmpty()) << "the classic table refuses with the rules' box";
      byClick = {refusal, play};
      continue;
    }
    EXPECT_TRUE(refusal == byClick->first) << way.how;
    EXPECT_TRUE(play == byClick->second) << way.how;
  }
}

TEST_F(TableAccessibility, ArrowsMoveTheFocusThatAScreenReaderIsToldOf) {
  PlayUntilFirstCard(1234);
  MakeActive();
  TEventLog events;
  const QList<TMhCardDeck*> shown = Hand()->Shown();
  ASSERT_GE(shown.size(), 3);
  Hand()->FocusCard(shown[1]);
  ASSERT_TRUE(Hand()->hasFocus());
  QAccessibleInterface* hand = Iface(Hand());
  const struct {
    Qt::Key key;
    int at;
  } moves[] = {{Qt::Key_Right, 2},
               {Qt::Key_Home, 0},
               {Qt::Key_Left, 0},
               {Qt::Key_End, int(shown.size()) - 1},
               {Qt::Key_Right, int(shown.size()) - 1},
               {Qt::Key_Left, int(shown.size()) - 2}};
  for (const auto& m : moves) {
    QTest::keyClick(form_->windowHandle(), m.key);
    TMhCardDeck* card = shown[m.at];
    EXPECT_EQ(Hand()->Current(), card) << m.at;
    EXPECT_EQ(hand->focusChild(), Iface(card));
    EXPECT_TRUE(Iface(card)->state().focused);
    EXPECT_FALSE(Iface(shown[m.at == 0 ? 1 : 0])->state().focused);
    // The frame shows round the part of the card that shows.
    const QRect frame = Hand()->FrameRect();
    EXPECT_TRUE(frame.contains(card->geometry().topLeft())) << m.at;
    EXPECT_TRUE(Hand()->isVisible());
    EXPECT_EQ(Hand()->geometry(), frame);
  }
  EXPECT_TRUE(events.Saw(Hand(), QAccessible::Focus, int(shown.size()) - 2));
  EXPECT_TRUE(G().SouthToPlay()) << "moving plays nothing";
  // Without the focus, no frame, and nothing of the list in the way.
  W("Table")->setFocus();
  EXPECT_TRUE(Hand()->FrameRect().isEmpty());
  EXPECT_TRUE(Hand()->geometry().isEmpty());
}

// The keys typed for a card still choose it while the hand has the focus
// (the card typed comes into focus, selected), and Enter keeps its meaning
// where South is not to play.
TEST_F(TableAccessibility, TypedCardsAndEnterBetweenTricksKeepTheirKeys) {
  PlayUntilFirstCard(1234);
  MakeActive();
  const std::vector<int> legal = Tags(true);
  ASSERT_GE(legal.size(), 2u);
  TMhCardDeck* typed = form_->HandCardControl(legal.back());
  Hand()->FocusCard(form_->HandCardControl(legal.front()));
  const char rank = typed->Value() == kAce     ? 'A'
                    : typed->Value() == kTen   ? 'T'
                    : typed->Value() == kKing  ? 'K'
                    : typed->Value() == kQueen ? 'Q'
                                               : 'J';
  const char suit = "CDHS"[typed->Suit()];
  for (char key : {rank, suit})
    QTest::sendKeyEvent(QTest::Click, form_->windowHandle(), static_cast<Qt::Key>(Qt::Key_A + (key - 'A')),
                        QString(QChar::fromLatin1(key)), Qt::NoModifier);
  // The card typed is the one selected, and comes into focus.
  int selected = 0;
  for (int tag = 1; tag <= 20; ++tag)
    selected += Iface(form_->HandCardControl(tag))->state().selected ? 1 : 0;
  EXPECT_EQ(selected, 1);
  ASSERT_NE(Hand()->Current(), nullptr);
  EXPECT_TRUE(Iface(Hand()->Current())->state().selected);
  EXPECT_EQ(Hand()->Current()->Suit(), typed->Suit());
  EXPECT_EQ(Hand()->Current()->Value(), typed->Value());
  QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
  const auto* south = Trick(kSouth);
  ASSERT_TRUE(south->isVisible());
  EXPECT_EQ(south->Suit(), typed->Suit());
  EXPECT_EQ(south->Value(), typed->Value());
  for (int tag = 1; tag <= 20; ++tag) EXPECT_FALSE(Iface(form_->HandCardControl(tag))->state().selected);
  ASSERT_TRUE(W("PNextTrick")->isVisible());
  ASSERT_TRUE(Hand()->hasFocus());
  QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
  EXPECT_FALSE(W("PNextTrick")->isVisible()) << "Enter between tricks takes the next one";
}

// H marks a card and brings it into the hand's focus, so Enter plays it.
TEST_F(TableAccessibility, TheHintsCardComesIntoFocus) {
  PlayUntilFirstCard(1234);
  MakeActive();
  Hand()->FocusCard(Hand()->Shown().front());
  QTest::keyClick(form_->windowHandle(), Qt::Key_H);
  ASSERT_GE(form_->HintedTag(), 1);
  TMhCardDeck* hinted = form_->HandCardControl(form_->HintedTag());
  EXPECT_EQ(Hand()->Current(), hinted);
  EXPECT_EQ(Iface(hinted)->text(QAccessible::Description), QStringLiteral("hint"));
  const int suit = hinted->Suit();
  const int rank = hinted->Value();
  QTest::keyClick(form_->windowHandle(), Qt::Key_Return);
  EXPECT_FALSE(hinted->isVisible());
  EXPECT_EQ(Trick(kSouth)->Suit(), suit);
  EXPECT_EQ(Trick(kSouth)->Value(), rank);
}

// In the meld view the row shows a seat's meld, and the list says whose.
TEST_F(TableAccessibility, TheRowInTheMeldViewSaysWhoseMeldItIs) {
  StartGame(1234);
  BidThroughAuction();
  ASSERT_TRUE(W("BMeldNorth")->isVisible());
  ClickOn(W("BMeldNorth"));
  const QString whose = qobject_cast<QLabel*>(W("LWhoseMeld"))->text();
  ASSERT_TRUE(whose.startsWith(QStringLiteral("Meld for North")));
  EXPECT_TRUE(whose.startsWith(Name(Hand())));
  EXPECT_TRUE(Name(Hand()).startsWith(QStringLiteral("Meld for North")))
      << "its words, less a colon at the end";
  ClickOn(W("BPlay"));
  EXPECT_EQ(Name(Hand()), QStringLiteral("Your hand"));
}

TEST_F(TableAccessibility, TheTrickCardsSayWhoseTheyAreWhoLedAndWhoWins) {
  const auto seatName = [this](int seat) {
    return qobject_cast<QLabel*>(form_->Bound(SeatLabel(seat)))->text();
  };
  StartGame(1234);
  // Before the play each place shows its seat's back.
  ASSERT_TRUE(Trick(kWest)->isVisible());
  EXPECT_EQ(Name(Trick(kWest)), seatName(kWest) + ": face-down card");
  PlayUntilFirstCard(1234);
  ASSERT_NE(ClickSomeLegalCard(), 0);
  ASSERT_TRUE(G().WaitNextTrick());
  int winners = 0;
  for (int seat = kWest; seat <= kSouth; ++seat) {
    TMhCardDeck* card = Trick(seat);
    ASSERT_TRUE(card->isVisible());
    const QString face = CardName(card->Suit(), card->Value());
    const bool led = seat == G().Leader;
    const bool wins = form_->Bound(WinLabel(seat))->isVisible();
    winners += wins ? 1 : 0;
    EXPECT_EQ(Name(card), TrickCardName(seatName(seat), face, led, wins)) << seat;
  }
  EXPECT_EQ(winners, 1);
  EXPECT_TRUE(Name(Trick(G().Leader)).contains(QStringLiteral(" led the ")));
  // The next trick, by the panel's Press as by a click; South to play: South's
  // place is empty.
  QAccessibleInterface* next = Iface(W("PNextTrick"));
  EXPECT_EQ(next->role(), QAccessible::Button);
  EXPECT_EQ(next->text(QAccessible::Name), QStringLiteral("Click anywhere for next trick"));
  next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(W("PNextTrick")->isVisible());
  ASSERT_TRUE(G().SouthToPlay());
  EXPECT_EQ(Name(Trick(kSouth)), seatName(kSouth) + ": no card");
}

TEST_F(TableAccessibility, EachSeatsCallAndMarksCarryTheSeat) {
  StartGame(1234);
  BidThroughAuction();
  for (int seat = kWest; seat <= kSouth; ++seat) {
    auto* seatLabel = qobject_cast<QLabel*>(form_->Bound(SeatLabel(seat)));
    for (TControl c : {BidLabel(seat), LeadLabel(seat), WinLabel(seat)}) {
      auto* label = qobject_cast<QLabel*>(form_->Bound(c));
      EXPECT_EQ(Name(label), seatLabel->text() + QStringLiteral(": ") + label->text()) << ControlName(c);
    }
  }
  EXPECT_EQ(Name(W("LDealer")), qobject_cast<QLabel*>(W("LDealer"))->text()) << "other labels read as shown";
}

class TableAccessibilityAids : public TableAccessibility {
 protected:
  void SetUp() override {
    classic_ = false;
    TableAccessibility::SetUp();
    TViewChoices c = form_->ViewSettings().Choices();
    c.PlayableCards = c.TurnMarker = c.AuctionLog = true;
    form_->SetViewChoices(c);
  }
};

TEST_F(TableAccessibilityAids, TheAuctionLogReadsEveryCallWithItsSeat) {
  TEventLog events;
  StartGame(1234);
  BidThroughAuction();
  auto* log = W("AuctionLogView");
  QAccessibleInterface* iface = Iface(log);
  ASSERT_NE(iface->textInterface(), nullptr);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Auction log"));
  const QString text = iface->textInterface()->text(0, -1);
  EXPECT_EQ(iface->textInterface()->characterCount(), text.size());
  EXPECT_EQ(text, SpokenAuctionLog(qobject_cast<TAuctionLogView*>(log)->Log()));
  const QStringList lines = text.split(QLatin1Char('\n'));
  // A line a call, each with a seat's name, then the contract and trump.
  ASSERT_GE(lines.size(), int(form_->Game().Auction.size()));
  for (std::size_t i = 0; i < form_->Game().Auction.size(); ++i) {
    const auto& call = form_->Game().Auction[i];
    EXPECT_TRUE(lines[int(i)].startsWith(QString::fromStdString(SeatNameOf(form_->Game(), call.Seat)) + ": "))
        << lines[int(i)].toStdString();
  }
  EXPECT_TRUE(events.Saw(log, QAccessible::TextUpdated));
}

TEST_F(TableAccessibilityAids, PlayableCardsAreToldAndTheTurnAndPromptAreAnnounced) {
  TEventLog events;
  const int game = PlayUntilAFollowWithARefusal();
  ASSERT_NE(game, 0);
  for (const auto& [legal, said] : {std::pair{true, "playable"}, std::pair{false, "not playable"}}) {
    for (int tag : Tags(legal)) {
      QAccessibleInterface* card = Iface(form_->HandCardControl(tag));
      EXPECT_EQ(card->text(QAccessible::Description), QLatin1String(said)) << tag;
      EXPECT_EQ(card->state().disabled, !legal) << tag;
    }
  }
  QLabel* prompt = form_->StatusPrompt();
  EXPECT_TRUE(prompt->text().startsWith(QLatin1String(kPromptPlayACard)));
  // Read by its text, so every new text is told as a new name.
  EXPECT_EQ(Name(prompt), prompt->text());
  EXPECT_TRUE(prompt->accessibleName().isEmpty());
  // The seat whose turn it is (South) is described so, and the table says it.
  auto* south = form_->Bound(SeatLabel(kSouth));
  EXPECT_EQ(Iface(south)->text(QAccessible::Description), QStringLiteral("whose turn it is"));
  EXPECT_EQ(Iface(W("Table"))->text(QAccessible::Description),
            QStringLiteral("Turn: ") + qobject_cast<QLabel*>(south)->text());
  EXPECT_TRUE(events.Saw(south, QAccessible::DescriptionChanged));
  EXPECT_TRUE(events.Saw(W("Table"), QAccessible::DescriptionChanged));
}

}  // namespace
