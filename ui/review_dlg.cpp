/*
 * Lets the player step through a recorded hand while an analysis of perfect play works beside the
 * window. Fill copies the hand, writes the texts that stay the same, starts the analysis and shows
 * a step: step 0 is the deal, step n is trick n. ShowStep then renews what depends on the step. A
 * timer calls PollAnalysis, which copies the analysis's results into known_, from which the answer
 * and the card costs are worded. StopAnalysis keeps the last results, so that the same hand opened
 * again goes on from them.
 */
#include "ui/review_dlg.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/meld_phase.h"
#include "engine/recorded_play.h"
#include "engine/scoring.h"
#include "ui/card_deck.h"
#include "ui/card_painting.h"
#include "ui/dialog_parts.h"

namespace {

// Width over height of a card: a card 60 high is 60 * 71 / 95 = 44.8 wide.
constexpr double kCardShape = 71.0 / 95.0;
// The seats in the order of their numbers. FillAuction relies on this when it takes SeatIndex as
// the column under these headings, and so do the rectangles listed in Arrange.
const int kSeatOrder[] = {kWest, kNorth, kEast, kSouth};

// Turns seats 1 to 4 into array indices 0 to 3. Another number gives 0, which keeps the index in
// range but stands for the first seat.
int SeatIndex(int seat) { return seat >= 1 && seat <= 4 ? seat - 1 : 0; }

// Filters out places in a hand that hold no card, before they reach the strips.
bool IsCard(const TCard& c) { return c.Suit >= kClubs && c.Suit <= kSpades && c.Rank >= 1; }

// In a game scored by tens, counters and bids are held in tens: 25 is shown as 250.
QString Shown(int32_t held, bool byTens) { return QString::number(byTens ? held * 10 : held); }

// How often the window looks at the analysis while it works.
constexpr int kPollMs = 150;

// The same hand: the same game, hand and cards in the same order.
QString HandKey(const THandRecord& hand) {
  // Game 3, hand 2 and dealer 1 give "3/2/1:", followed by the codes of the cards as played. The
  // cards keep apart hands of different games that share the same numbers.
  QString key = QStringLiteral("%1/%2/%3:").arg(hand.GameNumber).arg(hand.Hand).arg(hand.Dealer);
  for (const TRecordedTrick& t : hand.Tricks)
    for (const TRecordedCard& c : t.Cards) key += QString::fromStdString(CardCode(c.Card));
  return key;
}

}  // namespace

// A row of up to twenty cards, overlapping as on the table, each one shown,
// greyed or marked.
class THandStrip : public QWidget {
 public:
  // ShowStep sets at most one of the two flags: dimmed for a card of an earlier trick, marked for
  // one of the trick on show.
  struct TEntry {
    TCard card;
    bool dimmed = false;
    bool marked = false;
  };
  explicit THandStrip(QWidget* parent) : QWidget(parent) {
    setMinimumSize(440, 64);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }
  void SetCards(std::vector<TEntry> cards) {
    cards_ = std::move(cards);
    update();
  }
  QSize sizeHint() const override { return {470, 70}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const qreal h = height() - 4;
    const qreal w = h * kCardShape;
    const int n = static_cast<int>(cards_.size());
    // Cards normally stand 0.46 of a width apart and move closer when the row would run over. At
    // the minimum size of 440 by 64, twenty cards get (440 - 4 - 44.8) / 19 = 20.59 instead of
    // 20.63, so they just fit. A single card needs no step, which also avoids dividing by zero.
    const qreal step = n > 1 ? std::min(w * 0.46, (width() - 4 - w) / (n - 1)) : 0;
    for (int i = 0; i < n; ++i) {
      const TEntry& e = cards_[static_cast<std::size_t>(i)];
      PaintCard(p, QRectF(2 + i * step, 2, w, h), e.card, e.dimmed, e.marked);
    }
  }

 private:
  std::vector<TEntry> cards_;
};

