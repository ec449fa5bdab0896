// The hand record and the score sheet are folds over the game's events: fed
// a list of events and nothing else (no game, no table, no state), they keep
// what the events told, an undo's taking back included.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/hand_record.h"
#include "engine/meld_phase.h"
#include "engine/score_sheet.h"
#include "engine/scoring.h"

namespace {

// A code that does not parse fails the test by name but does not stop it, as EXPECT_TRUE carries
// on and the default card is returned.
TCard Card(const std::string& code) {
  TCard c;
  EXPECT_TRUE(ParseCardCode(code, c)) << code;
  return c;
}

// Every seat one card of each of the twenty kinds, the pack's eighty; the
// marks a hand carries in play (meld, played) set here and there.
TFourHands MarkedHands() {
  // Slots run suit by suit, five ranks to a suit: slot 1 is AS, slot 7 gives rank index 1 and suit
  // index 1, so TH, and slot 20 is JD.
  TFourHands hands;
  const char* suits = "SHCD";
  const char* ranks = "ATKQJ";
  for (int seat = 1; seat <= 4; ++seat)
    for (int slot = 1; slot <= 20; ++slot) {
      TCard& c = hands[seat][slot];
      // The whole card is assigned here, so the marks must be set after it or they would be wiped
      // out.
      c = Card(std::string{ranks[(slot - 1) % 5], suits[(slot - 1) / 5]});
      // Marks slots 3, 6, 9, 12, 15 and 18, which the meld check in the hand record test walks in
      // the same steps of three.
      c.InMeld = slot % 3 == 0;
      // No slot number is zero, so every dealt card carries something the record must drop to keep
      // only the card.
      c.Slot = static_cast<int16_t>(slot);
    }
  return hands;
}

// Compares by code alone: two cards that differ only in InMeld, Played or Slot give the same
// string. Order counts, since the codes come out in the order of the cards.
std::vector<std::string> Codes(const auto& cards) {
  std::vector<std::string> out;
  for (const TCard& c : cards) out.push_back(CardCode(c));
  return out;
}

// A bid of -1 is a pass; other bids stay in the units they were called in, so 26 in this game by
// tens stands for 260.
TGameEvent Call(int seat, int32_t bid) { return {TGameEventKind::CallMade, seat, bid}; }
TGameEvent Played(int seat, const std::string& code) {
  return {TGameEventKind::CardPlayed, seat, 0, Card(code)};
}

// One hand of game 42, by tens: South bids 260 in Hearts, North passes four
// cards and gets four back, a trick is undone and played again differently.
struct THandScript {
  // The hands are declared before Deal, which takes the address of Dealt. Deal and Meld point at
  // members of this same object, so a copied script would still point into the one it was copied
  // from.
  TFourHands Dealt = MarkedHands();
  TFourHands AtMeld = MarkedHands();
  TFourHands AtPlay = MarkedHands();
  TDealt Deal{42, 1, 0, 0, true, &Dealt};
  TContract Contract{26, true};
  TExchangeRecord Exchange;
  TGameRules Rules;
  TMeldCounted Meld;
  // Running totals by seat after each gathered trick, not the counters of that trick alone.
  TSeatCounters AfterFirst{}, AfterSecond{}, AfterReplayed{};
  // Set freely, not summed from one another, so the checks pass only when the figures are carried
  // over as given. The 5'000'000'000 of meld does not fit in 32 bits.
  TScoreFigures Figures{0, 0, 5'000'000'000, 0, 50, -260, 2'000'000'000, -260, true, THandResult::Continue};

