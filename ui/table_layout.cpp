#include "ui/table_layout.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {
// Design units kept clear round the controls at the table's edges.
constexpr int kMargin = 7;
}  // namespace

TDesignFit FitDesign(QSize table, QSize extent) {
  TDesignFit fit;
  fit.Scale = std::max(
      0.05, std::min(double(table.width()) / extent.width(), double(table.height()) / extent.height()));
  fit.Origin = QPoint(int(std::lround((table.width() - extent.width() * fit.Scale) / 2)),
                      int(std::lround((table.height() - extent.height() * fit.Scale) / 2)));
  return fit;
}

TRowSpan SpreadRow(QSize table, QSize extent, const TRowDesign& row) {
  const TRowSpan designed{double(row.Left), double(row.Step)};
  if (row.Count < 2 || row.Width <= row.Step || table.isEmpty()) return designed;
  const TDesignFit fit = FitDesign(table, extent);
  const double shownLeft = -fit.Origin.x() / fit.Scale;
  const double shownRight = (table.width() - fit.Origin.x()) / fit.Scale;
  const double right = row.Left + row.Step * (row.Count - 1) + row.Width;
  const double roomLeft = std::max(0.0, row.CaptionLeft - kMargin - shownLeft);
  const double roomRight = std::max(0.0, shownRight - kMargin - right);
  const double growth = std::min(roomLeft + roomRight, double(row.Width - row.Step) * (row.Count - 1));
  // Half to each side, unless one side has less room than that.
  const double toLeft = std::max(std::min(roomLeft, growth / 2), growth - roomRight);
  return {row.Left - toLeft, row.Step + growth / (row.Count - 1)};
}

TTableLayout::TTableLayout(QWidget* table, QSize designSize) : table_(table), design_(designSize) {}

void TTableLayout::Add(QWidget* w, QRect designRect, int fontHeight) {
  TItem item;
  item.widget = w;
  item.rect = designRect;
  item.fontHeight = fontHeight;
  if (!items_.contains(w)) order_.append(w);
  items_[w] = item;
  SetFont(item);
  Place(item);
}

void TTableLayout::AddBeside(QWidget* w, QRect designRect, int fontHeight) {
  Add(w, designRect, fontHeight);
  items_[w].beside = true;
}

void TTableLayout::AddLabel(QLabel* label, QPoint designPos, int fontHeight, bool rightAligned,
                            int rightLimit) {
  TItem item;
  item.widget = label;
  item.rect = QRect(designPos, QSize(0, 0));
  item.fontHeight = fontHeight;
  item.label = true;
  item.rightAligned = rightAligned;
  if (rightAligned) {
    QFont f = table_->font();
    if (fontHeight > 0) f.setPixelSize(fontHeight);
    item.anchorWidth = QFontMetrics(f).horizontalAdvance(label->text()) + 2;
    if (rightLimit > 0) item.anchorWidth = std::min(item.anchorWidth, rightLimit - designPos.x());
  }
  if (!items_.contains(label)) order_.append(label);
  items_[label] = item;
  SetFont(item);
  Place(item);
}

void TTableLayout::SetDesignTop(QWidget* w, int top) {
  auto it = items_.find(w);
  if (it == items_.end()) return;
  it->rect.moveTop(top);
  Place(*it);
}

void TTableLayout::SetDesignLeft(QWidget* w, int left) {
  auto it = items_.find(w);
  if (it == items_.end()) return;
  it->rect.moveLeft(left);
  Place(*it);
}

void TTableLayout::SetDesignRight(QWidget* w, int right) {
  auto it = items_.find(w);
  if (it == items_.end()) return;
  it->rect.moveLeft(right - (it->rightAligned ? it->anchorWidth : it->rect.width()));
  Place(*it);
}

QRect TTableLayout::DesignRect(const QWidget* w) const {
  auto it = items_.find(w);
  return it == items_.end() ? QRect() : it->rect;
}

void TTableLayout::SetSpreadRow(const QList<QWidget*>& cards, const QList<QWidget*>& captions,
                                const TRowDesign& row) {
  rowCards_ = QList<const QWidget*>(cards.begin(), cards.end());
  rowCaptions_ = QList<const QWidget*>(captions.begin(), captions.end());
  row_ = row;
  span_ = {double(row.Left), double(row.Step)};
}

