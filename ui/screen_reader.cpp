/*
 * Hands each event first to the watcher, when one is set, and then to Qt; both TellScreenReader
 * overloads take this one path.
 */
#include "ui/screen_reader.h"

namespace {

TScreenReaderWatcher& Watcher() {
  static TScreenReaderWatcher watcher;
  return watcher;
}

}  // namespace

void TellScreenReader(QAccessibleEvent& event) {
  if (Watcher()) Watcher()(event);
  QAccessible::updateAccessibility(&event);
}

void TellScreenReader(QObject* object, QAccessible::Event type) {
  QAccessibleEvent event(object, type);
  TellScreenReader(event);
}

void WatchScreenReaderEvents(TScreenReaderWatcher watcher) { Watcher() = std::move(watcher); }
