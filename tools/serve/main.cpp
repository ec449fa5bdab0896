// velmoran-serve: the game server without a window. It listens and serves
// clients with the same classes as the program's server, and prints on
// standard output what the server window shows in a message: first
// "listening on PORT" once it listens, then each command announcement.

#include <QCoreApplication>
#include <QHostAddress>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "net/command_check.h"
#include "net/line_server.h"

namespace {

constexpr char kUsage[] =
    "usage: velmoran-serve [--address A] [--port P] [--max-clients N] [--idle-seconds S]\n";
// Upper bound for --max-clients; it fits in an int, so the cast in ParseArguments loses nothing.
constexpr long kMostClients = 100000;

// Thrown by ParseNumber and ParseArguments; main catches it, prints the text on standard error and
// returns 2.
struct TUsageError {
  std::string text;
};

// Accepts a decimal number only if it takes up the whole text: "80x" stops at the x and is
// refused. Both lo and hi are allowed values.
long ParseNumber(const std::string& option, const std::string& text, long lo, long hi) {
  // strtol sets errno on overflow but does not clear it on success, so a stale value would reject
  // a good number.
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || errno != 0 || end == text.c_str() || *end != '\0')
    throw TUsageError{option + ": '" + text + "' is not a number"};
  if (value < lo || value > hi)
    throw TUsageError{option + ": " + text + " is outside " + std::to_string(lo) + ".." + std::to_string(hi)};
  return value;
}

// False when only the usage was asked for.
bool ParseArguments(int argc, char** argv, TServerSettings& settings) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h") return false;
    // Names are checked before the value is fetched, so an unknown last option is reported as
    // unknown, not as lacking a value.
    if (option != "--address" && option != "--port" && option != "--max-clients" &&
        option != "--idle-seconds")
      throw TUsageError{"unknown option '" + option + "' (try --help)"};
    if (i + 1 >= argc) throw TUsageError{option + " needs a value"};
    const std::string value = argv[++i];
    if (option == "--address") {
      if (!settings.Address.setAddress(QString::fromStdString(value)))
        throw TUsageError{"--address: '" + value + "' is not an IP address"};
    } else if (option == "--port") {
      settings.Port = static_cast<quint16>(ParseNumber(option, value, 0, 65535));
    } else if (option == "--idle-seconds") {
      // 0: no limit.
      settings.IdleMs =
          static_cast<int>(ParseNumber(option, value, 0, TServerSettings::kMaxIdleSeconds)) * 1000;
    } else {
      // Only --max-clients can reach this branch, since the check above has refused other names.
      settings.MaxClients = static_cast<int>(ParseNumber(option, value, 1, kMostClients));
    }
  }
  return true;
}

void PrintLine(const QString& text) {
  std::fputs(text.toUtf8().constData(), stdout);
  std::fputc('\n', stdout);
  // Standard output to a pipe is normally block-buffered; without the flush a waiting reader would
  // not see the line in time.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  TServerSettings settings;
  try {
    if (!ParseArguments(argc, argv, settings)) {
      std::fputs(kUsage, stdout);
      return 0;
    }
  } catch (const TUsageError& error) {
    std::fprintf(stderr, "velmoran-serve: %s\n", error.text.c_str());
    return 2;
  }

  QCoreApplication app(argc, argv);
  TLineServer server(settings);
  // Connected before Listen, so no announcement can be missed. One batch of lines may print
  // several announcements.
  QObject::connect(&server, &TLineServer::LinesArrived, [](const QStringList& lines) {
    for (const QString& text : CommandAnnouncements(lines)) PrintLine(text);
  });
  if (!server.Listen()) {
    std::fprintf(stderr, "velmoran-serve: cannot listen on %s port %u: %s\n",
                 settings.Address.toString().toUtf8().constData(), static_cast<unsigned>(settings.Port),
                 server.ErrorText().toUtf8().constData());
    return 1;
  }
  // The port comes from the server rather than from the settings, which hold only what was asked
  // for.
  PrintLine(QStringLiteral("listening on %1").arg(server.Port()));
  return app.exec();
}