// The four cards of a trick at their seats, numbered in the order played,
// with the leader and the winner named.
class TTrickCross : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TTrickCross)

 public:
  explicit TTrickCross(QWidget* parent) : QWidget(parent) {
    setMinimumSize(340, 300);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }
  // A null trick stands for the deal. The trick is copied, so the pointer need not outlive the
  // call, and a blank one takes its place for the deal so that Arrange still has something to
  // read.
  void SetTrick(const TRecordedTrick* trick, const std::array<QString, 4>& names) {
    trick_ = trick ? *trick : TRecordedTrick{};
    shown_ = trick != nullptr;
    names_ = names;
    update();
  }
  QSize sizeHint() const override { return {380, 290}; }

  // Where each seat's card and its name with its role stand, West to South.
  struct TArrangement {
    std::array<QRectF, 4> Cards;
    std::array<QRectF, 4> Labels;
    std::array<QString, 4> Roles;
  };
  // Works out the places afresh from the current size, font, names and trick. Painting and the
  // dialog's TrickCardRect and TrickLabelRect all use it, so they agree on where things stand. The
  // arrays are indexed by SeatIndex.
  TArrangement Arrange() const {
    TArrangement a;
    const QFontMetricsF fm(font());
    const qreal line = fm.height();
    const QPointF c(width() / 2.0, height() / 2.0);
    // Each seat's name, and below it whether it leads or wins.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetricsF boldMetrics(bold);
    // All names are measured in bold, though just the winner's is drawn so, and the width for both
    // roles is reserved from the start. The cards therefore keep their size and place from trick
    // to trick.
    qreal widest = boldMetrics.horizontalAdvance(tr("leads, wins")) + 8;
    for (int seat : kSeatOrder) {
      const auto i = static_cast<std::size_t>(SeatIndex(seat));
      const bool leads = seat == trick_.Leader, wins = seat == trick_.Winner;
      a.Roles[i] = leads && wins ? tr("leads, wins") : leads ? tr("leads") : wins ? tr("wins") : QString();
      widest = std::max(widest, boldMetrics.horizontalAdvance(names_[i]) + 8);
    }
    // North above South in the middle, West and East beside them, the names
    // below the cards (above North's); the side cards stand far enough out
    // that their names clear South's card. Cards as large as the room allows,
    // the two lines under South's card always inside, so they never run into
    // the trick's summary below.
    const qreal labels = 2 * line;
    const qreal gap = 2;
    // South's card starts 1.3 card heights below North's top, so the two span 2.3 heights, with
    // two lines of text and a gap at either end. With a height of 290 and lines of 15 that leaves
    // (290 - 64 - 9) / 2.3 = 94 for a card.
    const qreal chByHeight = (height() - 2 * (labels + gap) - 0.6 * line) / 2.3;
    // Three limits for the row West, middle, East. The first holds when the names are wider than
    // the cards, the second when the cards are wider, each counting 6 pixels of clearance on both
    // sides. The third leaves room for side cards set 1.25 widths out, which span 3.5 widths in
    // all.
    const qreal cwByWidth =
        std::min({width() - 2 * widest - 12, (width() - widest - 12) / 2.0, width() / 3.6});
    // The lower bound keeps the size positive when the window is too small for the text alone.
    const qreal ch = std::max<qreal>(4, std::min(chByHeight, cwByWidth / kCardShape));
    const qreal cw = ch * kCardShape;
    // Distance from the middle to the centre of a side card. With cards 60 wide and names 90 wide
    // it is 60 + max(15, 45 - 30 + 6) = 81, so a side name ends 81 - 45 = 36 from the middle, 6
    // clear of South's card edge at 30.
    const qreal side = std::max(cw + std::max(cw * 0.25, widest / 2 - cw / 2 + 6), cw * 1.25);
    // Centres the whole cross, names included, but never lifts North's card so far that its two
    // lines would leave the top.
    const qreal top = std::max(labels + gap, (height() - (2.3 * ch + 2 * (labels + gap))) / 2 + labels + gap);
    const qreal middle = top + ch * 1.15;
    a.Cards = {
        QRectF{c.x() - side - cw / 2, middle - ch / 2, cw, ch},  // West
        QRectF{c.x() - cw / 2, top, cw, ch},                     // North
        QRectF{c.x() + side - cw / 2, middle - ch / 2, cw, ch},  // East
        QRectF{c.x() - cw / 2, top + ch * 1.3, cw, ch},          // South
    };
    for (int seat : kSeatOrder) {
      const auto i = static_cast<std::size_t>(SeatIndex(seat));
      const QRectF r = a.Cards[i];
      QRectF label = seat == kNorth ? QRectF(c.x() - widest / 2, r.top() - labels - gap, widest, labels)
                                    : QRectF(r.center().x() - widest / 2, r.bottom() + gap, widest, labels);
      // Pushes a label back inside the widget. The inner max keeps the upper bound at 0 or more
      // when a label is wider than the widget, since std::clamp needs its bounds in order.
      label.moveLeft(std::clamp(label.left(), 0.0, std::max(0.0, width() - label.width())));
      a.Labels[i] = label;
    }
    return a;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF fm(font());
    const qreal line = fm.height();
    if (!shown_) {
      p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                 tr("The deal.\nStep forward to the first trick."));
      return;
    }
    const TArrangement a = Arrange();
    const QRectF* rects = a.Cards.data();
    QFont bold = font();
    bold.setBold(true);
    // The cards are held in the order played, so i gives the number in the disc, while the card's
    // seat picks its rectangle.
    for (std::size_t i = 0; i < trick_.Cards.size(); ++i) {
      const TRecordedCard& rc = trick_.Cards[i];
      const QRectF r = rects[SeatIndex(rc.Seat)];
      PaintCard(p, r, rc.Card, false, rc.Seat == trick_.Winner);
      // The order of play in a disc at the card's free corner (the indices
      // are top left and bottom right).
      const qreal d = line * 1.15;
      // The disc lies 65 percent over the card and sticks out by 35 percent of its size at the top
      // and the right.
      const QRectF disc(r.right() - d * 0.65, r.top() - d * 0.35, d, d);
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(QColor(255, 253, 240));
      p.drawEllipse(disc);
      p.drawText(disc, Qt::AlignCenter, QString::number(static_cast<int>(i) + 1));
    }
    for (int seat : kSeatOrder) {
      const auto i = static_cast<std::size_t>(SeatIndex(seat));
      const QRectF label = a.Labels[i];
      // The name next to the card, the role on the far side of it.
      const qreal nameTop = seat == kNorth ? label.top() + line : label.top();
      const qreal roleTop = seat == kNorth ? label.top() : label.top() + line;
      p.setFont(seat == trick_.Winner ? bold : font());
      // Set anew for each seat, because the role of the seat before may have left its own colour
      // in the pen.
      p.setPen(palette().color(QPalette::WindowText));
      p.drawText(QRectF(label.left(), nameTop, label.width(), line), Qt::AlignCenter, names_[i]);
      if (a.Roles[i].isEmpty()) continue;
      p.setFont(bold);
      p.setPen(TMhCardDeck::kMarkRim.darker(115));
      p.drawText(QRectF(label.left(), roleTop, label.width(), line), Qt::AlignCenter, a.Roles[i]);
    }
  }

 private:
  TRecordedTrick trick_;
  bool shown_ = false;
  std::array<QString, 4> names_;
};

