// velmoran-sim hint: the computer plays every seat of a numbered game up to
// South's turn in trick T of hand H (or, with --bid, South's first call of
// hand H) and prints the hint there: the card (or call) the computer would
// choose for South and the rule that chose it. It is the card the computer
// then plays for South.
//
//   Card: AS
//   Reason: Lead your Ace of a suit nobody has trumped.

#include <cstdio>
#include <iostream>
#include <string>

#include "engine/auto_play.h"
#include "engine/hint.h"
#include "engine/trick_play.h"
#include "tools/sim/hand_play.h"
#include "tools/sim/study_table.h"

namespace {

std::string HandText(long long hand) { return "hand " + std::to_string(hand); }

int RunHint(const sim::Args& args) {
  TConfigRec config;  // a new profile
  const sim::TStudyArgs study = sim::ReadStudyArgs(args, config, true);
  return sim::RunStudy("hint", [&] {
    sim::TSimView view;
    sim::TNoStore store;
    TGame game(config, view, store);
    game.ComputerSouth = true;
    game.StopBeforeScoring = true;
    TGameState& g = game.State;
    sim::PlayUpToHand(game, view, static_cast<int32_t>(study.Game), study.Hand);

    if (study.Bid) {
      if (g.Phase != TPhase::Bidding)
        throw sim::NotReached("South makes no call in " + HandText(study.Hand) +
                              ": the others passed it out");
      const THint hint = BidHint(game);
      std::cout << "Bid: " << (hint.Bid < 0 ? std::string("Pass") : std::to_string(ShownBid(game, hint.Bid)))
                << "\nReason: " << hint.Reason << "\n";
      return 0;
    }
    sim::BidHand(game, false);
    if (g.Phase != TPhase::MeldView)
      throw sim::NotReached(HandText(study.Hand) + " has no tricks: the bid was lost in the meld");
    StartPlay(game);
    while (!(g.Phase == TPhase::SouthToPlay && g.TrickNo == study.Trick)) {
      if (g.Phase == TPhase::TrickDone)
        NextTrick(game);
      else if (g.Phase == TPhase::SouthToPlay)
        PlayNext(game);
      else
        throw sim::NotReached(HandText(study.Hand) + " has no trick " + std::to_string(study.Trick));
    }
    const THint hint = CardHint(game);
    std::cout << "Card: " << CardCode(hint.Card) << "\nReason: " << hint.Reason << "\n";
    return 0;
  });
}

const sim::Registration kHint(
    "hint",
    "hint --game N --hand H (--trick T | --bid) [--set FIELD=VALUE]... [--profile DIR --player NAME]  "
    "the computer's card (or call) for South there, and the rule that chose it",
    RunHint);

}  // namespace
