#include "ui/card_names.h"

#include <QCoreApplication>

#include "rules/cards.h"

// The core already names the faces, whole and translated, for the texts it
// makes; the controls read the same names.
QString CardName(int suit, int rank) { return QString::fromStdString(ShownCardName(suit, rank)); }

QString FaceDownCardName() { return QCoreApplication::translate("TCardNames", "face-down card"); }
