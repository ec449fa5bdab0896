/*
 * Finds the winning seat among the visible cards and builds the spoken text for each place of a
 * trick. The cards are packed in playing order for the rules' own winner function, whose answer is
 * an index into that packed list and has to be turned back into a seat.
 */
#include "ui/trick_names.h"

#include <QCoreApplication>

#include "rules/cards.h"

int WinningSeatShown(const std::array<TTrickCardShown, 4>& bySeat, int leader, int trump) {
  TArray<TCard, 1, 4> trick;
  std::array<int, 5> seatOf{};
  int count = 0;
  // A leader outside 1 to 4 counts as West, which keeps the index seat - 1 within the array.
  int seat = leader >= kWest && leader <= kSouth ? leader : kWest;
  for (int i = 0; i < 4; ++i, seat = NextSeat(seat)) {
    const TTrickCardShown& c = bySeat[static_cast<std::size_t>(seat - 1)];
    if (!c.Shown) continue;
    // Hidden cards leave no gap. With leader 3 and cards showing at 3, 4 and 1, positions 1, 2 and
    // 3 stand for those seats, so winner index 2 means seat 4.
    ++count;
    trick[count] = MakeCard(static_cast<TSuit>(c.Suit), static_cast<TRank>(c.Rank));
    seatOf[static_cast<std::size_t>(count)] = seat;
  }
  if (count == 0) return 0;
  return seatOf[static_cast<std::size_t>(TrickWinnerIndex(trick, count, trump))];
}

QString TrickCardName(const QString& seat, const QString& card, bool led, bool winning) {
  // Each case is a whole sentence, so a translation can order the words freely. Both values go
  // into one arg call, so a "%2" inside a seat's name is not replaced.
  if (led && winning)
    return QCoreApplication::translate("TTrickNames", "%1 led the %2, winning").arg(seat, card);
  if (led) return QCoreApplication::translate("TTrickNames", "%1 led the %2").arg(seat, card);
  if (winning) return QCoreApplication::translate("TTrickNames", "%1: %2, winning").arg(seat, card);
  return QCoreApplication::translate("TTrickNames", "%1: %2").arg(seat, card);
}

QString EmptyTrickPlaceName(const QString& seat) {
  return QCoreApplication::translate("TTrickNames", "%1: no card").arg(seat);
}
