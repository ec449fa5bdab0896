#pragma once
// The rules of the computer's bidding, by name, and what each says in plain
// words, with the estimate the seat bid from: its meld, the counters it
// expects to take in play and what its partner's first call told it. For a
// player who asks why the computer would bid or pass.

#include <cstdint>
#include <string>

enum class TBidRule {
  None,
  AlreadyPassed,
  AnswerSouthsJump,
  SouthClaimsTheBid,
  NoMarriageForAnyBid,
  DoubleRunOpening,
  DoubleRunRaise,
  DoubleRunLatePass,
  OpenAcesAround,
  OpenMeldSignal,
  OpenWithMarriage,
  OpenWithMeld,  // with the exchange, some meld is enough
  OpenNothing,
  SignalMeld,
  TrumpSuitRaise,
  SouthDealsRaise,
  SouthInvitesRaise,
  PartnerJumpedMarriage,
  MeldWorthRaise,
  FirstRoundNothing,
  FirstRoundTooWeak,
  SupportPartnersJump,
  DeclinePartnersJump,
  PartnerPassedFirstRound,
  PartnerPassedLater,
  NorthLeavesSouth,
  OpponentsStopRaising,
  NorthLetsSouthPlay,
  RaiseOnEstimate,
};

// Which rule decided, the raise code it gave (-1 a pass) and the numbers the
// seat decided from, in held units.
struct TBidTrace {
  TBidRule Rule = TBidRule::None;
  int32_t Code = -1;
  int32_t Play = 0;     // counters expected in play
  int32_t Meld = 0;     // the meld estimate
  int32_t Signal = 0;   // the partner's signal, -1 when none yet
  int32_t Current = 0;  // the bid to beat
  bool MayWin = true;   // holds what it takes to name trump
};

// The rule in plain words; amounts shown ten times larger with "Bid by 10's".
std::string BidRuleText(const TBidTrace& trace, bool byTens);
// "meld 23, play 18, partner's signal 6".
std::string BidEstimateText(const TBidTrace& trace, bool byTens);
inline constexpr TBidRule kLastBidRule = TBidRule::RaiseOnEstimate;
