/*
 * Turns stored colour numbers into colours and back, and paints a window and its tagged children
 * with them. The window's palette is set first, because the children's colours are then adjusted
 * to what BackdropOf finds behind them, which can be the window's new background.
 */
#include "ui/colour_rule.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "config/config_rec.h"
#include "ui/text_contrast.h"

namespace {

constexpr uint32_t kSystemColourBit = 0x80000000u;

// Reads the application's palette at each call, so a changed system palette is followed.
// 0x8000000F arrives as index 0x0F and falls to the default, the button colour.
QColor SystemColour(uint32_t index) {
  const QPalette p = QApplication::palette();
  switch (index) {
    case 0x05: return p.color(QPalette::Base);  // window
    case 0x08: return p.color(QPalette::Text);  // window text
    case 0x0D: return p.color(QPalette::Highlight);
    case 0x12: return p.color(QPalette::ButtonText);
    default: return p.color(QPalette::Button);  // button face and the rest
  }
}

bool TakesTagColour(const QWidget* w, bool isDialog) {
  if (qobject_cast<const QLabel*>(w) || qobject_cast<const QGroupBox*>(w)) return true;
  if (isDialog && qobject_cast<const QAbstractButton*>(w)) return w->property(kBitmapButtonProperty).toBool();
  // Panels: plain frames, not scroll areas or other frame-derived controls.
  return w->metaObject() == &QFrame::staticMetaObject;
}

}  // namespace

QColor ColorFromConfig(uint32_t value) {
  if (value & kSystemColourBit) return SystemColour(value & 0xFF);
  // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Drops alpha and leaves the top byte zero, so the result never reads back as a system colour.
uint32_t ConfigFromColor(const QColor& color) {
  return static_cast<uint32_t>(color.red()) | (static_cast<uint32_t>(color.green()) << 8) |
         (static_cast<uint32_t>(color.blue()) << 16);
}

void SetTag(QWidget* w, int tag) { w->setProperty(kTagProperty, tag); }

int TagOf(const QWidget* w) {
  const QVariant v = w->property(kTagProperty);
  return v.isValid() ? v.toInt() : 0;
}

QColor BackdropOf(const QWidget* w) {
  // Starts at the widget itself, so its own fill wins, and goes no further than its window. A null
  // widget gets the application's window colour.
  for (const QWidget* p = w; p; p = p->parentWidget()) {
    if (p->autoFillBackground() || p->isWindow()) return p->palette().color(p->backgroundRole());
  }
  return QApplication::palette().color(QPalette::Window);
}

QColor ReadableOnBackdrop(const QWidget* w, const QColor& text) { return ReadableOn(text, BackdropOf(w)); }

void ApplyColourRule(QWidget* window, const TConfigRec& config, bool isDialog) {
  // The untagged texts (check boxes, plain labels) take the system's text
  // colour, made readable on the table colour that replaces the system's
  // background.
  const QColor table = ColorFromConfig(config.TableColor);
  QPalette bg = window->palette();
  bg.setColor(QPalette::Window, table);
  bg.setColor(QPalette::WindowText, ReadableOn(QApplication::palette().color(QPalette::WindowText), table));
  window->setPalette(bg);
  window->setAutoFillBackground(true);

  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!TakesTagColour(w, isDialog)) continue;
    uint32_t value = 0;
    switch (TagOf(w)) {
      case 1: value = config.GeneralColor; break;
      case 2: value = config.ScoringColor; break;
      case 3: value = config.DataColor; break;
      case 4: value = config.OtherColor; break;
      // Goes on to the next widget, not just out of the switch: an untagged widget has tag 0 and
      // keeps its palette.
      default: continue;
    }
    // The stored colour stays as chosen; it is drawn readable on what is
    // behind it.
    QPalette p = w->palette();
    const QColor c = ReadableOnBackdrop(w, ColorFromConfig(value));
    // Labels draw with WindowText and buttons with ButtonText, so setting both serves either kind.
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
  }
}
