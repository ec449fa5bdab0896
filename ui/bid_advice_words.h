#pragma once
// The Bid Advisor's words: how its chart writes a call, a contract level, a
// share of deals and an expected score, and the hint's sentence saying which
// call the advisor prefers and why. Amounts are shown as the table shows
// bids (times 10 with "Bid by 10's").

#include <QString>

#include "engine/call_estimate.h"

// "Pass" or "Bid 52".
QString AdvisedCallWords(const TCallValue& call, bool byTens);
// A contract level as the table writes it: "52" or "520".
QString AdvisedLevel(int32_t level, bool byTens);
// A share of deals as a whole percentage, without the sign: "71".
QString AdvisedPercent(double share);
// Points a hand with their sign and one decimal: "+8.4", "-3.0".
QString AdvisedPoints(double points);
// The suit's name as the cards' names say it ("Spades").
QString AdvisedSuitName(int suit);
// The suit's symbol in the chart.
QString AdvisedSuitSymbol(int suit);
// "N of M deals" while it works, "M deals" once done.
QString AdvisedProgress(const TCallEstimate& estimate);

// The hint's reason with the advisor on, after the call it prefers: what
// that call is worth against the next best, and how often the preferred
// trump makes the contract (for a pass, the best bid). Empty before the
// first deal is played out.
QString AdvisorPrefersWords(const TCallEstimate& estimate);
