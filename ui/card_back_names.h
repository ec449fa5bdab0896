#pragma once
// The words a player hears for each card back: what its picture shows.

#include <QString>

// Designs 0..12; a design outside them is shown as design 0, and named so.
QString CardBackName(int cardBack);
