/*
 * Describes the card table to screen readers through Qt's accessibility factory.
 * InstallTableAccessibility registers TableFactory, which wraps each known widget in an interface
 * that keeps no state and asks the widget at every query. The spoken tree differs from the widget
 * tree: the table leaves out cards that have a spoken list, THandListAccessible reports the cards
 * its list shows, and TCardAccessible::parent points back to that list. SpokenAuctionLog turns the
 * log into lines, which the log view offers through the text interface.
 */
#include "ui/table_accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QStringList>

#include "engine/auction_log.h"
#include "ui/auction_log_box.h"
#include "ui/card_deck.h"
#include "ui/hand_list.h"
#include "ui/table_controls.h"

namespace {

// One card, in the hand's list or lying on its own. List() is null for a card on its own, and then
// the focus state, the focus action and the key are left out.
class TCardAccessible : public QAccessibleWidget {
 public:
  explicit TCardAccessible(TMhCardDeck* card) : QAccessibleWidget(card) {}

  QAccessible::Role role() const override { return Card()->SpokenRole(); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Card()->SpokenName();
    if (t == QAccessible::Description) {
      // The parts can combine, as in "playable, hint". A card with neither a mark nor a hint has
      // an empty description.
      QStringList said;
      if (Card()->Mark() == TMhCardDeck::TMark::Playable)
        said << QCoreApplication::translate("TTableAccessibility", "playable");
      if (Card()->Mark() == TMhCardDeck::TMark::NotPlayable)
        said << QCoreApplication::translate("TTableAccessibility", "not playable");
      if (Card()->Marked()) said << QCoreApplication::translate("TTableAccessibility", "hint");
      return said.join(QStringLiteral(", "));
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.selectable = true;
    s.selected = Card()->Selected();
    if (Card()->Mark() == TMhCardDeck::TMark::NotPlayable) s.disabled = true;
    if (const auto* list = List()) {
      s.focusable = true;
      // The keyboard focus is held by the list widget, not by the card, so a card counts as
      // focused when the list has the focus and the card is its current one. The active state
      // stays with the current card even while the focus is elsewhere.
      s.focused = list->hasFocus() && list->Current() == Card();
      s.active = list->Current() == Card();
    }
    return s;
  }

  QAccessibleInterface* parent() const override {
    // Has to agree with the children the list reports, or a reader going down to a card and up
    // again would land in a different place.
    if (QWidget* list = Card()->SpokenList()) return QAccessible::queryAccessibleInterface(list);
    return QAccessibleWidget::parent();
  }

  QStringList actionNames() const override {
    QStringList names{pressAction()};
    if (List()) names << setFocusAction();
    return names;
  }

  void doAction(const QString& name) override {
    // Does the same for a reader as Press() does in the code; names other than the two offered are
    // ignored.
    if (name == pressAction()) {
      Card()->Press();
    } else if (name == setFocusAction()) {
      if (auto* list = List()) list->FocusCard(Card());
    }
  }

  QStringList keyBindingsForAction(const QString& name) const override {
    if (List() && name == pressAction()) return {QStringLiteral("Space")};
    return {};
  }

 private:
  TMhCardDeck* Card() const { return static_cast<TMhCardDeck*>(widget()); }
  // Null when the card has no spoken list and also when that list is not a THandList.
  THandList* List() const { return qobject_cast<THandList*>(Card()->SpokenList()); }
};

class THandListAccessible : public QAccessibleWidget {
 public:
  explicit THandListAccessible(THandList* list) : QAccessibleWidget(list, QAccessible::List) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && List()->accessibleName().isEmpty())
      return QCoreApplication::translate("TTableAccessibility", "Your hand");
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // It draws only its focus frame; it is as visible as its cards.
    s.invisible = List()->Shown().isEmpty() || !List()->isVisible();
    // An empty hand is not offered as a stop for the focus.
    s.focusable = !List()->Shown().isEmpty();
    return s;
  }

  QRect rect() const override {
    // The union of the cards' screen rectangles, not the widget's own: cards spanning x 100 to 170
    // and 120 to 190 give 100 to 190. An empty hand gives a null rectangle.
    QRect all;
    for (const TMhCardDeck* card : List()->Shown())
      all |= QRect(card->mapToGlobal(QPoint(0, 0)), card->size());
    return all;
  }

