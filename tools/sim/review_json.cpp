/*
 * Turns the record of one hand into a JSON object whose keys keep the order they are added in,
 * which follows the hand from deal and auction through meld and tricks to the score. ReviewJson
 * only reads the record; Codes writes the lists of cards and BySeat the values kept per seat, so
 * those parts share one shape. A missing trump or exchange is written as null, which keeps the
 * top-level keys the same for every hand.
 */
#include "tools/sim/review_json.h"

#include "engine/meld_phase.h"
#include "engine/scoring.h"
#include "tools/sim/sim_table.h"

namespace sim {

namespace {

using Json = nlohmann::ordered_json;

// Cards whose suit lies outside clubs to spades are skipped, so the list can be shorter than the
// container passed in.
template <class TCards>
Json Codes(const TCards& cards) {
  // Made an array at once: a default Json is null, and an empty set of cards would then print as
  // null instead of [].
  Json list = Json::array();
  for (const TCard& c : cards)
    if (c.Suit >= kClubs && c.Suit <= kSpades) list.push_back(CardCode(c));
  return list;
}

Json BySeat(const std::function<Json(int)>& of) {
  Json out;
  for (int seat : {kWest, kNorth, kEast, kSouth}) out[SeatWord(seat)] = of(seat);
  return out;
}

}  // namespace

Json ReviewJson(const THandRecord& h) {
  Json out;
  out["game"] = h.GameNumber;
  out["hand"] = h.Hand;
  out["dealer"] = SeatWord(h.Dealer);
  out["dealt"] = BySeat([&](int seat) { return Codes(h.Dealt[seat]); });
  Json calls = Json::array();
  for (const TBidCall& call : h.Calls) calls.push_back({{"seat", SeatWord(call.Seat)}, {"bid", call.Bid}});
  out["calls"] = calls;
  out["bidder"] = SeatWord(h.Bidder);
  out["contract"] = h.Contract;
  out["trump"] = h.Trump >= kClubs && h.Trump <= kSpades ? Json(SuitName(h.Trump)) : Json(nullptr);
  out["exchange"] =
      h.Exchanged ? Json{{"toBidder", Codes(h.ToBidder)}, {"toPartner", Codes(h.ToPartner)}} : Json(nullptr);
  out["meld"] = BySeat([&](int seat) {
    return Json{{"points", h.Meld[seat].Points}, {"cards", Codes(h.Meld[seat].Cards)}};
  });
  out["meldSummary"] = {{"NS", MeldSummary(h.MeldNS)}, {"EW", MeldSummary(h.MeldEW)}};
  out["countersNeeded"] = h.CountersNeeded;
  out["bidLost"] = h.BidLost;
  Json tricks = Json::array();
  for (std::size_t i = 0; i < h.Tricks.size(); ++i) {
    const TRecordedTrick& t = h.Tricks[i];
    Json cards = Json::array();
    for (const TRecordedCard& c : t.Cards)
      cards.push_back({{"seat", SeatWord(c.Seat)}, {"card", CardCode(c.Card)}});
    // Tricks count from 1 in the output, so the entry at index 0 says trick 1.
    tricks.push_back({{"trick", i + 1},
                      {"leader", SeatWord(t.Leader)},
                      {"cards", cards},
                      {"winner", SeatWord(t.Winner)},
                      {"counters", t.Counters},
                      {"countersNS", t.CountersNS},
                      {"countersEW", t.CountersEW}});
  }
  out["tricks"] = tricks;
  const TScoreBoxIn s = ScoreBoxOf(h.Score);
  out["score"] = {{"previousNS", s.PrevNS}, {"previousEW", s.PrevEW}, {"meldNS", s.MeldNS},
                  {"meldEW", s.MeldEW},     {"countersNS", s.CtrsNS}, {"countersEW", s.CtrsEW},
                  {"totalNS", s.TotNS},     {"totalEW", s.TotEW},     {"setMessage", s.SetMessage},
                  {"message", s.Message}};
  return out;
}

}  // namespace sim