  THandScript() {
    AfterFirst[kSouth] = 2;
    AfterSecond = AfterFirst;
    AfterSecond[kWest] = 3;
    // The replay starts again from the first trick's totals: South goes from 2 to 4 and North from
    // 0 to 1, the 3 counters of the replayed trick, while West's 3 from the undone trick are
    // absent.
    AfterReplayed[kNorth] = 1;
    AfterReplayed[kSouth] = 4;
    Exchange.Done = true;
    for (int i = 1; i <= 4; ++i) {
      Exchange.ToBidder[i] = Card(i % 2 ? "AH" : "TH");
      Exchange.ToPartner[i] = Card(i % 2 ? "JC" : "QD");
    }
    // Slot 1 is not a multiple of three, so this mark makes South's meld differ from the marks the
    // deal already had.
    AtMeld[kSouth][1].InMeld = true;
    AtMeld[kSouth][2].Played = true;  // played cards are no meld
    AtMeld[kSouth][2].InMeld = true;
    // North's first card was AS in the deal; the change shows whether the record took the hands at
    // play or reused the dealt ones.
    AtPlay[kNorth][1] = Card("AH");
    Rules.CountersToSave = 230;
    Meld.Points[kWest] = 10;
    Meld.Points[kNorth] = 20;
    Meld.Points[kSouth] = 35;
    Meld.Hands = &AtMeld;
    // The side's 75 is more than North's 20 and South's 35 make together, so it has to come from
    // this field and not from adding up the seats.
    Meld.NS = {75, true, false};
    Meld.EW = {0, false, true};
    Meld.Contract = Contract;
    Meld.Trump = kHearts;
    Meld.CountersNeeded = 230;
    Meld.MeldMinimum = 20;
    Meld.Rules = &Rules;
  }

