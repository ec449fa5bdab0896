// Velmoran: the splash while loading, then the card table until it closes.
//
// Exit status: 0 when the window has closed; 1 when the user's data folder
// cannot be made or used; 2 for a bad command line (an unknown option, a
// missing value, a named folder that is not there). Stopped by SIGTERM or
// SIGHUP, it keeps the game first and then ends by that signal.

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "app/command_line.h"
#include "app/network_wiring.h"
#include "app/session_end.h"
#include "config/profile_folder.h"
#include "ui/main_form.h"
#include "ui/splash.h"
#include "ui/translation_setup.h"

namespace {

constexpr char kDesktopId[] = "io.github.velmoran.Velmoran";

void Complain(const QString& text) { std::fprintf(stderr, "velmoran: %s\n", text.toLocal8Bit().constData()); }

// Ends the program here when the command line says so: help, version, an
// error, or a named folder that cannot hold the file.
std::optional<int> EndsHere(const TCommandLine& line) {
  switch (line.Action) {
    case TCommandLine::TAction::Help: std::fputs(line.Text.toLocal8Bit().constData(), stdout); return 0;
    case TCommandLine::TAction::Version: std::printf("velmoran %s\n", VELMORAN_VERSION); return 0;
    case TCommandLine::TAction::Error:
      Complain(line.Text + QStringLiteral(" (try 'velmoran --help')"));
      return 2;
    case TCommandLine::TAction::Run: break;
  }
  if (line.Folder.Kind == TProfileFolderKind::Named) {
    const TProfileFolder folder = ChooseProfileFolder(line.Folder, {});
    if (!folder.Ok()) {
      Complain(QStringLiteral("--profile-dir: ") + QString::fromStdString(folder.Error));
      return 2;
    }
  }
  return std::nullopt;
}

QStringList Arguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  // Help, version and mistakes are answered before the window system is
  // reached, so they work without a display; unless the toolkit's own
  // options may be among the arguments, which only the application takes.
  {
    const QStringList arguments = Arguments(argc, argv);
    const TCommandLine early = ParseCommandLine(arguments);
    const bool deferError = early.Action == TCommandLine::TAction::Error &&
                            std::any_of(arguments.begin() + 1, arguments.end(), MayBeToolkitOption);
    if (!deferError) {
      if (const auto status = EndsHere(early)) return *status;
    }
  }

  QApplication app(argc, argv);
  InstallTranslations(app);
  QApplication::setApplicationName(QStringLiteral("Velmoran 4.0"));
  QApplication::setApplicationVersion(QStringLiteral(VELMORAN_VERSION));
  // Ties the windows to the menu entry, so the desktop shows its icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
  QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(kDesktopId),
                                               QIcon(QStringLiteral(":/icons/%1.svg").arg(kDesktopId))));

  const TCommandLine line = ParseCommandLine(QApplication::arguments());
  if (const auto status = EndsHere(line)) return *status;
  const TProfileFolder folder = ChooseProfileFolder(line.Folder, TFolderEnvironment::FromProcess());
  if (!folder.Ok()) {
    const QString reason = QString::fromStdString(folder.Error);
    Complain(QStringLiteral("the profiles cannot be kept: ") + reason);
    // Started from the menu nobody reads the terminal: say it in a box too.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Velmoran 4.0"),
                    QApplication::translate("Startup", "Velmoran cannot keep its profiles."),
                    QMessageBox::Ok);
    QString sentence = reason + QLatin1Char('.');
    sentence[0] = sentence[0].toUpper();
    box.setInformativeText(sentence);
    box.exec();
    return 1;
  }

  auto* splash = new TSplash;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  splash->show();
  QApplication::processEvents();

  TMainForm form(nullptr, folder.Folder);
  TNetworkWiring network(form);
  TSessionEnd sessionEnd(form);
  form.show();
  form.FinishCreation(splash);
  return QApplication::exec();
}
