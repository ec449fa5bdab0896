// The German help document is the English one in German: every anchor and
// every internal link of the English document is there, in the same order,
// so a topic opened by number lands on the same heading in either language;
// and the browser reads its umlauts as the UTF-8 they are written in.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include "main_form_fixture.h"

namespace {

QString Resource(const char* name) {
  QFile file(QStringLiteral(":/help/") + QString::fromLatin1(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

struct TLinks {
  QStringList Names;  // anchor names in document order
  QStringList Hrefs;  // every href in document order
};

TLinks LinksOf(const QString& html) {
  QTextDocument doc;
  doc.setHtml(html);
  TLinks l;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      for (const QString& n : f.anchorNames()) l.Names << n;
      if (f.isAnchor() && !f.anchorHref().isEmpty() &&
          (l.Hrefs.isEmpty() || l.Hrefs.last() != f.anchorHref()))
        l.Hrefs << f.anchorHref();
    }
  return l;
}

class HelpGerman : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
};

TEST_F(HelpGerman, HasEveryAnchorAndLinkOfTheEnglishDocumentInTheSameOrder) {
  const QString english = Resource("velmoran_help.html");
  const QString german = Resource("velmoran_help_de.html");
  ASSERT_FALSE(english.isEmpty());
  ASSERT_FALSE(german.isEmpty()) << "the German help is not compiled in";
  const TLinks en = LinksOf(english);
  const TLinks de = LinksOf(german);
  EXPECT_FALSE(en.Names.isEmpty());
  EXPECT_EQ(de.Names, en.Names);
  EXPECT_EQ(de.Hrefs, en.Hrefs);
}

TEST_F(HelpGerman, TheBrowserReadsItsUmlauts) {
  QTextBrowser browser;
  browser.setSource(QUrl(QStringLiteral("qrc:/help/velmoran_help_de.html")));
  const QString text = browser.toPlainText();
  EXPECT_TRUE(text.contains(QString::fromUtf8("Meldübersicht")));
  EXPECT_TRUE(text.contains(QString::fromUtf8("Könige rundum")));
  EXPECT_FALSE(text.contains(QString::fromUtf8("Ã")));  // UTF-8 read as Latin-1
}

}  // namespace