  // The payloads are pointers into this script, so it must outlive the events and whatever reads
  // them. TricksTakenBack arrives after two gathered tricks and West's lead of AD to a third; one
  // trick is left standing, and South leads the replay.
  std::vector<TGameEvent> Events() const {
    return {
        {.Kind = TGameEventKind::HandDealt, .Seat = kEast, .Payload = {.Deal = &Deal}},
        Call(kSouth, 25),
        Call(kWest, -1),
        Call(kNorth, 26),
        Call(kEast, -1),
        {.Kind = TGameEventKind::TrumpNamed,
         .Seat = kSouth,
         .Amount = kHearts,
         .Payload = {.Contract = &Contract}},
        {.Kind = TGameEventKind::CardsExchanged, .Seat = kSouth, .Payload = {.Exchange = &Exchange}},
        {.Kind = TGameEventKind::MeldCounted, .Seat = kSouth, .Amount = 0, .Payload = {.Meld = &Meld}},
        {.Kind = TGameEventKind::PlayStarted, .Seat = kSouth, .Payload = {.Hands = &AtPlay}},
        Played(kSouth, "AH"),
        Played(kWest, "TH"),
        Played(kNorth, "KH"),
        Played(kEast, "QH"),
        {.Kind = TGameEventKind::TrickGathered,
         .Seat = kSouth,
         .Amount = 2,
         .Payload = {.Counters = &AfterFirst}},
        Played(kSouth, "AS"),
        Played(kWest, "TS"),
        Played(kNorth, "JS"),
        Played(kEast, "AS"),
        {.Kind = TGameEventKind::TrickGathered,
         .Seat = kWest,
         .Amount = 3,
         .Payload = {.Counters = &AfterSecond}},
        Played(kWest, "AD"),
        {.Kind = TGameEventKind::TricksTakenBack, .Seat = kSouth, .Amount = 1},
        Played(kSouth, "AC"),
        Played(kWest, "TC"),
        Played(kNorth, "KC"),
        Played(kEast, "JC"),
        {.Kind = TGameEventKind::TrickGathered,
         .Seat = kSouth,
         .Amount = 3,
         .Payload = {.Counters = &AfterReplayed}},
        {.Kind = TGameEventKind::HandScored, .Amount = 0, .Payload = {.Score = &Figures}},
    };
  }
};

TEST(EventFold, TheHandRecordKeepsWhatTheEventsTold) {
  const THandScript script;
  THandRecorder recorder;
  for (const TGameEvent& e : script.Events()) recorder.OnGameEvent(e);

  // Null until a hand has been scored would make the checks below crash, hence the ASSERT before
  // the first use.
  const THandRecord* r = recorder.LastFinished();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GameNumber, 42);
  EXPECT_EQ(r->Hand, 1);
  EXPECT_EQ(r->Dealer, kEast);
  EXPECT_TRUE(r->ByTens);
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(Codes(r->Dealt[seat]), Codes(script.Dealt[seat]));
    for (const TCard& c : r->Dealt[seat]) EXPECT_FALSE(c.InMeld || c.Played || c.Slot) << "only the card";
  }
  EXPECT_EQ(r->Calls, (std::vector<TBidCall>{{kSouth, 25}, {kWest, -1}, {kNorth, 26}, {kEast, -1}}));
  EXPECT_EQ(r->Bidder, kSouth);
  EXPECT_EQ(r->Trump, kHearts);
  EXPECT_EQ(r->Contract, 26);
  EXPECT_TRUE(r->Exchanged);
  EXPECT_EQ(Codes(r->ToBidder), (std::vector<std::string>{"AH", "TH", "AH", "TH"}));
  EXPECT_EQ(Codes(r->ToPartner), (std::vector<std::string>{"JC", "QD", "JC", "QD"}));

  // Each seat's meld: its points, and the cards marked in the hand as counted.
  EXPECT_TRUE(r->MeldCounted);
  EXPECT_EQ(r->Meld[kSouth].Points, 35);
  EXPECT_EQ(r->Meld[kNorth].Points, 20);
  std::vector<std::string> southMeld{"AS"};  // slot 1 marked, slot 2 played
  // Adds slots 3 to 18 in hand order after AS: KS, AH, QH, TC, JC and KD, seven cards in all.
  for (int slot = 3; slot <= 20; slot += 3) southMeld.push_back(CardCode(script.AtMeld[kSouth][slot]));
  EXPECT_EQ(Codes(r->Meld[kSouth].Cards), southMeld);
  EXPECT_EQ(MeldSummary(r->MeldNS), "75");
  EXPECT_EQ(MeldSummary(r->MeldEW), "0*");
  EXPECT_EQ(r->CountersNeeded, 230);
  EXPECT_FALSE(r->BidLost);
  EXPECT_EQ(r->Rules.CountersToSave, 230);
  EXPECT_EQ(r->MeldMinimum, 20);
  EXPECT_EQ(Codes(r->AtPlay[kNorth]).front(), "AH");
  EXPECT_EQ(Codes(r->AtPlay[kWest]), Codes(script.AtPlay[kWest]));

  // The undone trick and the card after it are gone; the replay stands.
  ASSERT_EQ(r->Tricks.size(), 2u);
  const TRecordedTrick& first = r->Tricks[0];
  EXPECT_EQ(first.Leader, kSouth);
  EXPECT_EQ(first.Winner, kSouth);
  EXPECT_EQ(first.Counters, 2);
  EXPECT_EQ(first.CountersNS, 2);
  const TRecordedTrick& replayed = r->Tricks[1];
  EXPECT_EQ(replayed.Leader, kSouth);
  ASSERT_EQ(replayed.Cards.size(), 4u);
  EXPECT_EQ(CardCode(replayed.Cards[0].Card), "AC");
  EXPECT_EQ(replayed.Cards[3].Seat, kEast);
  EXPECT_EQ(replayed.Winner, kSouth);
  // The total so far for the side, South's 4 and North's 1, though the trick itself brought 3.
  EXPECT_EQ(replayed.CountersNS, 5);
  EXPECT_EQ(replayed.CountersEW, 0);

  EXPECT_EQ(r->Score, script.Figures);
  const TScoreBoxIn box = ScoreBoxOf(r->Score);
  EXPECT_EQ(box.MeldNS, "5000000000");
  EXPECT_EQ(box.CtrsEW, "-260");
  EXPECT_EQ(box.SetMessage, kBidderSetText);
  EXPECT_EQ(box.Message, kNextHandText);

  // The next deal starts a new hand; the finished one is kept.
  const TDealt next{42, 2, 0, 0, true, &script.Dealt};
  recorder.OnGameEvent({.Kind = TGameEventKind::HandDealt, .Seat = kSouth, .Payload = {.Deal = &next}});
  EXPECT_EQ(recorder.Current().Hand, 2);
  EXPECT_TRUE(recorder.Current().Tricks.empty());
  ASSERT_NE(recorder.LastFinished(), nullptr);
  EXPECT_EQ(recorder.LastFinished()->Hand, 1);
}

