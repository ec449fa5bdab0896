/*
 * Implements the scripted window and the card builders used by the engine tests. A call from the
 * engine is logged in Calls with any input it carries, and a question is then answered from the
 * front of its queue or, for trump and exchange, by a standing function. A question nobody
 * prepared for reports a non-fatal failure and still returns a value, so the engine can run on.
 * The free functions turn card codes into exchange answers, hands and whole tables.
 */
#include "engine/fake_view_fixture.h"

#include <algorithm>
#include <sstream>

#include "players/meld_count.h"

std::vector<std::string> TFakeView::DialogCalls() const {
  std::vector<std::string> out;
  for (const auto& c : Calls)
    if (c != "Repaint") out.push_back(c);
  return out;
}

int TFakeView::Count(const std::string& call) const {
  return static_cast<int>(std::count(Calls.begin(), Calls.end(), call));
}

// StrictNotices, NoticesAllowed and the standing answerers also survive, so a test can clear
// between hands without setting them up again.
void TFakeView::ClearRecord() {
  Calls.clear();
  Messages.clear();
  PickTrumpInputs.clear();
  Announcements.clear();
  BidLosts.clear();
  ExchangeInputs.clear();
  Receipts.clear();
  SelectGameInputs.clear();
  LastTricks.clear();
  ScoreBoxes.clear();
}

void TFakeView::Repaint() { Calls.push_back("Repaint"); }

TMsgResult TFakeView::ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) {
  Calls.push_back("Message:" + text);
  Messages.push_back({text, kind, buttons});
  if (MessageAnswers.empty()) {
    ADD_FAILURE() << "unexpected message box: " << text;
    return buttons == TMsgButtons::YesNo || buttons == TMsgButtons::YesNoCancel ? TMsgResult::No
                                                                                : TMsgResult::Ok;
  }
  const TMsgResult r = MessageAnswers.front();
  MessageAnswers.pop_front();
  return r;
}

TPickTrumpOut TFakeView::PickTrump(const TPickTrumpIn& in) {
  Calls.push_back("PickTrump");
  PickTrumpInputs.push_back(in);
  // Queued answers win over the standing one, so a test can script the first few dialogs and leave
  // the rest to the function.
  if (PickTrumpAnswers.empty() && PickTrumpAnswerer) return PickTrumpAnswerer(in);
  if (PickTrumpAnswers.empty()) {
    ADD_FAILURE() << "unexpected trump dialog";
    return {};
  }
  const TPickTrumpOut r = PickTrumpAnswers.front();
  PickTrumpAnswers.pop_front();
  return r;
}

// Callers store their input before coming here, so it is kept even when the notice fails the test.
// The allowance is spent only in strict mode: with NoticesAllowed at 1, the first notice lowers it
// to 0 and the second is a failure.
void TFakeView::Notice(const std::string& name) {
  Calls.push_back(name);
  if (!StrictNotices) return;
  if (NoticesAllowed <= 0)
    ADD_FAILURE() << "unexpected " << name;
  else
    --NoticesAllowed;
}

void TFakeView::AnnounceTrump(const TTrumpAnnouncementIn& in) {
  Announcements.push_back(in);
  Notice("AnnounceTrump");
}

void TFakeView::ShowBidLost(const TBidLostIn& in) {
  BidLosts.push_back(in);
  Notice("BidLost");
}

void TFakeView::Receive(const TReceiveIn& in) {
  Receipts.push_back(in);
  Notice("Receive");
}

TExchangeOut TFakeView::Exchange(const TExchangeIn& in) {
  Calls.push_back("Exchange");
  ExchangeInputs.push_back(in);
  if (ExchangeAnswers.empty() && ExchangeAnswerer) return ExchangeAnswerer(in);
  if (ExchangeAnswers.empty()) {
    ADD_FAILURE() << "unexpected exchange dialog";
    // Giving no cards still fills Kept from the first twenty places, but it also reports the
    // four-card failure, so one unexpected dialog shows two failures.
    return GiveCards("")(in);
  }
  // Moved out before the pop, because pop_front destroys the element and the function is called
  // afterwards.
  TExchangeAnswer answer = std::move(ExchangeAnswers.front());
  ExchangeAnswers.pop_front();
  return answer(in);
}

TForfeitOut TFakeView::AskForfeit() {
  Calls.push_back("Forfeit");
  if (ForfeitAnswers.empty()) {
    ADD_FAILURE() << "unexpected forfeit question";
    return {};
  }
  const TForfeitOut r = ForfeitAnswers.front();
  ForfeitAnswers.pop_front();
  return r;
}

TSelectGameOut TFakeView::SelectGame(const TSelectGameIn& in) {
  Calls.push_back("SelectGame");
  SelectGameInputs.push_back(in);
  if (SelectGameAnswers.empty()) {
    ADD_FAILURE() << "unexpected select-game dialog";
    return {};
  }
  const TSelectGameOut r = SelectGameAnswers.front();
  SelectGameAnswers.pop_front();
  return r;
}

