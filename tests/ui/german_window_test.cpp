// The window in German: every menu keeps each access key once (a letter two
// items share would open neither with a single key press), and the table's
// buttons underline the letter of the key the table answers to, so the
// underlined letter is the key that works.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <string>

#include "main_form_fixture.h"
#include "ui/translation_setup.h"

namespace {

// The access key of a caption ("Spie&len" gives "L"), empty when it has none.
QString AccessKey(const QString& caption) {
  const QKeySequence key = QKeySequence::mnemonic(caption);
  return key.isEmpty() ? QString() : key.toString().section(QLatin1Char('+'), -1).toUpper();
}

// The captions of a menu that share an access key, as "K: first | second; ...".
std::string SharedKeys(const QList<QAction*>& actions) {
  QMap<QString, QStringList> byKey;
  for (QAction* a : actions) {
    if (a->isSeparator() || !a->isVisible()) continue;
    const QString key = AccessKey(a->text());
    if (!key.isEmpty()) byKey[key] << a->text();
  }
  QStringList shared;
  for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
    if (it.value().size() > 1)
      shared << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(" | "));
  return shared.join(QStringLiteral("; ")).toStdString();
}

class GermanWindow : public TMainFormTest {
 protected:
  void SetUp() override {
    language_ = InstallTranslations(EnsureApplication(), QLocale(QLocale::German, QLocale::Germany));
    TMainFormTest::SetUp();
  }
  void TearDown() override {
    TMainFormTest::TearDown();
    RemoveTranslations(*qApp);
  }
  QString language_;
};

TEST_F(GermanWindow, EveryMenuHasEachAccessKeyOnce) {
  ASSERT_EQ(language_, QStringLiteral("de"));
  const QList<QAction*> titles = form_->menuBar()->actions();
  ASSERT_FALSE(titles.isEmpty());
  EXPECT_EQ(titles.front()->text(), QStringLiteral("&Datei"));
  EXPECT_EQ(SharedKeys(titles), "") << "the menu bar";
  QList<QMenu*> menus;
  for (QAction* t : titles)
    if (t->menu()) menus << t->menu();
  for (int i = 0; i < menus.size(); ++i) {
    QMenu* menu = menus[i];
    for (QAction* a : menu->actions())
      if (a->menu()) menus << a->menu();  // the Speed submenu
    EXPECT_EQ(SharedKeys(menu->actions()), "") << menu->title().toStdString();
  }
}

TEST_F(GermanWindow, TheTableButtonsUnderlineTheKeysTheTableAnswersTo) {
  ASSERT_EQ(language_, QStringLiteral("de"));
  const struct {
    const char* button;
    const char* key;
  } buttons[] = {
      {"BMeldSouth", "S"}, {"BMeldNorth", "N"}, {"BMeldWest", "W"}, {"BMeldEast", "E"}, {"BPlay", "P"}};
  for (const auto& b : buttons) {
    auto* button = qobject_cast<QPushButton*>(W(b.button));
    ASSERT_NE(button, nullptr) << b.button;
    EXPECT_EQ(AccessKey(button->text()), QString::fromLatin1(b.key)) << button->text().toStdString();
  }
}

}  // namespace