  // childCount, child and indexOfChild all read Shown() afresh, so their numbering agrees. An
  // index kept from before a card was played may be out of range, and child answers null for it.
  int childCount() const override { return static_cast<int>(List()->Shown().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<TMhCardDeck*> shown = List()->Shown();
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown[index]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    // A child that is not a card casts to null, which is not in the list, so the answer is -1.
    return static_cast<int>(List()->Shown().indexOf(qobject_cast<TMhCardDeck*>(child->object())));
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    // The cards to the right lie above.
    const QList<TMhCardDeck*> shown = List()->Shown();
    // With cards spanning x 100 to 170 and 120 to 190, the point 130 lies in both and belongs to
    // the second.
    for (auto card = shown.rbegin(); card != shown.rend(); ++card) {
      if (QRect((*card)->mapToGlobal(QPoint(0, 0)), (*card)->size()).contains(x, y))
        return QAccessible::queryAccessibleInterface(*card);
    }
    return nullptr;
  }

  QAccessibleInterface* focusChild() const override {
    if (!List()->hasFocus() || !List()->Current()) return nullptr;
    return QAccessible::queryAccessibleInterface(List()->Current());
  }

 private:
  THandList* List() const { return static_cast<THandList*>(widget()); }
};

// The table's children, South's cards inside the hand's list instead.
class TTableAccessible : public QAccessibleWidget {
 public:
  explicit TTableAccessible(TTableArea* table) : QAccessibleWidget(table, QAccessible::Pane) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return QCoreApplication::translate("TTableAccessibility", "Card table");
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
      // Marked() is the label of the seat to play; with none marked the description is empty.
      const QLabel* turn = static_cast<TTableArea*>(widget())->Marked();
      if (!turn) return {};
      return QCoreApplication::translate("TTableAccessibility", "Turn: %1").arg(turn->text());
    }
    return QAccessibleWidget::text(t);
  }

  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Children();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    // The widget check is what makes the static_cast below valid.
    if (!child || !child->object() || !child->object()->isWidgetType()) return -1;
    return static_cast<int>(Children().indexOf(static_cast<QWidget*>(child->object())));
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    const QList<QWidget*> children = Children();
    // The topmost first: the later child lies above.
    for (auto w = children.rbegin(); w != children.rend(); ++w) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(*w);
      if (!iface || (*w)->isHidden()) continue;
      // Asks the interface and not the widget for its area, because the hand list reports the area
      // of its cards.
      if (iface->rect().contains(x, y)) return iface;
    }
    return nullptr;
  }

 private:
  // The single source of the table's child numbering. Windows and menus parented to the table are
  // no part of its surface, and a card with a spoken list would otherwise be heard twice. The
  // order is that of the QObject children, which childAt relies on for what lies above.
  QList<QWidget*> Children() const {
    QList<QWidget*> list;
    for (QObject* o : widget()->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (!w || w->isWindow() || qobject_cast<QMenu*>(w)) continue;
      if (auto* card = qobject_cast<TMhCardDeck*>(w); card && card->SpokenList()) continue;
      list << w;
    }
    return list;
  }
};

// A table label, heard as a button or as plain text. The role and the press action both follow
// SpokenAsButton(), so a label never offers one without the other.
class TTableLabelAccessible : public QAccessibleWidget {
 public:
  explicit TTableLabelAccessible(TTableLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QAccessible::Role role() const override {
    return Label()->SpokenAsButton() ? QAccessible::Button : QAccessible::StaticText;
  }

  QStringList actionNames() const override {
    if (Label()->SpokenAsButton()) return {pressAction()};
    return QAccessibleWidget::actionNames();
  }

  void doAction(const QString& name) override {
    if (Label()->SpokenAsButton() && name == pressAction())
      Label()->Press();
    else
      QAccessibleWidget::doAction(name);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description && Label()->accessibleDescription().isEmpty()) {
      const auto* table = qobject_cast<const TTableArea*>(Label()->parentWidget());
      // Only the marked label gets this description; one set on the widget itself takes
      // precedence.
      if (table && table->Marked() == Label())
        return QCoreApplication::translate("TTableAccessibility", "whose turn it is");
      return {};
    }
    if (t != QAccessible::Name || !Label()->accessibleName().isEmpty()) return QAccessibleWidget::text(t);
    const QLabel* seat = Label()->SeatLabel();
    // Without a seat, or with a seat that has no text yet, the label's own text is the whole name.
    if (!seat || seat->text().isEmpty()) return Label()->text();
    //: A seat's call or mark: %1 the seat, %2 what its label shows ("East: Bid 57").
    return QCoreApplication::translate("TTableAccessibility", "%1: %2").arg(seat->text(), Label()->text());
  }

