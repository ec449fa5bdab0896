/*
 * Turns the numeric commands found in clients' lines into announcement texts.
 */
#include "net/command_check.h"

QStringList CommandAnnouncements(const QStringList& lines) {
  QStringList announcements;
  for (QString line : lines) {
    const auto dollar = line.indexOf(QLatin1Char('$'));
    line = dollar < 0 ? QString() : line.mid(dollar);
    if (line.size() < 6 || !line.startsWith(QStringLiteral("$_"))) continue;
    bool ok = false;
    // "$_042x" gives 42; "$_4x2y" fails the conversion and is skipped.
    const int number = line.mid(2, 3).toInt(&ok, 10);
    if (ok) announcements << QStringLiteral("Command %1 received.").arg(number);
  }
  return announcements;
}
