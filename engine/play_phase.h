#pragma once
// The play of a hand after the meld: the tricks, automatic play and undo,
// and the scoring of the hand.

#include "engine/auto_play.h"
#include "engine/scoring.h"
#include "engine/trick_play.h"
#include "engine/undo.h"
