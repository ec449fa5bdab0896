#pragma once
// The window's command line. Without options the game keeps its profile
// file in the current folder; --profile-dir names another folder and
// --user-data-dir picks the user's data folder, as the desktop menu entry
// does. --help and --version print and end.

#include <QString>
#include <QStringList>

#include "config/profile_folder.h"

struct TCommandLine {
  enum class TAction { Run, Help, Version, Error };
  TAction Action = TAction::Run;
  TProfileFolderRequest Folder;
  QString Text;  // the help text, or what is wrong
};

// arguments: the program's name first, as QCoreApplication::arguments().
TCommandLine ParseCommandLine(const QStringList& arguments);

// Whether an argument may be one of the toolkit's own options (-platform,
// -style, ...), which only the application object knows and takes away.
bool MayBeToolkitOption(const QString& argument);
