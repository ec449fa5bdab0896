#pragma once
// The player's language: Qt's own texts (Yes, No, the standard dialogs), the
// window's texts and the texts the core makes, all for the system locale
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). A locale with no translation keeps the
// English texts.

#include <QLocale>
#include <QString>

class QCoreApplication;

// Installs the translators for locale into app and the core's text hook.
// Returns the language whose program translation was loaded ("de"), or an
// empty string when the program speaks English.
QString InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale());

// Removes what InstallTranslations installed (the core speaks English again).
void RemoveTranslations(QCoreApplication& app);

// The language the window's texts are in ("de"), empty for English.
QString TranslationLanguage();
