/*
 * Turns a card back's design number into translated words by using it as an index into a fixed
 * table.
 */
#include "ui/card_back_names.h"

#include <QCoreApplication>
#include <array>

namespace {

// The position is the design number, so the order matters. The macro only marks the words for the
// translation tools; CardBackName looks them up when called, under the same context.
constexpr std::array<const char*, 13> kBackNames = {
    QT_TRANSLATE_NOOP("TCardBackNames", "red checks"),
    QT_TRANSLATE_NOOP("TCardBackNames", "blue checks"),
    QT_TRANSLATE_NOOP("TCardBackNames", "red lattice"),
    QT_TRANSLATE_NOOP("TCardBackNames", "blue lattice"),
    QT_TRANSLATE_NOOP("TCardBackNames", "robot"),
    QT_TRANSLATE_NOOP("TCardBackNames", "red rose"),
    QT_TRANSLATE_NOOP("TCardBackNames", "holly on green"),
    QT_TRANSLATE_NOOP("TCardBackNames", "holly on blue"),
    QT_TRANSLATE_NOOP("TCardBackNames", "red fish"),
    QT_TRANSLATE_NOOP("TCardBackNames", "rainbow and shell"),
    QT_TRANSLATE_NOOP("TCardBackNames", "castle by moonlight"),
    QT_TRANSLATE_NOOP("TCardBackNames", "palm on the beach"),
    QT_TRANSLATE_NOOP("TCardBackNames", "a hand of cards"),
};

}  // namespace

QString CardBackName(int cardBack) {
  // Checked before the cast to an unsigned index, which would turn -1 into a huge number.
  const bool known = cardBack >= 0 && cardBack < static_cast<int>(kBackNames.size());
  return QCoreApplication::translate("TCardBackNames",
                                     kBackNames[static_cast<std::size_t>(known ? cardBack : 0)]);
}
