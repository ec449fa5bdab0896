#pragma once
// The command check over the lines clients send. A line announces a command
// when, from its first "$", it is at least six characters long, starts with
// "$_" and its next three characters are digits; the announcement is
// "Command " + that number in decimal + " received.". Other lines are
// ignored silently.

#include <QStringList>

// The announcements of these lines, in line order.
QStringList CommandAnnouncements(const QStringList& lines);