// The codes are parsed once, when the answer is made, and the cards are captured by value, so the
// answer can wait in a queue or be used repeatedly.
TFakeView::TExchangeAnswer GiveCards(const std::string& codes) {
  const std::vector<TCard> give = Cards(codes);
  return [give](const TExchangeIn& in) {
    // The dialog's rule: a card given leaves the first place that shows it;
    // the remaining places, blanks included, are read in order.
    TArray<bool, 1, 24> taken{};
    TExchangeOut out;
    int n = 0;
    for (const TCard& card : give) {
      bool found = false;
      for (int i = 1; i <= 24 && !found; ++i) {
        if (!taken[i] && in.Cards[i].Rank >= 1 && CardEquals(in.Cards[i], card)) {
          taken[i] = true;
          found = true;
        }
      }
      if (!found) ADD_FAILURE() << "the exchange dialog does not show " << CardCode(card);
      if (n < 4) out.Passed[++n] = MakeCard(card.Suit, card.Rank);
    }
    if (n != 4) ADD_FAILURE() << "an exchange gives exactly four cards";
    int k = 0;
    // With four of the 24 places taken, exactly 20 remain. When fewer were taken, the limit on k
    // stops at 20 and the last places are dropped. Ranks below 1 are stored as 0, so blanks have
    // one form.
    for (int i = 1; i <= 24 && k < 20; ++i)
      if (!taken[i]) out.Kept[++k] = MakeCard(in.Cards[i].Suit, in.Cards[i].Rank < 1 ? 0 : in.Cards[i].Rank);
    return out;
  };
}

TNotLegalOut TFakeView::NotLegal() {
  Calls.push_back("NotLegal");
  if (NotLegalAnswers.empty()) {
    ADD_FAILURE() << "unexpected not-legal dialog";
    return {};
  }
  const TNotLegalOut r = NotLegalAnswers.front();
  NotLegalAnswers.pop_front();
  return r;
}

void TFakeView::ShowLastTrick(const TLastTrickIn& in) {
  Calls.push_back("LastTrick");
  LastTricks.push_back(in);
}

void TFakeView::ShowScore(const TScoreBoxIn& in) {
  ScoreBoxes.push_back(in);
  Notice("ScoreBox");
}

TPickTrumpOut PickFirstOffered(const TPickTrumpIn& in) { return {in.Offered[1].Suit}; }

TExchangeOut GiveFirstFour(const TExchangeIn& in) {
  std::string codes;
  int n = 0;
  // Blanks are skipped, so a dialog showing fewer than four cards yields fewer codes, and
  // GiveCards then reports it.
  for (int i = 1; i <= 24 && n < 4; ++i) {
    if (in.Cards[i].Rank < 1) continue;
    codes += CardCode(in.Cards[i]) + " ";
    ++n;
  }
  return GiveCards(codes)(in);
}

void TCountingStore::WriteConfig() {
  ++Writes;
  // Copied by value, so later changes to the live profile leave earlier snapshots as they were.
  if (config_ != nullptr) Written.push_back(*config_);
}

std::vector<TCard> Cards(const std::string& codes) {
  std::vector<TCard> out;
  std::istringstream in(codes);
  std::string code;
  while (in >> code) {
    TCard c;
    if (!ParseCardCode(code, c)) {
      ADD_FAILURE() << "bad card code " << code;
      continue;
    }
    out.push_back(c);
  }
  return out;
}

void SetHand(TGameState& g, int seat, const std::string& codes) {
  const std::vector<TCard> cards = Cards(codes);
  if (cards.size() != 20) ADD_FAILURE() << "a hand needs 20 cards, got " << cards.size() << ": " << codes;
  THand hand;
  // Vector places count from 0 and hand slots from 1. A short list is padded with default cards
  // and cards past the twentieth are ignored, so a wrong count never reads out of bounds.
  for (int i = 1; i <= 20; ++i)
    hand[i] = i <= static_cast<int>(cards.size()) ? MakeCard(cards[i - 1].Suit, cards[i - 1].Rank) : TCard{};
  SortHand(hand);
  g.Hands[seat] = hand;
}

std::string HandCodes(const THand& hand) {
  std::string out;
  for (const TCard& c : hand) {
    if (c.Played || c.Rank < 1 || c.Suit > 3) continue;
    if (!out.empty()) out += ' ';
    out += CardCode(c);
  }
  return out;
}

std::string CardsCodes(const std::vector<TCard>& cards) {
  std::string out;
  for (const TCard& c : cards) {
    if (!out.empty()) out += ' ';
    out += CardCode(c);
  }
  return out;
}

void SetTable(TGame& game, const std::string& west, const std::string& north, const std::string& east) {
  TGameState& g = game.State;
  g.Phase = TPhase::Dealt;
  FillNamedCards(g);
  LoadMeldTable(g, game.Config.MeldTable);
  SetHand(g, kWest, west);
  SetHand(g, kNorth, north);
  SetHand(g, kEast, east);
  // The reference deck holds four copies of each card, one after another:
  // the copies beyond those dealt go South.
  std::string rest;
  int copy = 0;
  for (int n = 1; n <= 80; ++n) {
    const TCard& ref = g.ReferenceDeck[n];
    // Numbers equal neighbours from 0 to 3. A card used once by the other three seats skips copy 0
    // and sends copies 1, 2 and 3 to South; one used four times leaves none.
    copy = n > 1 && CardEquals(g.ReferenceDeck[n - 1], ref) ? copy + 1 : 0;
    int used = 0;
    for (int seat = kWest; seat <= kEast; ++seat) used += CountCard(g.Hands[seat], ref);
    // Checked at copy 0 only, so an overused card is reported once and not four times.
    if (used > 4 && copy == 0) ADD_FAILURE() << CardCode(ref) << " is dealt " << used << " times";
    if (copy >= used) rest += (rest.empty() ? "" : " ") + CardCode(ref);
  }
  SetHand(g, kSouth, rest);
}
