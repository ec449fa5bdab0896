/*
 * Turns game events into rows: a deal opens a row, trump and meld events fill it, and scoring
 * closes it and records how the game stands. A deal that does not follow the last row goes through
 * TakeBackOrCarry, which asks for the stored text and parses it. Serialized and Parse are the two
 * ends of that text format, so a change to one needs the same change in the other.
 */
#include "engine/score_sheet.h"

#include <charconv>
#include <sstream>

#include "engine/hand_scoring.h"
#include "engine/view.h"

namespace {

// Takes the whole text or nothing: "120" gives 120, while an empty text, "12a" or a value too
// large for 32 bits gives 0.
int32_t Number(const std::string& text) {
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

const char* ResultText(THandResult result) {
  switch (result) {
    case THandResult::NorthSouthWon: return "North - South won";
    case THandResult::EastWestWon: return "East - West won";
    case THandResult::Tie: return "Tied";
    default: return "";
  }
}

}  // namespace

// The row still open for filling, or null when there is none. A carried or scored row is closed,
// so a second scoring event cannot overwrite it. The pointer goes stale once rows_ changes.
TScoreSheetRow* TScoreSheet::Current() {
  if (rows_.empty() || rows_.back().Carried || rows_.back().Scored) return nullptr;
  return &rows_.back();
}

void TScoreSheet::OnGameEvent(const TGameEvent& event) {
  const TGameState& g = game_.State;
  switch (event.Kind) {
    case TGameEventKind::HandDealt: StartHand(event.Seat); break;
    case TGameEventKind::TrumpNamed:
    case TGameEventKind::MeldCounted:
      if (TScoreSheetRow* row = Current()) {
        row->Bidder = g.Bidder;
        row->Contract = ShownBid(game_, g.CurrentBid);
        row->Trump = g.Trump;
      }
      break;
    case TGameEventKind::HandScored:
      if (TScoreSheetRow* row = Current(); row && event.Score) {
        const TScoreBoxIn& box = *event.Score;
        row->Scored = true;
        row->Set = !box.SetMessage.empty();
        row->MeldNS = Number(box.MeldNS);
        row->MeldEW = Number(box.MeldEW);
        row->CountersNS = Number(box.CtrsNS);
        row->CountersEW = Number(box.CtrsEW);
        row->ScoreNS = g.ScoreNS;
        row->ScoreEW = g.ScoreEW;
        result_ = ResultText(static_cast<THandResult>(event.Amount));
      }
      break;
    // Other events leave here and so do not reach the Changed call below.
    default: return;
  }
  if (Changed) Changed();
}

void TScoreSheet::StartHand(int dealer) {
  const TGameState& g = game_.State;
  // True when this deal simply continues the sheet: with hand 3 scored as the last row, HandsDealt
  // must be 4 in the same game, with no result yet.
  const bool nextHand = g.GameNumber == gameNumber_ && !rows_.empty() &&
                        rows_.back().Hand == g.HandsDealt - 1 &&
                        (rows_.back().Scored || rows_.back().Carried) && result_.empty();
  if (g.HandsDealt <= 1) {
    gameNumber_ = g.GameNumber;
    rows_.clear();
    result_.clear();
  } else if (!nextHand) {
    TakeBackOrCarry();
  }
  TScoreSheetRow row;
  row.Hand = g.HandsDealt;
  row.Dealer = dealer;
  rows_.push_back(row);
}

void TScoreSheet::TakeBackOrCarry() {
  const TGameState& g = game_.State;
  gameNumber_ = g.GameNumber;
  result_.clear();
  int32_t number = 0;
  std::vector<TScoreSheetRow> kept;
  // The order matters: number and kept hold the stored sheet only after Parse has succeeded, and
  // back() needs a row to exist.
  if (Stored && Parse(Stored(), number, kept) && number == g.GameNumber && !kept.empty() &&
      kept.back().Hand == g.HandsDealt - 1 && kept.back().ScoreNS == g.ScoreNS &&
      kept.back().ScoreEW == g.ScoreEW) {
    rows_ = std::move(kept);
    return;
  }
  TScoreSheetRow carried;
  carried.Carried = true;
  carried.Hand = g.HandsDealt - 1;
  carried.ScoreNS = g.ScoreNS;
  carried.ScoreEW = g.ScoreEW;
  rows_.assign(1, carried);
}

std::string TScoreSheet::Serialized() const {
  std::ostringstream out;
  out << "game " << gameNumber_ << '\n';
  // A hand dealt but not yet scored is left out, so the text ends at settled scores.
  for (const TScoreSheetRow& r : rows_) {
    if (r.Carried) {
      out << "carried " << r.Hand << ' ' << r.ScoreNS << ' ' << r.ScoreEW << '\n';
    } else if (r.Scored) {
      out << "hand " << r.Hand << ' ' << r.Dealer << ' ' << r.Bidder << ' ' << r.Contract << ' ' << r.Trump
          << ' ' << (r.Set ? 1 : 0) << ' ' << r.MeldNS << ' ' << r.MeldEW << ' ' << r.CountersNS << ' '
          << r.CountersEW << ' ' << r.ScoreNS << ' ' << r.ScoreEW << '\n';
    }
  }
  return out.str();
}

bool TScoreSheet::Parse(const std::string& text, int32_t& gameNumber, std::vector<TScoreSheetRow>& rows) {
  std::istringstream in(text);
  std::string word;
  int32_t number = 0;
  if (!(in >> word >> number) || word != "game") return false;
  std::vector<TScoreSheetRow> read;
  std::string line;
  // Consumes the rest of the first line, so that the loop starts with the first row.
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
    } else {
      return false;
    }
    std::string rest;
    // The failure test must come first, because on a well-formed line the attempt to read one more
    // word fails too. A missing number or an extra word rejects the text.
    if (fields.fail() || (fields >> rest)) return false;
    // The rows of one game: consecutive hands, from the first or from a carried start.
    const int32_t expected = read.empty() ? (r.Carried ? r.Hand : 1) : read.back().Hand + 1;
    // After a carried row for hand 4 the next must be hand 5; without a carried row the first must
    // be hand 1.
    if (r.Hand != expected || r.Hand < 1) return false;
    if (r.Dealer < 0 || r.Dealer > 4 || r.Bidder < 0 || r.Bidder > 4 || r.Trump < 0 || r.Trump > kNoSuit)
      return false;
    read.push_back(r);
  }
  gameNumber = number;
  rows = std::move(read);
  return true;
}