namespace {

// Children of the box inherit its bold font. That is why the labels and buttons put inside are
// given a plain one again.
QGroupBox* Box(const QString& title, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  QFont f = box->font();
  f.setBold(true);
  box->setFont(f);
  return box;
}

// A rich-text label inside a group box, in the dialog's plain font.
QLabel* BoxText(QGroupBox* box, const char* name) {
  auto* layout = new QVBoxLayout(box);
  auto* label = new QLabel(box);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::RichText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  QFont f = label->font();
  f.setBold(false);
  label->setFont(f);
  layout->addWidget(label);
  return label;
}

// Unlike BoxText this adds no layout: the caller places the label. Rich text lets the analysis
// texts contain line breaks as markup.
QLabel* PlainLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  QFont f = label->font();
  f.setBold(false);
  label->setFont(f);
  return label;
}

// Without this a step button with the focus would become the default one, and Enter would press it
// instead of Close.
QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TReviewDlg::TReviewDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TReviewDlg"));
  setWindowTitle(tr("Review of the Hand"));
  setFont(DialogFont());
  auto* top = new QVBoxLayout(this);
  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("LTitle"));
  QFont big = title_->font();
  big.setBold(true);
  big.setPixelSize(16);
  title_->setFont(big);
  top->addWidget(title_);

  auto* upper = new QHBoxLayout;
  auto* hands = Box(tr("Hands"), this);
  auto* handsLayout = new QGridLayout(hands);
  handsCaption_ = new QLabel(hands);
  // Taken from a label inside a bold box and then made plain, this font is shared by the strips'
  // names and the parts of the Tricks box.
  QFont plain = handsCaption_->font();
  plain.setBold(false);
  handsCaption_->setFont(plain);
  handsLayout->addWidget(handsCaption_, 0, 0, 1, 2);
  for (int i = 0; i < 4; ++i) {
    stripNames_[static_cast<std::size_t>(i)] = new QLabel(hands);
    stripNames_[static_cast<std::size_t>(i)]->setFont(plain);
    strips_[static_cast<std::size_t>(i)] = new THandStrip(hands);
    handsLayout->addWidget(stripNames_[static_cast<std::size_t>(i)], i + 1, 0);
    handsLayout->addWidget(strips_[static_cast<std::size_t>(i)], i + 1, 1);
  }
  handsLayout->setColumnStretch(1, 1);
  upper->addWidget(hands, 3);

  auto* tricks = Box(tr("Tricks"), this);
  auto* tricksLayout = new QVBoxLayout(tricks);
  cross_ = new TTrickCross(tricks);
  // The cross paints its names and roles with its own font, so it too must lose the bold inherited
  // from the box.
  cross_->setFont(plain);
  tricksLayout->addWidget(cross_, 1);
  trick_ = new QLabel(tricks);
  trick_->setObjectName(QStringLiteral("LTrick"));
  trick_->setFont(plain);
  trick_->setAlignment(Qt::AlignHCenter);
  counters_ = new QLabel(tricks);
  counters_->setObjectName(QStringLiteral("LCounters"));
  counters_->setFont(plain);
  counters_->setAlignment(Qt::AlignHCenter);
  cardCost_ = PlainLabel(tricks, "LCardCost");
  cardCost_->setAlignment(Qt::AlignHCenter);
  tricksLayout->addWidget(trick_);
  tricksLayout->addWidget(counters_);
  tricksLayout->addWidget(cardCost_);
  auto* steps = new QHBoxLayout;
  FirstBtn = Button(tr("|< &First"), "FirstBtn", tricks);
  BackBtn = Button(tr("< &Back"), "BackBtn", tricks);
  ForwardBtn = Button(tr("&Forward >"), "ForwardBtn", tricks);
  LastBtn = Button(tr("&Last >|"), "LastBtn", tricks);
  for (QPushButton* b : {FirstBtn, BackBtn, ForwardBtn, LastBtn}) {
    b->setFont(plain);
    steps->addWidget(b);
  }
  tricksLayout->addLayout(steps);
  connect(FirstBtn, &QPushButton::clicked, this, [this] { First(); });
  connect(BackBtn, &QPushButton::clicked, this, [this] { Back(); });
  connect(ForwardBtn, &QPushButton::clicked, this, [this] { Forward(); });
  connect(LastBtn, &QPushButton::clicked, this, [this] { Last(); });
  upper->addWidget(tricks, 2);
  top->addLayout(upper, 1);

  auto* lower = new QHBoxLayout;
  auto* auctionBox = Box(tr("Auction"), this);
  auction_ = BoxText(auctionBox, "LAuction");
  auto* exchangeBox = Box(tr("Exchange"), this);
  exchange_ = BoxText(exchangeBox, "LExchange");
  auto* meldBox = Box(tr("Meld"), this);
  meld_ = BoxText(meldBox, "LMeld");
  auto* scoreBox = Box(tr("Score"), this);
  score_ = BoxText(scoreBox, "LScore");
  auctionBox->setMinimumWidth(220);
  exchangeBox->setMinimumWidth(150);
  meldBox->setMinimumWidth(260);
  scoreBox->setMinimumWidth(270);
  lower->addWidget(auctionBox, 3);
  lower->addWidget(exchangeBox, 2);
  lower->addWidget(meldBox, 4);
  lower->addWidget(scoreBox, 3);
  top->addLayout(lower);

  analysisBox_ = Box(tr("Could We Have Made It?"), this);
  auto* analysisLayout = new QVBoxLayout(analysisBox_);
  answer_ = PlainLabel(analysisBox_, "LAnswer");
  costly_ = PlainLabel(analysisBox_, "LCostly");
  analysisLayout->addWidget(answer_);
  analysisLayout->addWidget(costly_);
  top->addWidget(analysisBox_);
  // The timer is only set up here; StartAnalysis starts it when there is work to follow, and
  // StopAnalysis ends it.
  poll_ = new QTimer(this);
  poll_->setInterval(kPollMs);
  connect(poll_, &QTimer::timeout, this, [this] { PollAnalysis(); });

  auto* closeRow = new QHBoxLayout;
  Progress = new QProgressBar(this);
  Progress->setObjectName(QStringLiteral("PAnalysis"));
  Progress->setMinimumWidth(480);
  Progress->hide();
  closeRow->addWidget(Progress);
  closeRow->addStretch(1);
  CloseBtn = Button(tr("Close"), "CloseBtn", this);
  CloseBtn->setDefault(true);
  connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
  closeRow->addWidget(CloseBtn);
  for (QPushButton* b : {FirstBtn, BackBtn, ForwardBtn, LastBtn, CloseBtn}) b->installEventFilter(this);
  top->addLayout(closeRow);
}

