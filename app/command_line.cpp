/*
 * Turns the argument list into one decision for main: run, print help or the version, or report an
 * error. The checks run in a fixed order and the first that applies returns, so the folder request
 * is filled in only when the game is to run. Nothing here prints, exits or touches the disk, so
 * main can call it both before and after the application object exists.
 */
#include "app/command_line.h"

#include <QCommandLineParser>

namespace {

constexpr char kDescription[] =
    "Four-handed, double-deck partnership pinochle.\n\n"
    "The profile file Velmoran40.CFG is kept in the current folder, unless an\n"
    "option names another.";

}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromLatin1(kDescription));
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Print this help and end."));
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Print the version and end."));
  const QCommandLineOption profileDir(QStringLiteral("profile-dir"),
                                      QStringLiteral("Keep the profile file in <folder>, which must exist."),
                                      QStringLiteral("folder"));
  const QCommandLineOption userDataDir(
      QStringLiteral("user-data-dir"),
      QStringLiteral("Keep the profile file in the user's data folder, $XDG_DATA_HOME/velmoran "
                     "(else ~/.local/share/velmoran), made when missing. The menu entry starts the "
                     "game so."));
  parser.addOptions({help, version, profileDir, userDataDir});

  TCommandLine line;
  // Unlike process(), parse() only reports a bad option and leaves the ending to the caller. It
  // comes first, so "--help --bogus" is an error, not help.
  if (!parser.parse(arguments)) {
    line.Action = TCommandLine::TAction::Error;
    line.Text = parser.errorText();
    return line;
  }
  if (parser.isSet(help)) {
    line.Action = TCommandLine::TAction::Help;
    // Without an application object the parser cannot know the program's name.
    line.Text = parser.helpText();
    line.Text.replace(0, line.Text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: velmoran [options]"));
    return line;
  }
  if (parser.isSet(version)) {
    line.Action = TCommandLine::TAction::Version;
    return line;
  }
  if (!parser.positionalArguments().isEmpty()) {
    line.Action = TCommandLine::TAction::Error;
    line.Text = QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first());
    return line;
  }
  if (parser.isSet(profileDir) && parser.isSet(userDataDir)) {
    line.Action = TCommandLine::TAction::Error;
    line.Text = QStringLiteral("--profile-dir and --user-data-dir exclude each other");
    return line;
  }
  // value() would return just the last of several folders, so a repeat is refused rather than
  // dropping the earlier one.
  if (parser.values(profileDir).size() > 1) {
    line.Action = TCommandLine::TAction::Error;
    line.Text = QStringLiteral("--profile-dir is given more than once");
    return line;
  }
  // With neither option the request keeps its default.
  if (parser.isSet(profileDir)) {
    line.Folder = {TProfileFolderKind::Named, parser.value(profileDir).toStdString()};
  } else if (parser.isSet(userDataDir)) {
    line.Folder.Kind = TProfileFolderKind::UserData;
  }
  return line;
}

// "-platform" passes; "-h" is too short and "--help" has two dashes. A match merely postpones an
// error until the application object has taken its own options.
bool MayBeToolkitOption(const QString& argument) {
  return argument.size() > 2 && argument.startsWith(QLatin1Char('-')) &&
         !argument.startsWith(QStringLiteral("--"));
}