 private:
  TTableLabel* Label() const { return static_cast<TTableLabel*>(widget()); }
};

// Offers the log as read-only text, so a reader can go through it piece by piece as well as hear
// it whole as the value.
class TAuctionLogAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TAuctionLogAccessible(TAuctionLogView* log) : QAccessibleWidget(log, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    // Qt finds the text interface only through this call. The cast comes before the change to
    // void*, because with two base classes the address of the second differs from that of the
    // object.
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return QCoreApplication::translate("TTableAccessibility", "Auction log");
    if (t == QAccessible::Value) return All();
    return QAccessibleWidget::text(t);
  }

  // QAccessibleTextInterface: read only, nothing selected, the caret at the start.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override {
    const QString all = All();
    // A negative or too large end means the end of the text: of 20 characters, (15, -1) and (15,
    // 99) both give the last five. A start that is negative or not before the end gives an empty
    // text.
    if (end < 0 || end > all.size()) end = static_cast<int>(all.size());
    if (start < 0 || start >= end) return {};
    return all.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(All().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = offset;
    *end = offset;
    return {};
  }

 private:
  // Built anew from the log at each query, so offsets refer to the text as it is at that moment.
  QString All() const { return SpokenAuctionLog(static_cast<TAuctionLogView*>(widget())->Log()); }
};

// Qt asks with the object's class name and then with those of its base classes, so a subclass is
// served too, and the matching name makes each static_cast valid. Null leaves the object to other
// factories or to Qt's own.
QAccessibleInterface* TableFactory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (className == QLatin1String("TMhCardDeck"))
    return new TCardAccessible(static_cast<TMhCardDeck*>(object));
  if (className == QLatin1String("THandList"))
    return new THandListAccessible(static_cast<THandList*>(object));
  if (className == QLatin1String("TTableArea")) return new TTableAccessible(static_cast<TTableArea*>(object));
  if (className == QLatin1String("TAuctionLogView"))
    return new TAuctionLogAccessible(static_cast<TAuctionLogView*>(object));
  if (className == QLatin1String("TTableLabel"))
    return new TTableLabelAccessible(static_cast<TTableLabel*>(object));
  return nullptr;
}

}  // namespace

void InstallTableAccessibility() {
  // The static's initializer runs once, so further calls do not register the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(TableFactory);
    return true;
  }();
  (void)installed;
}

QString SpokenAuctionLog(const TAuctionLog& log) {
  QStringList lines;
  for (const auto& row : log.Rows) {
    for (std::size_t seat = 0; seat < 4; ++seat) {
      // An empty cell is a seat without a call in that round and gets no line.
      if (row[seat].empty()) continue;
      // Both values go in by one arg() call, so a percent sign in a seat's name is not taken for a
      // place marker. Seat "East" with the cell "Bid 57" gives "East: Bid 57".
      lines << QCoreApplication::translate("TTableAccessibility", "%1: %2")
                   .arg(QString::fromStdString(log.Seats[seat]), QString::fromStdString(row[seat]));
    }
  }
  if (log.Rows.empty()) lines << QCoreApplication::translate("TTableAccessibility", "No calls yet");
  // The bid and the trump follow the calls as lines of their own, and each is left out while
  // empty.
  if (!log.Bid.empty()) lines << QString::fromStdString(log.Bid);
  if (!log.Trump.empty()) lines << QString::fromStdString(log.Trump);
  return lines.join(QLatin1Char('\n'));
}
