/*
 * Keeps one row per hand of a game, driven by the game's events. A deal opens a row, the trump and
 * meld events fill in the bid, each gathered trick refreshes the counters, and the score event
 * completes the row. Facts needed to judge the bid collect in facts_ between the meld and the
 * score. Serialized and Parse carry finished rows through text, so a game dealt again at a later
 * hand can recover its earlier rows.
 */
#include "engine/score_sheet.h"

#include <sstream>

#include "rules/player_text.h"

namespace {

std::string ResultText(THandResult result) {
  switch (result) {
    case THandResult::NorthSouthWon: return PlayerText("Score", "North - South won");
    case THandResult::EastWestWon: return PlayerText("Score", "East - West won");
    case THandResult::Tie: return PlayerText("Score", "Tied");
    default: return "";
  }
}

}  // namespace

// Only the last row can be open, and a carried or scored one is closed, so late events cannot
// alter it. The pointer goes stale once rows_ changes.
TScoreSheetRow* TScoreSheet::Current() {
  if (rows_.empty() || rows_.back().Carried || rows_.back().Scored) return nullptr;
  return &rows_.back();
}

void TScoreSheet::OnGameEvent(const TGameEvent& event) {
  switch (event.Kind) {
    case TGameEventKind::HandDealt:
      if (!event.Payload.Deal) return;
      StartHand(event.Seat, *event.Payload.Deal);
      break;
    case TGameEventKind::TrumpNamed:
      if (!event.Payload.Contract) return;
      Named(event.Seat, *event.Payload.Contract, event.Amount);
      break;
    case TGameEventKind::MeldCounted: {
      if (!event.Payload.Meld) return;
      const TMeldCounted& m = *event.Payload.Meld;
      const bool ns = IsNorthSouth(event.Seat);
      facts_.Meld = ns ? int64_t{m.Points[2]} + m.Points[4] : int64_t{m.Points[1]} + m.Points[3];
      facts_.MeldMinimum = m.MeldMinimum;
      // Without rules the threshold is 0, so counters alone can never make the bid Short.
      facts_.CountersToSave = m.Rules ? m.Rules->CountersToSave : 0;
      facts_.Scale = m.Contract.ByTens ? 10 : 1;
      facts_.BidLost = m.BidLost;
      // Clears the previous hand's counters, which would otherwise stand if this hand is scored
      // without a trick.
      facts_.Counters = {};
      Named(event.Seat, m.Contract, m.Trump);
      break;
    }
    case TGameEventKind::TrickGathered:
      // Each seat's counters so far; the last trick's are the hand's.
      if (event.Payload.Counters) facts_.Counters = *event.Payload.Counters;
      // Returns without calling Changed, because no visible row has altered.
      return;
    case TGameEventKind::HandScored:
      if (TScoreSheetRow* row = Current(); row && event.Payload.Score) {
        const TScoreFigures& score = *event.Payload.Score;
        row->Scored = true;
        row->Set = score.Set;
        // Without a bidder there is no side to judge, so the outcome stays Unknown.
        row->Outcome = row->Bidder > 0 ? OutcomeOf(score.Set) : TBidOutcome::Unknown;
        row->MeldNS = score.MeldNS;
        row->MeldEW = score.MeldEW;
        row->CountersNS = score.CountersNS;
        row->CountersEW = score.CountersEW;
        row->ScoreNS = score.TotalNS;
        row->ScoreEW = score.TotalEW;
        result_ = ResultText(score.Result);
      }
      break;
    default: return;
  }
  if (Changed) Changed();
}

// A bid lost in the meld counts as Set even if the meld was below the minimum, because that test
// comes first. Otherwise counters are scaled before the comparison: by tens, 17 counters are 170,
// which is Short when 200 are needed.
TBidOutcome TScoreSheet::OutcomeOf(bool set) const {
  if (!set) return TBidOutcome::Made;
  if (facts_.BidLost) return TBidOutcome::Set;
  const int bidder = rows_.empty() ? 0 : rows_.back().Bidder;
  const int64_t counters = IsNorthSouth(bidder) ? int64_t{facts_.Counters[2]} + facts_.Counters[4]
                                                : int64_t{facts_.Counters[1]} + facts_.Counters[3];
  if (counters * facts_.Scale < facts_.CountersToSave || facts_.Meld < facts_.MeldMinimum)
    return TBidOutcome::Short;
  return TBidOutcome::Set;
}

void TScoreSheet::Named(int bidder, const TContract& contract, int trump) {
  TScoreSheetRow* row = Current();
  if (!row) return;
  row->Bidder = bidder;
  row->Contract = static_cast<int32_t>(contract.Shown());
  row->Trump = trump;
}