void TTableLayout::SetRowSpreads(bool on) {
  if (rowSpreads_ == on) return;
  rowSpreads_ = on;
  Apply();
}

double TTableLayout::ShownLeft(const QWidget* w, const QRect& rect) const {
  if (row_.Step <= 0) return rect.left();
  if (rowCards_.contains(w)) return span_.Left + (rect.left() - row_.Left) * span_.Step / row_.Step;
  if (rowCaptions_.contains(w)) return rect.left() + (span_.Left - row_.Left);
  return rect.left();
}

QSize TTableLayout::Extent() const {
  // The design area, grown to hold controls that a table layout moved past
  // it (the normal layout uses a taller table than the design's). A spread
  // row counts where it is designed: it only fills room the extent leaves.
  QSize extent = design_;
  for (const QWidget* w : order_) {
    const TItem& item = items_[w];
    if (!item.widget || item.widget->parentWidget() != table_) continue;
    if (item.beside && item.widget->isHidden()) continue;
    QRect r = item.rect;
    if (item.label) {
      // A label's design size follows its text at the present scale.
      const int width = item.rightAligned ? item.anchorWidth : int(std::ceil(item.widget->width() / scale_));
      r.setSize(QSize(width, int(std::ceil(item.widget->height() / scale_))));
    }
    extent = extent.expandedTo(QSize(r.right() + 1 + kMargin, r.bottom() + 1 + kMargin));
  }
  return extent;
}

void TTableLayout::Apply() {
  const QSize now = table_->size();
  const QSize extent = Extent();
  const TDesignFit fit = FitDesign(now, extent);
  scale_ = fit.Scale;
  origin_ = fit.Origin;
  span_ = rowSpreads_ ? SpreadRow(now, extent, row_) : TRowSpan{double(row_.Left), double(row_.Step)};
  for (const QWidget* w : order_) {
    const TItem& item = items_[w];
    if (!item.widget) continue;
    SetFont(item);
    Place(item);
  }
}

void TTableLayout::FitLabels() {
  for (const QWidget* w : order_) {
    const TItem& item = items_[w];
    if (item.widget && item.label) Place(item);
  }
}

QPoint TTableLayout::Offset(const QWidget* w) const {
  return w->parentWidget() == table_ ? origin_ : QPoint(0, 0);
}

void TTableLayout::SetFont(const TItem& item) const {
  if (item.fontHeight <= 0) return;
  // Every control gets the table's font explicitly: a style sheet on the
  // table would stop the font from reaching the controls by inheritance.
  QFont f = table_->font();
  f.setPixelSize(std::max(1, int(std::lround(item.fontHeight * scale_))));
  item.widget->setFont(f);
}

void TTableLayout::FitInBox(const TItem& item) const {
  // A text too long for its box (a long player's name) takes a smaller
  // font rather than running over the box's frame.
  auto* label = static_cast<QLabel*>(item.widget.data());
  const int room = label->parentWidget()->width() - 3 - int(std::lround(item.rect.left() * scale_));
  QFont f = label->font();
  int size = std::max(1, int(std::lround(item.fontHeight * scale_)));
  f.setPixelSize(size);
  while (size > 1 && QFontMetrics(f).horizontalAdvance(label->text()) + 2 > room) f.setPixelSize(--size);
  if (f != label->font()) label->setFont(f);
}

void TTableLayout::Place(const TItem& item) const {
  QWidget* w = item.widget;
  const QPoint o = Offset(w);
  auto px = [this](double v) { return int(std::lround(v * scale_)); };
  const double shownLeft = ShownLeft(w, item.rect);
  if (!item.label) {
    w->setGeometry(o.x() + px(shownLeft), o.y() + px(item.rect.top()), px(item.rect.width()),
                   px(item.rect.height()));
    return;
  }
  auto* label = static_cast<QLabel*>(w);
  if (w->parentWidget() != table_ && !item.rightAligned && item.fontHeight > 0) FitInBox(item);
  const QFontMetrics fm(label->font());
  const int width = fm.horizontalAdvance(label->text()) + 2;
  const int height = fm.height();
  int left = o.x() + px(shownLeft);
  if (item.rightAligned) left = o.x() + px(shownLeft + item.anchorWidth) - width;
  // The table's font sets its letters lower in the line than the font the
  // positions were drawn for (whose ascent is about its pixel height): lift
  // the label by the difference so a box's last row clears the box's frame.
  const int lift = std::max(0, fm.ascent() - label->font().pixelSize());
  w->setGeometry(left, o.y() + px(item.rect.top()) - lift, width, height);
}

