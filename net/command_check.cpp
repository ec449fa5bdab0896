#include "net/command_check.h"

#include <optional>

namespace {

// The number of three digits right after "$_"; a sign or a blank there is
// no number (a general number conversion would take "-12" or " 12").
std::optional<int> CommandNumber(const QString& line) {
  int number = 0;
  for (qsizetype i = 2; i < 5; ++i) {
    const QChar c = line.at(i);
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    number = number * 10 + (c.unicode() - '0');
  }
  return number;
}

}  // namespace

QStringList CommandAnnouncements(const QStringList& lines) {
  QStringList announcements;
  for (QString line : lines) {
    const auto dollar = line.indexOf(QLatin1Char('$'));
    line = dollar < 0 ? QString() : line.mid(dollar);
    if (line.size() < 6 || !line.startsWith(QStringLiteral("$_"))) continue;
    if (const auto number = CommandNumber(line))
      announcements << QStringLiteral("Command %1 received.").arg(*number);
  }
  return announcements;
}