TReviewDlg::~TReviewDlg() = default;

// The place in the dialog's coordinates, for the cross's size at the moment of the call. Corner
// and size are rounded separately, so an edge may be a pixel off.
QRect TReviewDlg::TrickLabelRect(int seat) const {
  const QRectF r = cross_->Arrange().Labels[static_cast<std::size_t>(SeatIndex(seat))];
  return QRect(cross_->mapTo(this, r.topLeft().toPoint()), r.size().toSize());
}

QRect TReviewDlg::TrickCardRect(int seat) const {
  const QRectF r = cross_->Arrange().Cards[static_cast<std::size_t>(SeatIndex(seat))];
  return QRect(cross_->mapTo(this, r.topLeft().toPoint()), r.size().toSize());
}

QRect TReviewDlg::TrickAreaRect() const { return QRect(cross_->mapTo(this, QPoint()), cross_->size()); }

QRect TReviewDlg::TrickSummaryRect() const { return QRect(trick_->mapTo(this, QPoint()), trick_->size()); }

QString TReviewDlg::SeatName(int seat) const { return names_[static_cast<std::size_t>(SeatIndex(seat))]; }

// 0 for a hand without play, which leaves the deal as the one step to show.
int TReviewDlg::LastStep() const { return static_cast<int>(hand_.Tricks.size()); }

// The order matters: the hand and names are stored first because all the parts below read them,
// and the analysis starts before ShowStep because the text on the card's cost needs play_ and
// known_.
void TReviewDlg::Fill(const THandRecord& hand, const std::array<QString, 4>& seatNames, int step) {
  hand_ = hand;
  names_ = seatNames;
  const bool named = hand.Trump >= kClubs && hand.Trump <= kSpades;
  const QString trump =
      named ? QString::fromStdString(SuitName(hand.Trump)) + tr(" trump") : tr("no trump named");
  // The names, the bid and the trump go in through one call of arg, so a percent sign within a
  // name is not taken for a place to fill.
  title_->setText(
      tr("Game %1, hand %2: %3 dealt; %4 took the bid at %5, %6")
          .arg(hand.GameNumber)
          .arg(hand.Hand)
          .arg(SeatName(hand.Dealer), SeatName(hand.Bidder), Shown(hand.Contract, hand.ByTens), trump));
  for (int i = 0; i < 4; ++i) stripNames_[static_cast<std::size_t>(i)]->setText(SeatName(kSeatOrder[i]));
  FillAuction();
  FillMeld();
  FillScore();
  StartAnalysis();
  ShowStep(step);
}

void TReviewDlg::FillAuction() {
  // Rounds of calls in the seats' columns, from the seat after the dealer.
  QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\"><tr>");
  for (int seat : kSeatOrder)
    html += QStringLiteral("<th align=\"right\">&nbsp;%1</th>").arg(SeatName(seat).toHtmlEscaped());
  html += QStringLiteral("</tr><tr>");
  // Empty cells lead up to the first caller's column: a first call by East, index 2, has two
  // before it.
  int column = SeatIndex(NextSeat(hand_.Dealer));
  for (int i = 0; i < column; ++i) html += QStringLiteral("<td></td>");
  for (std::size_t i = 0; i < hand_.Calls.size(); ++i) {
    const TBidCall& call = hand_.Calls[i];
    // A negative bid is a pass. The call set in bold is the one that matches both the bidder and
    // the contract, so the bidder's earlier, lower bids stay plain.
    const bool winning = call.Bid >= 0 && call.Seat == hand_.Bidder && call.Bid == hand_.Contract;
    const QString text = call.Bid < 0 ? tr("Pass") : Shown(call.Bid, hand_.ByTens);
    html += QStringLiteral("<td align=\"right\">&nbsp;%1</td>").arg(winning ? "<b>" + text + "</b>" : text);
    // A new row is opened only while calls remain. Six calls that start in column 2 fill two
    // cells, then four, and no empty third row follows.
    if (++column == 4 && i + 1 < hand_.Calls.size()) {
      column = 0;
      html += QStringLiteral("</tr><tr>");
    }
  }
  if (hand_.Calls.empty()) html += tr("<td colspan=\"4\">No calls: the bid went to the dealer.</td>");
  auction_->setText(html + QStringLiteral("</tr></table>"));

  // The auction is already written by now, so this early return skips nothing but the exchange.
  if (!hand_.Exchanged) {
    exchange_->setText(tr("No cards passed."));
    return;
  }
  auto list = [](const TArray<TCard, 1, 4>& cards) {
    QStringList out;
    for (const TCard& c : cards) out << CardText(c);
    return out.join(QStringLiteral(" "));
  };
  exchange_->setText(tr("%1 to %2:<br>%3<br><br>%2 to %1:<br>%4")
                         .arg(SeatName(Partner(hand_.Bidder)), SeatName(hand_.Bidder), list(hand_.ToBidder),
                              list(hand_.ToPartner)));
}