void TScoreSheet::StartHand(int dealer, const TDealt& deal) {
  // The rows may simply continue only if the last one is closed and belongs to the hand just
  // before this one in the same unfinished game. Hand 5 after a scored hand 4 qualifies; hand 5
  // dealt again over an open row 5 does not.
  const bool nextHand = deal.GameNumber == gameNumber_ && !rows_.empty() &&
                        rows_.back().Hand == deal.Hand - 1 && (rows_.back().Scored || rows_.back().Carried) &&
                        result_.empty();
  if (deal.Hand <= 1) {
    gameNumber_ = deal.GameNumber;
    rows_.clear();
    result_.clear();
  } else if (!nextHand) {
    TakeBackOrCarry(deal);
  }
  TScoreSheetRow row;
  row.Hand = deal.Hand;
  row.Dealer = dealer;
  rows_.push_back(row);
}

void TScoreSheet::TakeBackOrCarry(const TDealt& deal) {
  gameNumber_ = deal.GameNumber;
  result_.clear();
  int32_t number = 0;
  std::vector<TScoreSheetRow> kept;
  // Parsing goes into a local vector, so a sheet that fails to match leaves rows_ alone. For a
  // deal of hand 7 the kept rows must end at hand 6 with exactly the restored scores.
  if (Stored && Parse(Stored(), number, kept) && number == deal.GameNumber && !kept.empty() &&
      kept.back().Hand == deal.Hand - 1 && kept.back().ScoreNS == deal.ScoreNS &&
      kept.back().ScoreEW == deal.ScoreEW) {
    rows_ = std::move(kept);
    return;
  }
  TScoreSheetRow carried;
  carried.Carried = true;
  // Numbered one before the deal, so the row StartHand adds next follows on consecutively.
  carried.Hand = deal.Hand - 1;
  carried.ScoreNS = deal.ScoreNS;
  carried.ScoreEW = deal.ScoreEW;
  rows_.assign(1, carried);
}

std::string TScoreSheet::Serialized() const {
  std::ostringstream out;
  out << "game " << gameNumber_ << '\n';
  // An open row is left out, so the text ends at the last completed hand, which is where a deal of
  // the next hand expects it to end. The field order must match Parse.
  for (const TScoreSheetRow& r : rows_) {
    if (r.Carried) {
      out << "carried " << r.Hand << ' ' << r.ScoreNS << ' ' << r.ScoreEW << '\n';
    } else if (r.Scored) {
      out << "hand " << r.Hand << ' ' << r.Dealer << ' ' << r.Bidder << ' ' << r.Contract << ' ' << r.Trump
          << ' ' << (r.Set ? 1 : 0) << ' ' << r.MeldNS << ' ' << r.MeldEW << ' ' << r.CountersNS << ' '
          << r.CountersEW << ' ' << r.ScoreNS << ' ' << r.ScoreEW << ' ' << static_cast<int>(r.Outcome)
          << '\n';
    }
  }
  return out.str();
}

// Builds the rows apart and assigns both outputs only at the end, so any malformed line leaves the
// caller's values unchanged.
bool TScoreSheet::Parse(const std::string& text, int32_t& gameNumber, std::vector<TScoreSheetRow>& rows) {
  std::istringstream in(text);
  std::string word;
  int32_t number = 0;
  if (!(in >> word >> number) || word != "game") return false;
  std::vector<TScoreSheetRow> read;
  std::string line;
  // Consumes the remainder of the header line, so the loop starts at the first row.
  std::getline(in, line);
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    TScoreSheetRow r;
    fields >> word;
    if (word == "carried" && read.empty()) {
      r.Carried = true;
      fields >> r.Hand >> r.ScoreNS >> r.ScoreEW;
    } else if (word == "hand") {
      int set = 0;
      fields >> r.Hand >> r.Dealer >> r.Bidder >> r.Contract >> r.Trump >> set >> r.MeldNS >> r.MeldEW >>
          r.CountersNS >> r.CountersEW >> r.ScoreNS >> r.ScoreEW;
      r.Scored = true;
      r.Set = set != 0;
      // How the bid went, where the row was kept with it.
      int outcome = 0;
      // Checked before the outcome is tried, so a missing required field is not mistaken for a
      // missing outcome.
      if (fields.fail()) return false;
      if (fields >> outcome) {
        if (outcome < 0 || outcome > static_cast<int>(TBidOutcome::Short)) return false;
        r.Outcome = static_cast<TBidOutcome>(outcome);
      } else if (!fields.eof()) {
        return false;
      } else {
        // Running out of text sets the fail state; clearing it accepts a row without an outcome,
        // which stays Unknown.
        fields.clear();
      }
    } else {
      return false;
    }
    std::string rest;
    if (fields.fail() || (fields >> rest)) return false;
    // The rows of one game: consecutive hands, from the first or from a carried start.
    const int32_t expected = read.empty() ? (r.Carried ? r.Hand : 1) : read.back().Hand + 1;
    if (r.Hand != expected || r.Hand < 1) return false;
    if (r.Dealer < 0 || r.Dealer > 4 || r.Bidder < 0 || r.Bidder > 4 || r.Trump < 0 || r.Trump > kNoSuit)
      return false;
    read.push_back(r);
  }
  gameNumber = number;
  rows = std::move(read);
  return true;
}
