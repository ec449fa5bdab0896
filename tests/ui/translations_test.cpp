// The window in another language: the locale chooses the program's
// translation and Qt's own, the core's texts follow through its hook, the
// help opens in the language when a document for it exists, and an English
// locale leaves every text as it is in the sources.
//
// The German texts themselves are not written here: a text is expected to show
// as translations/velmoran_de.ts translates it, and a case whose text the file
// leaves untranslated is skipped.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QXmlStreamReader>
#include <utility>

#include "engine/score_explanation.h"
#include "engine/table_prompt.h"
#include "main_form_fixture.h"
#include "rules/player_text.h"
#include "ui/help_window.h"
#include "ui/setup_ext_dlg.h"
#include "ui/translation_setup.h"

namespace {

const QLocale kGerman(QLocale::German, QLocale::Germany);

// The finished translations of the German .ts, by context and source.
const QHash<std::pair<QString, QString>, QString>& GermanTexts() {
  static const QHash<std::pair<QString, QString>, QString> texts = [] {
    QHash<std::pair<QString, QString>, QString> read;
    QFile file(QStringLiteral(VELMORAN_TS_DE));
    if (!file.open(QIODevice::ReadOnly)) return read;
    QXmlStreamReader xml(&file);
    QString context, source, translation;
    bool finished = false;
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement()) continue;
      if (xml.name() == u"name") {
        context = xml.readElementText();
      } else if (xml.name() == u"source") {
        source = xml.readElementText();
      } else if (xml.name() == u"translation") {
        finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
        translation = xml.readElementText();
        if (finished && !translation.isEmpty()) read.insert({context, source}, translation);
      }
    }
    return read;
  }();
  return texts;
}

// The German for a text, or an empty string while the .ts has none.
QString German(const char* context, const char* source) {
  return GermanTexts().value({QString::fromLatin1(context), QString::fromUtf8(source)});
}

TEST(Translations, AnEnglishLocaleLoadsNoProgramTranslationAndLeavesTheCoreInEnglish) {
  QApplication& app = EnsureApplication();
  EXPECT_EQ(InstallTranslations(app, QLocale(QLocale::English, QLocale::UnitedStates)), QString());
  EXPECT_EQ(TranslationLanguage(), QString());
  EXPECT_EQ(QCoreApplication::translate("TMainForm", "&File"), QStringLiteral("&File"));
  EXPECT_EQ(PlayerText("Table", "Begin Bidding ..."), "Begin Bidding ...");
  RemoveTranslations(app);
}

TEST(Translations, AGermanLocaleLoadsTheProgramsAndQtsOwnAndRemovingThemReturnsToEnglish) {
  QApplication& app = EnsureApplication();
  EXPECT_EQ(InstallTranslations(app, kGerman), QStringLiteral("de"));
  EXPECT_EQ(TranslationLanguage(), QStringLiteral("de"));
  // Qt's own buttons follow (Yes in a message box).
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
  RemoveTranslations(app);
  EXPECT_EQ(TranslationLanguage(), QString());
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}

TEST(Translations, TheHelpOpensInTheWindowsLanguageAndInEnglishOtherwise) {
  QApplication& app = EnsureApplication();
  const struct {
    QLocale locale;
    const char* contents;
  } cases[] = {{kGerman, "Inhalt"}, {QLocale(QLocale::English, QLocale::UnitedStates), "Contents"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents);
    InstallTranslations(app, c.locale);
    THelpWindow help;
    help.ShowTopic(kHelpContents);
    EXPECT_TRUE(help.Browser()->source().toString().endsWith(
        TranslationLanguage().isEmpty() ? QStringLiteral("velmoran_help.html#contents")
                                        : QStringLiteral("velmoran_help_de.html#contents")));
    EXPECT_TRUE(help.ShownText().startsWith(QString::fromLatin1(c.contents)))
        << help.ShownText().left(40).toStdString();
    help.close();
    RemoveTranslations(app);
  }
}

// The window built under a German locale.
class GermanWindow : public TMainFormTest {
 protected:
  void SetUp() override {
    InstallTranslations(EnsureApplication(), kGerman);
    TMainFormTest::SetUp();
  }
  void TearDown() override {
    TMainFormTest::TearDown();
    RemoveTranslations(EnsureApplication());
  }

  // Skips the case while the .ts leaves the text untranslated.
  void ExpectShownInGerman(const QString& shown, const char* context, const char* source) {
    const QString german = German(context, source);
    if (german.isEmpty()) {
      std::printf("  (no German yet for %s \"%s\")\n", context, source);
      return;
    }
    ++checked_;
    EXPECT_EQ(shown, german) << context << " \"" << source << "\"";
  }
  int checked_ = 0;
};

TEST_F(GermanWindow, MenusDialogsAndTheCoresTextsShowAsTheTranslationHasThem) {
  // A menu of the window.
  ExpectShownInGerman(form_->menuBar()->actions().value(0)->text(), "TMainForm", "&File");
  // A dialog.
  TSetupExtDlg options(form_.get());
  ExpectShownInGerman(options.windowTitle(), "TSetupExtDlg", "Velmoran Options");
  // A text the core puts on the table, and a prompt it keeps in English for
  // the window to show translated.
  ExpectShownInGerman(QString::fromStdString(form_->Game().Table.Text(TControl::BBeginBid)), "Table",
                      "Begin Bidding ...");
  ExpectShownInGerman(QCoreApplication::translate("Prompt", kPromptBeginBidding), "Prompt",
                      kPromptBeginBidding);
  // A line the core composes: the translated pattern with the parts in the
  // places it gives them.
  THandRecord hand;
  hand.Bidder = kNorth;
  hand.Contract = 50;
  hand.Meld[kNorth].Points = 31;
  hand.MeldMinimum = 20;
  hand.Tricks.assign(20, TRecordedTrick{});
  hand.Tricks.back().CountersNS = 25;
  const QString northSouth = German("Table", "North - South");
  const QString pattern = German("Score", "%1 made %2: meld %3 and %4 counters make %5");
  if (!northSouth.isEmpty() && !pattern.isEmpty()) {
    ++checked_;
    EXPECT_EQ(QString::fromStdString(ScoreExplanation(hand).front()),
              QString::fromStdString(
                  Filled(pattern.toStdString(), {northSouth.toStdString(), "50", "31", "25", "56"})));
  }
  if (checked_ == 0) GTEST_SKIP() << "the German translation has none of these texts yet";
}

}  // namespace