void TReviewDlg::FillMeld() {
  QString html;
  for (int seat : kSeatOrder) {
    const TSeatMeld& m = hand_.Meld[seat];
    QStringList cards;
    for (const TCard& c : m.Cards) cards << CardText(c);
    // A side below the minimum meld counts none of it (and keeps only its
    // Aces marked).
    const bool counted = (seat == kNorth || seat == kSouth ? hand_.MeldNS : hand_.MeldEW).Reached;
    // The points are shown even when the side's meld does not count, with a note saying so. A seat
    // with 0 points gets no note, as it has nothing to lose.
    html += QStringLiteral("<b>%1</b> %2%3%4<br>")
                .arg(SeatName(seat))
                .arg(m.Points)
                .arg(counted || m.Points == 0 ? QString() : tr(", not counted"))
                .arg(cards.isEmpty() ? QString() : QStringLiteral(": ") + cards.join(QStringLiteral(" ")));
  }
  html += tr("Sides: North - South %1, East - West %2")
              .arg(QString::fromStdString(MeldSummary(hand_.MeldNS)),
                   QString::fromStdString(MeldSummary(hand_.MeldEW)));
  if (hand_.BidLost) html += tr("<br><b>The bid was lost before play.</b>");
  meld_->setText(html);
}

void TReviewDlg::FillScore() {
  const TScoreBoxIn s = ScoreBoxOf(hand_.Score);
  // The score label shows rich text, so each figure and message is escaped before it joins the
  // table.
  auto q = [](const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); };
  QString html =
      tr("<table cellspacing=\"0\" cellpadding=\"1\"><tr><td></td><th align=\"right\">Your Team</th>"
         "<th align=\"right\">&nbsp;Opponents</th></tr>"
         "<tr><td>Previous Score</td><td align=\"right\">%1</td><td align=\"right\">%2</td></tr>"
         "<tr><td>Meld in Hand</td><td align=\"right\">%3</td><td align=\"right\">%4</td></tr>"
         "<tr><td>Counters Pulled</td><td align=\"right\">%5</td><td align=\"right\">%6</td></tr>"
         "<tr><td><b>New Totals</b></td><td align=\"right\"><b>%7</b></td><td align=\"right\"><b>%8</b>"
         "</td></tr></table>")
          .arg(q(s.PrevNS), q(s.PrevEW), q(s.MeldNS), q(s.MeldEW), q(s.CtrsNS), q(s.CtrsEW), q(s.TotNS),
               q(s.TotEW));
  if (!s.SetMessage.empty()) html += q(s.SetMessage) + QStringLiteral("<br>");
  html += q(s.Message);
  score_->setText(html);
}

// Brings the window to one step and renews all that depends on it. The step is clamped, so a
// number below 0 shows the deal and one past the end shows the last trick.
void TReviewDlg::ShowStep(int step) {
  step_ = std::clamp(step, 0, LastStep());
  const bool deal = step_ == 0;
  // Cards gone before this trick are greyed; the trick's own are marked.
  std::vector<TRecordedCard> gone, current;
  // Index t holds trick t + 1: step 3 puts tricks 1 and 2 into gone and trick 3 into current.
  for (int t = 0; t < step_; ++t)
    for (const TRecordedCard& c : hand_.Tricks[static_cast<std::size_t>(t)].Cards)
      (t + 1 == step_ ? current : gone).push_back(c);
  for (int i = 0; i < 4; ++i) {
    const int seat = kSeatOrder[i];
    std::vector<TRecordedCard> seatGone, seatNow;
    for (const TRecordedCard& c : gone)
      if (c.Seat == seat) seatGone.push_back(c);
    for (const TRecordedCard& c : current)
      if (c.Seat == seat) seatNow.push_back(c);
    std::vector<THandStrip::TEntry> entries;
    // The deal shows the hands as dealt, the tricks show them as play began. The played cards are
    // looked up in the latter, since an exchange may have changed the hands in between.
    for (const TCard& c : deal ? hand_.Dealt[seat] : hand_.AtPlay[seat]) {
      if (!IsCard(c)) continue;
      THandStrip::TEntry e{c};
      // A match is removed from the list, so one played card accounts for one card in the hand. Of
      // two equal cards, one played earlier and one now, the first found is greyed and the second
      // marked.
      auto take = [&](std::vector<TRecordedCard>& from) {
        for (auto it = from.begin(); it != from.end(); ++it)
          if (CardEquals(it->Card, c)) {
            from.erase(it);
            return true;
          }
        return false;
      };
      if (take(seatGone))
        e.dimmed = true;
      else if (take(seatNow))
        e.marked = true;
      entries.push_back(e);
    }
    strips_[static_cast<std::size_t>(i)]->SetCards(std::move(entries));
  }
  handsCaption_->setText(deal ? tr("As dealt.")
                              : tr("As play began: cards of earlier tricks greyed, this trick's marked."));
  cross_->SetTrick(deal ? nullptr : &hand_.Tricks[static_cast<std::size_t>(step_ - 1)], names_);
  trick_->setText(TrickText());
  counters_->setText(CountersText());
  cardCost_->setText(CardCostText());
  // At the deal the two backward buttons are off, at the last trick the two forward ones, and
  // without tricks all four.
  FirstBtn->setEnabled(step_ > 0);
  BackBtn->setEnabled(step_ > 0);
  ForwardBtn->setEnabled(step_ < LastStep());
  LastBtn->setEnabled(step_ < LastStep());
  // The text on the card's cost can wrap into more lines at one step than at another.
  KeepTextsWhole();
}

