/*
 * Filters events on the widget, to learn when its native window appears or changes, and on that
 * native window, to pass typed characters to the handler.
 */
#include "ui/key_preview.h"

#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

TKeyPreview::TKeyPreview(QWidget* window, std::function<void(char)> handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
  // The native window exists only once the widget is shown.
  window_->installEventFilter(this);
  // Covers a widget that already has its native window.
  Hook();
}

void TKeyPreview::Hook() {
  QWindow* handle = window_->windowHandle();
  // Show events recur; the same window must not be hooked again.
  if (!handle || handle == hooked_) return;
  if (hooked_) hooked_->removeEventFilter(this);
  handle->installEventFilter(this);
  hooked_ = handle;
}

bool TKeyPreview::eventFilter(QObject* watched, QEvent* e) {
  if (watched == window_) {
    if (e->type() == QEvent::Show || e->type() == QEvent::WinIdChange) Hook();
    return false;
  }
  if (watched != hooked_ || e->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(e);
  // Shift is not listed, so capitals pass.
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    handler_('\r');
  } else if (const QString text = key->text();
             text.size() == 1 && text.at(0).unicode() > 0x20 && text.at(0).unicode() < 0x7f) {
    handler_(static_cast<char>(text.at(0).unicode()));
  }
  // The key is never consumed, so the focused control still gets it.
  return false;
}
