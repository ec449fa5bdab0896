/*
 * Maps each phase to a string literal, which callers must not free.
 */
#include "rules/phase.h"

const char* PhaseName(TPhase phase) {
  switch (phase) {
    case TPhase::NoGame: return "NoGame";
    case TPhase::Dealing: return "Dealing";
    case TPhase::Dealt: return "Dealt";
    case TPhase::Bidding: return "Bidding";
    case TPhase::ChooseTrump: return "ChooseTrump";
    case TPhase::Exchange: return "Exchange";
    case TPhase::MeldView: return "MeldView";
    case TPhase::Playing: return "Playing";
    case TPhase::SouthToPlay: return "SouthToPlay";
    case TPhase::TrickDone: return "TrickDone";
    case TPhase::HandOver: return "HandOver";
  }
  // Reached only by a value outside the enumerators; without a default label, compilers can warn
  // of an unhandled phase.
  return "?";
}