void TReviewDlg::KeepTextsWhole() {
  // The wrapped lines (the card's cost, the analysis) are not in the
  // layout's minimum: grown past it, they would squeeze the trick's area
  // into the summary under it. The dialog grows to hold them instead.
  if (!layout() || !isVisible()) return;
  // Brings the layout up to date with texts just set, so that the height asked for next fits them.
  // The dialog grows here but does not shrink, so it does not jump as the player steps.
  layout()->activate();
  const int needed = layout()->totalHeightForWidth(width());
  if (needed > height()) resize(width(), needed);
}

void TReviewDlg::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // After the layout has taken the new width.
  QTimer::singleShot(0, this, [this] { KeepTextsWhole(); });
}

// The step counts tricks from 1 and the array from 0, so step 1 reads Tricks[0]. The case without
// tricks comes first, because its step is 0 as well.
QString TReviewDlg::TrickText() const {
  if (hand_.Tricks.empty()) return tr("No tricks were played.");
  if (step_ == 0) return tr("%1 tricks; %2 leads the first.").arg(LastStep()).arg(SeatName(hand_.Bidder));
  const TRecordedTrick& t = hand_.Tricks[static_cast<std::size_t>(step_ - 1)];
  // One whole sentence for one counter and one for more, so that a
  // translation can give the noun its own plural.
  const QString text = t.Counters == 1 ? tr("Trick %1 of %2: %3 leads, %4 wins %5 counter.")
                                       : tr("Trick %1 of %2: %3 leads, %4 wins %5 counters.");
  return text.arg(step_).arg(LastStep()).arg(SeatName(t.Leader), SeatName(t.Winner)).arg(t.Counters);
}

// Each trick holds the running totals of both sides up to and including itself, so nothing is
// added up here; before the first trick both are 0.
QString TReviewDlg::CountersText() const {
  int32_t ns = 0, ew = 0;
  if (step_ > 0) {
    const TRecordedTrick& t = hand_.Tricks[static_cast<std::size_t>(step_ - 1)];
    ns = t.CountersNS;
    ew = t.CountersEW;
  }
  return tr("Counters so far: North - South %1, East - West %2")
      .arg(Shown(ns, hand_.ByTens), Shown(ew, hand_.ByTens));
}

// Returns whether the key was used. Keys with Alt, Ctrl or Shift are left alone, but the keypad
// flag is allowed, as it may come with the arrows. A step key counts as used even at either end of
// the hand, so the focus does not move then.
bool TReviewDlg::StepKey(const QKeyEvent* e) {
  if (e->modifiers() & ~Qt::KeypadModifier) return false;
  switch (e->key()) {
    case Qt::Key_Home: First(); return true;
    case Qt::Key_End: Last(); return true;
    case Qt::Key_Left:
    case Qt::Key_PageUp: Back(); return true;
    case Qt::Key_Right:
    case Qt::Key_PageDown: Forward(); return true;
    default: return false;
  }
}

void TReviewDlg::keyPressEvent(QKeyEvent* e) {
  if (!StepKey(e)) QDialog::keyPressEvent(e);
}

bool TReviewDlg::eventFilter(QObject* watched, QEvent* e) {
  // A button with the focus would take the arrows to move the focus on.
  if (e->type() == QEvent::KeyPress && qobject_cast<QPushButton*>(watched) &&
      StepKey(static_cast<QKeyEvent*>(e)))
    return true;
  return QDialog::eventFilter(watched, e);
}

// However the dialog is closed, hiding it ends the work and its timer. What was found is kept, and
// Fill goes on from it if the same hand is shown again.
void TReviewDlg::hideEvent(QHideEvent* e) {
  StopAnalysis();
  QDialog::hideEvent(e);
}

QString TReviewDlg::Counters(int held) const { return Shown(held, hand_.ByTens); }

// Ends in one of two states: play_ is empty and notLooked_ says why, or play_ is set and known_
// holds results, finished or still growing. The text functions rely on this pairing.
void TReviewDlg::StartAnalysis() {
  // Must come first: it moves the results of the running analysis into kept_, which is compared
  // with the new hand below.
  StopAnalysis();
  play_.reset();
  known_ = {};
  notLooked_.clear();
  const bool nsBid = hand_.Bidder == kNorth || hand_.Bidder == kSouth;
  analysisBox_->setTitle(nsBid ? tr("Could We Have Made It?") : tr("Could They Have Made It?"));
  if (hand_.BidLost || hand_.Tricks.empty()) {
    notLooked_ = tr("The bid was lost before play: there is no play to look at.");
  } else if (hand_.ComputerSouth) {
    notLooked_ = tr("The computer played South's cards: the hand is not looked at.");
  } else if (!(play_ = RecordedPlay(hand_))) {
    notLooked_ = tr("The hand was not played to the end: it is not looked at.");
  } else {
    analysisKey_ = HandKey(hand_);
    // Kept results are used again only for the same play under the same limits, since other limits
    // could settle positions that were given up before.
    const bool again = analysisKey_ == keptKey_ && keptLimits_.MaxCards == limits_.MaxCards &&
                       keptLimits_.NodeLimit == limits_.NodeLimit;
    try {
      // With finished results there is nothing left to work out: no analysis is made, the timer
      // stays off and the final wording appears at once.
      if (again && kept_.Finished()) {
        known_ = kept_;
      } else {
        // The fewest counters that make the bid, the question answered first.
        const int needs = CountersToMake(CountersToTake(*play_),
                                         [&](int counters) { return BidMadeWith(hand_, counters); });
        // Unfinished results of the same hand are handed over, so that work cut short by closing
        // the dialog need not start from nothing.
        analysis_ = std::make_unique<THandAnalysis>(*play_, limits_, again ? &kept_ : nullptr, needs);
        // What is known as it starts; the work's results come in by the poll.
        known_ = analysis_->Outline();
        // Started after the analysis has been made, so no timer is left running if its constructor
        // throws.
        poll_->start();
      }
    } catch (const std::invalid_argument&) {
      // Clearing play_ puts this case on the same path as a hand that is not looked at.
      play_.reset();
      notLooked_ = tr("The record of the play does not fit the hands: it is not looked at.");
    }
  }
  ShowAnalysis();
}

