#pragma once
// The card table is laid out in design units: the arrangement of a 752 x 490
// table area. Every position, size and font is scaled by one factor, the
// largest that fits the design area into the current table area, and the
// scaled design is centred, so the table keeps its proportions at any window
// size and looks exactly as designed at factor 1.
//
// Labels size themselves to their text (left-aligned ones keep their left
// edge, right-aligned ones the right edge their first text had), as the
// table's labels always have.
//
// The two table layouts (normal and the compact one for a 640 x 480 screen)
// move some controls vertically and a few horizontally. Their positions are
// pixels of a 96-per-inch screen, on which the design (drawn for 120 per
// inch) shows at four fifths of its size, so they are turned into design
// units by five quarters. The normal layout reaches below the design area;
// the area then grows to hold it and the whole table scales to fit.

#include <QHash>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

inline constexpr QSize kDesignTableSize{752, 490};

// The scale and the top-left corner at which a design extent shows, centred,
// in a table of the given pixel size.
struct TDesignFit {
  double Scale = 1.0;
  QPoint Origin;
};
TDesignFit FitDesign(QSize table, QSize extent);

// A row of overlapping controls of one width (South's hand), designed
// Step apart from Left, that may spread out into the width the table leaves
// empty beside it: the room between its captions' left margin and the
// table's right edge, however the scaled design leaves it (a wide window,
// or the space under a control beside the design).
struct TRowDesign {
  int Left = 0;
  int Step = 0;
  int Count = 0;
  int Width = 0;
  int CaptionLeft = 0;  // the leftmost caption standing before the row
};
// Where the spread row stands, in design units: its first card's left edge
// and the step between cards. It grows into the room on both sides evenly,
// into the one side alone where only that has room, and no further than
// the cards standing a full width apart; without room it is as designed.
struct TRowSpan {
  double Left = 0;
  double Step = 0;
  friend bool operator==(const TRowSpan&, const TRowSpan&) = default;
};
TRowSpan SpreadRow(QSize table, QSize extent, const TRowDesign& row);

class TTableLayout {
 public:
  explicit TTableLayout(QWidget* table, QSize designSize = kDesignTableSize);

  // A control of fixed design size, positioned inside its parent.
  void Add(QWidget* w, QRect designRect, int fontHeight);
  // A control beside the design, on the table only while it is shown: the
  // table's area grows to hold it then, and not otherwise.
  void AddBeside(QWidget* w, QRect designRect, int fontHeight);
  // A label that takes the size of its text; the design font height decides
  // its right edge when right-aligned. A right-aligned label whose first
  // text would reach past rightLimit (design units, 0 for none) ends there
  // instead, so a wide font does not push it into its neighbour.
  void AddLabel(QLabel* label, QPoint designPos, int fontHeight, bool rightAligned, int rightLimit = 0);

  void SetDesignTop(QWidget* w, int top);
  void SetDesignLeft(QWidget* w, int left);
  // A right-aligned label's right edge.
  void SetDesignRight(QWidget* w, int right);
  QRect DesignRect(const QWidget* w) const;

  // The controls of a row that spreads out (see TRowDesign) and the
  // captions that keep their place before its left end. Their design
  // positions stay those of the closed row; only where they show changes.
  void SetSpreadRow(const QList<QWidget*>& cards, const QList<QWidget*>& captions, const TRowDesign& row);
  void SetRowSpreads(bool on);
  // Where the row shows now (the design row while it does not spread).
  TRowSpan RowSpan() const { return span_; }

  double Scale() const { return scale_; }
  // Recomputes the scale from the table's size and places every control.
  void Apply();
  // Re-sizes the labels to their current texts at the current scale.
  void FitLabels();

 private:
  struct TItem {
    QPointer<QWidget> widget;
    QRect rect;          // design units, relative to the parent control
    int fontHeight = 0;  // design pixels; 0 keeps the font
    bool label = false;
    bool rightAligned = false;
    bool beside = false;
    int anchorWidth = 0;  // design width of a right-aligned label's first text
  };

  QSize Extent() const;
  QPoint Offset(const QWidget* w) const;
  // The design left edge at which an item shows, the row's spread applied.
  double ShownLeft(const QWidget* w, const QRect& rect) const;
  void Place(const TItem& item) const;
  void SetFont(const TItem& item) const;
  void FitInBox(const TItem& item) const;

  QWidget* table_;
  QSize design_;
  double scale_ = 1.0;
  QPoint origin_;
  QHash<const QWidget*, TItem> items_;
  QList<const QWidget*> order_;
  QList<const QWidget*> rowCards_;
  QList<const QWidget*> rowCaptions_;
  TRowDesign row_;
  bool rowSpreads_ = false;
  TRowSpan span_;
};

// The table layouts: which controls they move and where.
enum class TTableArrangement { Normal, Compact };
void ApplyArrangement(TTableLayout& layout, const QHash<QString, QWidget*>& controls,
                      TTableArrangement arrangement);
// A table layout's screen-pixel position in design units.
int LayoutToDesign(int screenPixels);
// Top of the trump dialog, relative to the main window, in each arrangement.
int PickTrumpDialogTop(TTableArrangement arrangement);
// The left edge of the k-th of `shown` cards of South's row when the row
// closes up round the middle of the full row.
int ClosedUpHandLeft(int k, int shown);
// The design left edge of hand position i in the full row.
int HandLeft(int i);
// South's row as designed, for its spread: 20 cards of the given width,
// the caption "Yours:" before them.
TRowDesign HandRowDesign(int cardWidth, int captionLeft);