namespace {

struct TMove {
  const char* name;
  bool left;  // moves the left edge instead of the top
  int normal;
  int compact;
};

constexpr TMove kMoves[] = {
    {"MHWest", false, 120, 88},
    {"MHEast", false, 120, 88},
    {"MHNorth", false, 10, 0},
    {"MHSouth", false, 200, 168},
    {"GBBid", false, 10, 0},
    {"GBScore", false, 8, 0},
    {"BMeldSouth", false, 408, 368},
    {"BMeldNorth", false, 408, 368},
    {"BMeldWest", false, 408, 368},
    {"BMeldEast", false, 408, 368},
    {"BPlay", false, 408, 368},
    {"BBeginBid", false, 408, 368},
    {"BPickTrump", false, 408, 368},
    {"BScore", false, 408, 368},
    {"PNextTrick", false, 397, 365},
    {"LWest", true, 32, 104},
    {"LNorth", false, 8, 16},
    {"LEast", true, 584, 504},
    {"LSouth", false, 280, 232},
    {"LNorthBid", false, 104, 96},
    {"LNorthLead", false, 104, 96},
    {"LSouthBid", false, 184, 152},
    {"LSouthLead", false, 184, 152},
    {"LNorthWin", false, 48, 40},
    {"LSouthWin", false, 240, 208},
    {"LYourHand", false, 312, 272},
    {"GBDoBid", false, 232, 200},
    {"LWhoseMeld", false, 280, 248},
    {"LDealer", false, 248, 216},
    {"GBMeld", false, 224, 192},
    // The hint's words share the next-trick panel's strip.
    {"LHint", false, 397, 365},
};

}  // namespace

int LayoutToDesign(int screenPixels) { return (screenPixels * 5 + 2) / 4; }

namespace {
constexpr int kHandLeft = 65;
constexpr int kHandStep = 29;
}  // namespace

int HandLeft(int i) { return kHandLeft + kHandStep * (i - 1); }

TRowDesign HandRowDesign(int cardWidth, int captionLeft) {
  return {kHandLeft, kHandStep, 20, cardWidth, captionLeft};
}

int ClosedUpHandLeft(int k, int shown) {
  return kHandLeft + kHandStep * (20 - shown) / 2 + kHandStep * (k - 1);
}

void ApplyArrangement(TTableLayout& layout, const QHash<QString, QWidget*>& controls,
                      TTableArrangement arrangement) {
  const bool compact = arrangement == TTableArrangement::Compact;
  for (int i = 1; i <= 20; ++i) {
    if (QWidget* w = controls.value(QStringLiteral("MhCardDeck%1").arg(i)))
      layout.SetDesignTop(w, LayoutToDesign(compact ? 267 : 300));
  }
  for (const TMove& m : kMoves) {
    QWidget* w = controls.value(QString::fromLatin1(m.name));
    if (!w) continue;
    const int v = LayoutToDesign(compact ? m.compact : m.normal);
    if (m.left) {
      layout.SetDesignLeft(w, v);
    } else {
      layout.SetDesignTop(w, v);
    }
  }
  // The compact layout's left edge for "East" is that of East's card, which
  // covers it; the label stands beside the card instead, as far from it as
  // "West" stands from West's card.
  QWidget* east = controls.value(QStringLiteral("LEast"));
  QWidget* eastCard = controls.value(QStringLiteral("MHEast"));
  QWidget* westCard = controls.value(QStringLiteral("MHWest"));
  if (compact && east && eastCard && westCard) {
    const int gap = LayoutToDesign(104) - layout.DesignRect(westCard).right() - 1;
    layout.SetDesignRight(east, layout.DesignRect(eastCard).left() - gap);
  }
}

int PickTrumpDialogTop(TTableArrangement arrangement) {
  return arrangement == TTableArrangement::Compact ? 68 : 103;
}
