/*
 * Loads up to two translators for a locale and keeps them, with the language code, in
 * function-local statics. Qt holds only plain pointers to installed translators, so these statics
 * must own them for as long as they are in use. Installing begins by removing, so it can be
 * repeated to change the language.
 */
#include "ui/translation_setup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

#include "rules/player_text.h"

namespace {

// The program's compiled translations are resources under this folder.
constexpr char kProgramFolder[] = ":/i18n";

std::unique_ptr<QTranslator>& QtTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

std::unique_ptr<QTranslator>& ProgramTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

QString& LoadedLanguage() {
  static QString language;
  return language;
}

std::string TranslatedForCore(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

QString InstallTranslations(QCoreApplication& app, const QLocale& locale) {
  RemoveTranslations(app);
  // Qt's own first, so that the program's translation, installed later and
  // asked first, wins where both have a text.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(qt.get());
    // Moving the pointer leaves the translator at the same address, so the one Qt was given stays
    // valid. When loading fails, the local pointer deletes it instead.
    QtTranslator() = std::move(qt);
  }
  auto program = std::make_unique<QTranslator>();
  if (program->load(locale, QStringLiteral("velmoran"), QStringLiteral("_"),
                    QString::fromLatin1(kProgramFolder))) {
    app.installTranslator(program.get());
    // Keeps the part before the first underscore: "de_AT" gives "de", and "de" stays "de".
    LoadedLanguage() = program->language().section(QLatin1Char('_'), 0, 0);
    ProgramTranslator() = std::move(program);
    InstallPlayerTextHook(TranslatedForCore);
  }
  return LoadedLanguage();
}

void RemoveTranslations(QCoreApplication& app) {
  // The hook goes first, so the core stops asking for translations before the translators are
  // taken out. Each one is then removed from the application before it is deleted.
  InstallPlayerTextHook(nullptr);
  for (std::unique_ptr<QTranslator>* translator : {&ProgramTranslator(), &QtTranslator()}) {
    if (*translator) app.removeTranslator(translator->get());
    translator->reset();
  }
  LoadedLanguage().clear();
}

QString TranslationLanguage() { return LoadedLanguage(); }