// Does nothing more than stop the timer when no analysis exists, so it can be called at any time
// and leaves kept_ as it was.
void TReviewDlg::StopAnalysis() {
  poll_->stop();
  if (!analysis_) return;
  analysis_->Stop();  // ends the work and waits for it
  // Taken after Stop, so the last results are included. The key is the one stored at the start,
  // because Fill has already replaced hand_ when it gets here.
  kept_ = analysis_->Snapshot();
  keptKey_ = analysisKey_;
  keptLimits_ = limits_;
  analysis_.reset();
}

// Takes over the latest results and renews the texts if the count of finished positions has
// changed.
void TReviewDlg::PollAnalysis() {
  if (!analysis_) return;
  TAnalysisSnapshot known = analysis_->Snapshot();
  const bool changed = known.Done != known_.Done;
  known_ = std::move(known);
  // This empties analysis_, by which the texts and the progress bar tell that the work is over.
  // The test below therefore lets the end through even when the count has not changed.
  if (known_.Finished()) StopAnalysis();
  if (!changed && analysis_) return;
  ShowAnalysis();
  cardCost_->setText(CardCostText());
}

// Blocks until the work is done, then takes the results at once instead of leaving them to the
// next tick of the timer. Without an analysis it returns directly.
void TReviewDlg::WaitForAnalysis() {
  if (analysis_) analysis_->Wait();
  PollAnalysis();
}

void TReviewDlg::ShowAnalysis() {
  const bool working = analysis_ != nullptr;
  Progress->setVisible(working);
  // At least 1, because QProgressBar shows a range of 0 to 0 as a busy bar without a value.
  Progress->setRange(0, std::max(1, known_.Jobs));
  Progress->setValue(known_.Done);
  // What it is on, and that a position too long for it is given up rather
  // than waited for.
  Progress->setFormat(known_.WorkingOn >= 1
                          ? tr("Perfect play, trick %1: %v of %m positions (each given up after 10 s or so)")
                                .arg(known_.WorkingOn)
                          : tr("Perfect play: %v of %m positions (each given up after 10 s or so)"));
  // Without a play to look at, the reason stands in the answer's place and the line on costly
  // cards is hidden.
  costly_->setVisible(play_.has_value());
  if (!play_) {
    answer_->setText(notLooked_);
  } else {
    answer_->setText(AnswerText());
    costly_->setText(CostlyText());
  }
  KeepTextsWhole();
}

namespace {

// "from the first lead", or from a later trick with those before as played.
QString FromTrick(int trick) {
  // A free function has no tr() of its own, so the dialog's context is named for the translations.
  // Trick 5 gives "from trick 5 on, tricks 1 to 4 as played".
  return trick == 1 ? QCoreApplication::translate("TReviewDlg", "from the first lead")
         : trick == 2
             ? QCoreApplication::translate("TReviewDlg", "from trick 2 on, trick 1 as played")
             : QCoreApplication::translate("TReviewDlg", "from trick %1 on, tricks 1 to %2 as played")
                   .arg(trick)
                   .arg(trick - 1);
}

}  // namespace