TEST(EventFold, TheScoreSheetKeepsWhatTheEventsTold) {
  const THandScript script;
  TScoreSheet sheet;
  int changes = 0;
  sheet.Changed = [&] { ++changes; };
  const std::vector<TGameEvent> events = script.Events();
  for (const TGameEvent& e : events) {
    sheet.OnGameEvent(e);
    // Checked in the middle of the events, because once the hand is scored the row no longer shows
    // its unscored state.
    if (e.Kind == TGameEventKind::TrumpNamed) {
      ASSERT_EQ(sheet.Rows().size(), 1u);
      EXPECT_EQ(sheet.Rows()[0].Bidder, kSouth) << "the row shows the bidder once trump is named";
      EXPECT_EQ(sheet.Rows()[0].Contract, 260) << "as the table shows bids";
      EXPECT_FALSE(sheet.Rows()[0].Scored);
    }
  }
  // Calls, the exchange, card plays, gathered tricks and the undo must not notify, or the count
  // would go past four.
  EXPECT_EQ(changes, 4) << "the deal, trump, the meld and the score";
  EXPECT_EQ(sheet.GameNumber(), 42);
  ASSERT_EQ(sheet.Rows().size(), 1u);
  const TScoreSheetRow& row = sheet.Rows()[0];
  EXPECT_EQ(row.Hand, 1);
  EXPECT_EQ(row.Dealer, kEast);
  EXPECT_EQ(row.Trump, kHearts);
  EXPECT_TRUE(row.Scored);
  EXPECT_TRUE(row.Set);
  EXPECT_EQ(row.MeldNS, 5'000'000'000) << "beyond 32 bits, as the score box shows it";
  EXPECT_EQ(row.CountersEW, -260);
  EXPECT_EQ(row.ScoreNS, 2'000'000'000);
  EXPECT_EQ(row.ScoreEW, -260);
  EXPECT_EQ(sheet.Result(), "");

  // The kept text reads back as the same rows.
  int32_t number = 0;
  std::vector<TScoreSheetRow> rows;
  ASSERT_TRUE(TScoreSheet::Parse(sheet.Serialized(), number, rows));
  EXPECT_EQ(number, 42);
  EXPECT_EQ(rows, sheet.Rows());

  // The second hand ends the game.
  const TDealt second{42, 2, row.ScoreNS, row.ScoreEW, false, &script.Dealt};
  // The scores are copied out of `row` before the next deal is fed in. That event adds a row,
  // which may move the rows and leave the reference dangling, so later checks ask for Rows()
  // again.
  const TScoreFigures won{row.ScoreNS, row.ScoreEW, 0,    0,     0,
                          0,           4000,        -260, false, THandResult::NorthSouthWon};
  sheet.OnGameEvent({.Kind = TGameEventKind::HandDealt, .Seat = kSouth, .Payload = {.Deal = &second}});
  sheet.OnGameEvent({.Kind = TGameEventKind::HandScored, .Amount = 1, .Payload = {.Score = &won}});
  ASSERT_EQ(sheet.Rows().size(), 2u);
  // The dealer comes from the event's Seat; the deal's initializer names none.
  EXPECT_EQ(sheet.Rows()[1].Dealer, kSouth);
  EXPECT_EQ(sheet.Rows()[1].ScoreNS, 4000);
  EXPECT_EQ(sheet.Result(), "North - South won");

  // Another game dealt again at its fifth hand, with nothing kept: one row
  // carries the scores it was restored with.
  const TDealt restored{77, 5, 300, 410, false, &script.Dealt};
  sheet.OnGameEvent({.Kind = TGameEventKind::HandDealt, .Seat = kWest, .Payload = {.Deal = &restored}});
  EXPECT_EQ(sheet.GameNumber(), 77);
  // Two rows also stood here before this deal, so the count alone proves little; the checks on row
  // 0 show that game 42's rows were replaced.
  ASSERT_EQ(sheet.Rows().size(), 2u);
  EXPECT_TRUE(sheet.Rows()[0].Carried);
  // The carried row stands for the hand before the one dealt, 5 - 1 = 4, and holds the 300 and 410
  // from the deal.
  EXPECT_EQ(sheet.Rows()[0].Hand, 4);
  EXPECT_EQ(sheet.Rows()[0].ScoreNS, 300);
  EXPECT_EQ(sheet.Rows()[0].ScoreEW, 410);
  EXPECT_EQ(sheet.Rows()[1].Hand, 5);
  // The win of the game before must not linger once another game is dealt.
  EXPECT_EQ(sheet.Result(), "");
}

}  // namespace
