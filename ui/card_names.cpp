#include "ui/card_names.h"

#include <QCoreApplication>

#include "rules/cards.h"

namespace {

const char* RankWord(int rank) {
  switch (rank) {
    case kAce: return QT_TRANSLATE_NOOP("TCardNames", "Ace");
    case kTen: return QT_TRANSLATE_NOOP("TCardNames", "Ten");
    case kKing: return QT_TRANSLATE_NOOP("TCardNames", "King");
    case kQueen: return QT_TRANSLATE_NOOP("TCardNames", "Queen");
    case kJack: return QT_TRANSLATE_NOOP("TCardNames", "Jack");
    default: return nullptr;
  }
}

const char* SuitWord(int suit) {
  switch (suit) {
    case kClubs: return QT_TRANSLATE_NOOP("TCardNames", "Clubs");
    case kDiamonds: return QT_TRANSLATE_NOOP("TCardNames", "Diamonds");
    case kHearts: return QT_TRANSLATE_NOOP("TCardNames", "Hearts");
    case kSpades: return QT_TRANSLATE_NOOP("TCardNames", "Spades");
    default: return nullptr;
  }
}

}  // namespace

QString CardName(int suit, int rank) {
  const char* r = RankWord(rank);
  const char* s = SuitWord(suit);
  if (!r || !s) return {};
  //: A card's name: %1 its rank, %2 its suit ("Queen of Diamonds").
  return QCoreApplication::translate("TCardNames", "%1 of %2")
      .arg(QCoreApplication::translate("TCardNames", r), QCoreApplication::translate("TCardNames", s));
}

QString FaceDownCardName() { return QCoreApplication::translate("TCardNames", "face-down card"); }