// Builds up to two statements: whether the bid could have been made, when that is known from
// further back, and then the exact counters under perfect play with their verdict.
QString TReviewDlg::AnswerText() const {
  if (!play_) return notLooked_;
  const bool working = analysis_ != nullptr;
  // FromTrick is the trick from which the exact counters are known, MadeFrom the one from which it
  // is known whether the bid is made; 0 means not known from any trick yet.
  const TBestPlay best = BestPlaySoFar(*play_, known_);
  const int bidder = hand_.Bidder;
  const bool nsBid = bidder == kNorth || bidder == kSouth;
  const QString side = nsBid ? tr("North - South") : tr("East - West");
  const int64_t meld = int64_t{hand_.Meld[bidder].Points} + hand_.Meld[Partner(bidder)].Points;
  // Meld points are held in full, counters and the contract in tens when ByTens is set. With a
  // meld of 120 and 14 counters held, the sum is 120 + 14 * 10 = 260 against a contract of 25 * 10
  // = 250.
  const int64_t scale = hand_.ByTens ? 10 : 1;
  // Why a number of counters that meld and counters together reach is
  // still short of the bid.
  const auto whySet = [&](int counters) {
    // The counters are scaled before the comparison, as CountersToSave is in shown units: 9 held
    // by tens count as 90. The first rule that fails is the one named, and an empty text means
    // that neither does.
    if (counters * scale < hand_.Rules.CountersToSave)
      return tr(" (the bidders need %1 counters)").arg(hand_.Rules.CountersToSave);
    if (meld < hand_.MeldMinimum)
      return tr(" (their meld is below the minimum of %1)").arg(hand_.MeldMinimum);
    return QString();
  };
  const QString earlier = working ? tr(" Earlier tricks are still being worked out.")
                                  : tr(" Earlier tricks are too long to work out.");

  // Whether the bid could have been made, when that is known from an
  // earlier trick than the exact counters.
  QString text;
  const std::optional<int> needs = known_.BidderNeeds;
  // With MadeFrom 2 and FromTrick 5 both statements appear; with both at 2 the exact one says it
  // all. The wording below reads *needs, so BidderNeeds must be set whenever MadeFrom is not 0.
  if (best.MadeFrom != 0 && (best.FromTrick == 0 || best.MadeFrom < best.FromTrick)) {
    // Here kNotSolved means that no number of counters is enough, so the reason is looked up for
    // all the counters there were to take.
    if (needs && *needs == kNotSolved)
      text = tr("%1 could not have made the bid with any play: no number of counters makes it%2.")
                 .arg(side, whySet(CountersToTake(*play_)));
    else
      text = tr("Every seat playing perfectly %1, %2 %3 the bid: they take %4 the %5 counters it needs "
                "(they took %6).")
                 .arg(FromTrick(best.MadeFrom), side,
                      best.Made ? tr("could have made") : tr("could not have made"),
                      best.Made ? tr("at least") : tr("fewer than"), Counters(*needs), Counters(best.Taken));
    // The statement holds from trick MadeFrom on, so anything later than trick 1 leaves earlier
    // tricks open.
    if (best.MadeFrom > 1) text += earlier;
    if (best.FromTrick == 0) return text;
    text += QStringLiteral("<br>");
  }
  if (best.FromTrick == 0)
    return working ? tr("Working out perfect play, from the last trick back ...")
                   : tr("Perfect play could not be worked out for any trick.");
  const int64_t total = meld + best.Perfect * scale;
  // BidMadeWith decides, not the total alone: a side can reach the bid and still be set by one of
  // the rules in whySet. The reason is added just in that case, since a total below the bid
  // explains itself.
  QString verdict = tr("made");
  if (!BidMadeWith(hand_, best.Perfect)) {
    verdict = tr("set");
    if (total >= int64_t{hand_.Contract} * scale) verdict += whySet(best.Perfect);
  }
  text += tr("Every seat playing perfectly %1: %2 take %3 counters (they took %4). With meld %5 that is %6 "
             "against the bid of %7: %8.")
              .arg(FromTrick(best.FromTrick), side, Counters(best.Perfect), Counters(best.Taken))
              .arg(meld)
              .arg(total)
              .arg(Counters(hand_.Contract), verdict);
  // When MadeFrom lies before FromTrick, the first statement has already dealt with the earlier
  // tricks, so the sentence is not repeated.
  if (best.FromTrick > 1 && best.MadeFrom >= best.FromTrick) text += earlier;
  return text;
}

// Lists South's cards that cost counters, then says how many have no rating. While the work goes
// on those are "not rated yet"; once it has ended they were too long to rate.
QString TReviewDlg::CostlyText() const {
  if (!play_) return QString();
  const bool working = analysis_ != nullptr;
  QStringList costly;
  int unrated = 0;
  for (const TCardCost& c : known_.SouthCards) {
    // The marker for an unrated card is tested before the cost, so that it is not taken for a
    // number of counters.
    if (c.Cost == kNotSolved)
      ++unrated;
    else if (c.Cost > 0)
      costly << tr("trick %1 %2 cost %3").arg(c.Index / 4 + 1).arg(CardText(c.Card), Counters(c.Cost));
  }
  const int cards = static_cast<int>(known_.SouthCards.size());
  // The order of the cases matters: costly cards come first, and praise for every card needs all
  // of them rated. If none is rated yet, this part stays empty and the count below stands alone.
  QString text = !costly.isEmpty()
                     ? tr("Your costly cards: ") + costly.join(QStringLiteral(", ")) + QStringLiteral(".")
                 : unrated == 0     ? tr("Every card you played was a best card.")
                 : unrated == cards ? QString()
                 : working          ? tr("None of your cards rated so far cost a counter.")
                                    : tr("None of your rated cards cost a counter.");
  if (unrated > 0)
    text += (text.isEmpty() ? QString() : QStringLiteral(" ")) +
            tr("%1 of your %2 cards %3.")
                .arg(unrated)
                .arg(cards)
                .arg(working ? tr("not rated yet") : tr("too long to rate"));
  return text;
}

QString TReviewDlg::CardCostText() const {
  // Index counts the cards of the play from 0, four to a trick, so index 9 belongs to trick 9 / 4
  // + 1 = 3. South plays one card to a trick, so the first match is the one wanted; the deal has
  // none.
  if (!play_ || step_ == 0) return QString();
  const auto card = std::find_if(known_.SouthCards.begin(), known_.SouthCards.end(),
                                 [&](const TCardCost& c) { return c.Index / 4 + 1 == step_; });
  if (card == known_.SouthCards.end()) return QString();
  const QString name = CardText(card->Card);
  if (card->Cost == kNotSolved)
    return analysis_ ? tr("Your %1: not rated yet.").arg(name) : tr("Your %1: too long to rate.").arg(name);
  if (card->Cost == 0) return tr("Your %1 was a best card.").arg(name);
  // The singular is for a cost shown as 1. By tens, a cost of 1 is shown as 10 and takes the
  // plural.
  const QString text = card->Cost == 1 && !hand_.ByTens
                           ? tr("Your %1 cost %2 counter against your best card.")
                           : tr("Your %1 cost %2 counters against your best card.");
  return text.arg(name, Counters(card->Cost));
}
