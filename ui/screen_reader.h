#pragma once
// Tells a screen reader of a change on the table: the event goes to Qt's
// accessibility, which passes it on while a reader listens and drops it
// otherwise. A watcher (a test's) sees every event told, listening or not.

#include <QAccessible>
#include <functional>

void TellScreenReader(QAccessibleEvent& event);
// The event for the object, of the given type.
void TellScreenReader(QObject* object, QAccessible::Event type);

using TScreenReaderWatcher = std::function<void(const QAccessibleEvent&)>;
// Replaces the watcher; an empty one watches nothing.
void WatchScreenReaderEvents(TScreenReaderWatcher watcher);
