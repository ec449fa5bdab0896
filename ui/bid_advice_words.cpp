#include "ui/bid_advice_words.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>
#include <optional>

namespace {

// The share of deals in which the suit makes the bid, when the chart has
// that level.
std::optional<double> MakeChanceAt(const TCallEstimate& e, int suit, int32_t bid) {
  if (suit < kClubs || suit > kSpades || bid < 0) return std::nullopt;
  const TTrumpOutlook& o = e.Trumps[suit];
  if (!o.Allowed) return std::nullopt;
  for (std::size_t l = 0; l < o.Levels.size() && l < o.MakeChance.size(); ++l)
    if (o.Levels[l] == bid) return o.MakeChance[l];
  return std::nullopt;
}

// The call worth most after the chosen one; nullptr when there is no other.
const TCallValue* NextBest(const TCallEstimate& e, bool bidsOnly) {
  const TCallValue* best = nullptr;
  for (std::size_t c = 0; c < e.Calls.size(); ++c) {
    if (static_cast<int>(c) == e.Chosen || (bidsOnly && e.Calls[c].Bid < 0)) continue;
    if (!best || e.Calls[c].Expected > best->Expected) best = &e.Calls[c];
  }
  return best;
}

// "With Spades as trump, 52 is made in 71% of them."
QString MadeWords(const TCallEstimate& e, const TCallValue& call) {
  const std::optional<double> chance = MakeChanceAt(e, call.Trump, call.Bid);
  if (!chance) return {};
  //: %1 a suit, %2 a contract level, %3 a percentage of the deals played out.
  return QLatin1Char(' ') +
         QCoreApplication::translate("TBidAdvisor", "With %1 as trump, %2 is made in %3% of them.")
             .arg(AdvisedSuitName(call.Trump), AdvisedLevel(call.Bid, e.ByTens), AdvisedPercent(*chance));
}

}  // namespace

QString AdvisedCallWords(const TCallValue& call, bool byTens) {
  // In the hint's own words for a call.
  if (call.Bid < 0) return QCoreApplication::translate("Hint", "Pass");
  return QCoreApplication::translate("Hint", "Bid %1").arg(AdvisedLevel(call.Bid, byTens));
}

QString AdvisedLevel(int32_t level, bool byTens) {
  return QString::number(byTens ? int64_t{level} * 10 : int64_t{level});
}

QString AdvisedPercent(double share) { return QString::number(static_cast<int>(std::lround(share * 100))); }

QString AdvisedPoints(double points) {
  // "-0.0" would read as a loss that is none.
  const double shown = std::round(points * 10) / 10;
  const QString number = QLocale().toString(shown == 0 ? 0.0 : shown, 'f', 1);
  return shown > 0 ? QLatin1Char('+') + number : number;
}

QString AdvisedSuitName(int suit) { return QString::fromStdString(ShownSuitName(suit)); }

QString AdvisedSuitSymbol(int suit) {
  static const char16_t symbols[] = {u'\u2663', u'\u2666', u'\u2665', u'\u2660'};
  return suit >= kClubs && suit <= kSpades ? QString(QChar(symbols[suit])) : QString();
}

QString AdvisedProgress(const TCallEstimate& e) {
  //: %1 deals played out so far, %2 the deals the advisor plays out in all.
  if (!e.Finished)
    return QCoreApplication::translate("TBidAdvisor", "%1 of %2 deals").arg(e.Deals).arg(e.DealsWanted);
  return QCoreApplication::translate("TBidAdvisor", "%1 deals").arg(e.Deals);
}

QString AdvisorPrefersWords(const TCallEstimate& e) {
  const TCallValue* chosen = e.ChosenCall();
  if (!chosen) return {};
  const QString deals = AdvisedProgress(e);
  QString words;
  if (const TCallValue* next = NextBest(e, false)) {
    //: After the call the advisor prefers: %1 the deals played out ("64 of
    //: 120 deals"), %2 points a hand, %3 points more than the call %4.
    words = QCoreApplication::translate(
                "TBidAdvisor",
                "The advisor prefers it: over %1 it is worth %2 points a hand to your side, "
                "%3 more than %4.")
                .arg(deals, AdvisedPoints(chosen->Expected),
                     QLocale().toString(std::round((chosen->Expected - next->Expected) * 10) / 10, 'f', 1),
                     AdvisedCallWords(*next, e.ByTens));
  } else {
    //: After the only call there is: %1 the deals played out ("120 deals"), %2
    //: points a hand.
    words = QCoreApplication::translate(
                "TBidAdvisor", "It is your only call: over %1 it is worth %2 points a hand to your side.")
                .arg(deals, AdvisedPoints(chosen->Expected));
  }
  if (chosen->Bid >= 0) return words + MadeWords(e, *chosen);
  // Why not bid: how the best bid would fare.
  if (const TCallValue* bid = NextBest(e, true)) {
    const std::optional<double> chance = MakeChanceAt(e, bid->Trump, bid->Bid);
    if (chance) {
      //: %1 a call, %2 a suit, %3 a percentage of the deals played out.
      words +=
          QLatin1Char(' ') +
          QCoreApplication::translate("TBidAdvisor", "%1 with %2 as trump is made in %3% of them.")
              .arg(AdvisedCallWords(*bid, e.ByTens), AdvisedSuitName(bid->Trump), AdvisedPercent(*chance));
    }
  }
  return words;
}
