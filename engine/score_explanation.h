#pragma once
// Why a hand scored as it did, a line a side, for the score box:
//
//   the bidders made their bid    "North - South made 52: meld 31 and 23 counters make 54"
//   short of their counters       "North - South took 17 counters, 20 needed: the meld of 31
//                                  does not count; set by 52"
//   short of the minimum meld     "North - South: the meld of 12 is short of the minimum of 20;
//                                  set by 52"
//   short of the bid              "North - South set: meld 31 and 15 counters make 46, short of 52"
//   the bid lost before play      "North - South lost the bid of 52 in the meld"
//   the defenders                 "East - West took 25 counters: with the meld of 12 they score 37",
//                                  or what of it does not count and why
//   a side that took every counter "... took every counter: lifted to the winning score"
//   the last trick                "Last trick: 2 points to North - South"
//
// It reads the hand's record and states the scoring rules, the same
// conditions the scoring applies; it changes nothing.

#include <string>
#include <vector>

#include "engine/hand_record.h"

std::vector<std::string> ScoreExplanation(const THandRecord& hand);
