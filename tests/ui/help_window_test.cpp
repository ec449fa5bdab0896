// The help window and its document: every context number a help command or a
// settings dialog's Help button asks for has its topic, the contents page
// links only to topics that exist, a topic opens scrolled to its heading,
// and a document beside the program or in the current directory overrides
// the one compiled in.

#include "ui/help_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

#include "main_form_fixture.h"
#include "ui/pers_dlg.h"
#include "ui/setup_ext_dlg.h"
#include "ui/setup_mld_dlg.h"

namespace {

QString CompiledInDocument() {
  QFile file(QStringLiteral(":/help/velmoran_help.html"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

struct TAnchors {
  QSet<QString> Names;
  QStringList InternalLinks;  // hrefs "#..." in document order
};

TAnchors AnchorsOf(const QTextDocument& doc) {
  TAnchors a;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      for (const QString& n : f.anchorNames()) a.Names.insert(n);
      if (f.isAnchor() && f.anchorHref().startsWith(QLatin1Char('#')) &&
          (a.InternalLinks.isEmpty() || a.InternalLinks.last() != f.anchorHref()))
        a.InternalLinks << f.anchorHref();
    }
  return a;
}

// The context numbers the settings dialogs' Help buttons give, page by page.
QList<int> DialogContexts(TSettingsDialog& d) {
  QList<int> contexts;
  for (int page = 0; page < d.PageControl1->count(); ++page) {
    d.PageControl1->setCurrentIndex(page);
    contexts << d.HelpContext();
  }
  return contexts;
}

// The first text line at the top of the browser's visible area.
QString TopLine(QTextBrowser& browser) {
  QTextBlock b = browser.cursorForPosition(QPoint(4, 4)).block();
  while (b.isValid() && b.text().trimmed().isEmpty()) b = b.next();
  return b.text().trimmed();
}

class HelpWindow : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
};

TEST_F(HelpWindow, EveryContextNumberHasItsTopicAndTheContentsLinksResolve) {
  QTextDocument doc;
  const QString html = CompiledInDocument();
  ASSERT_FALSE(html.isEmpty()) << "the help document is not compiled in";
  doc.setHtml(html);
  const TAnchors anchors = AnchorsOf(doc);

  QList<int> contexts{10, 20, 30};  // the "&Help" menu and the table's menu
  TSetupExtDlg options;
  TSetupMldDlg meld;
  TPersonalityDlg personalities;
  contexts << DialogContexts(options) << DialogContexts(meld) << DialogContexts(personalities);
  EXPECT_EQ(contexts, (QList<int>{10, 20, 30, 50, 51, 52, 53, 54, 55, 56, 60, 61, 62, 70, 70, 70}));

  const QString plain = doc.toPlainText();
  for (int context : contexts) {
    SCOPED_TRACE(context);
    EXPECT_TRUE(anchors.Names.contains(THelpWindow::AnchorName(context)));
    EXPECT_TRUE(plain.contains(THelpWindow::TopicName(context)));
  }
  EXPECT_TRUE(anchors.Names.contains(QStringLiteral("contents")));

  for (int context : contexts)
    EXPECT_TRUE(anchors.InternalLinks.contains(QLatin1Char('#') + THelpWindow::AnchorName(context)))
        << "the contents page has no link to topic " << context;
  for (const QString& link : anchors.InternalLinks)
    EXPECT_TRUE(anchors.Names.contains(link.mid(1))) << link.toStdString() << " leads nowhere";

  // Qt's rich text takes no scripts; the document must not need anything outside it.
  EXPECT_FALSE(html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
  EXPECT_FALSE(html.contains(QStringLiteral("http:"), Qt::CaseInsensitive));
  EXPECT_FALSE(html.contains(QStringLiteral("https:"), Qt::CaseInsensitive));
  EXPECT_FALSE(html.contains(QStringLiteral("<img"), Qt::CaseInsensitive));
}

TEST_F(HelpWindow, ATopicOpensAtItsHeadingAndTheContentsAtTheTop) {
  THelpWindow help;
  help.resize(560, 420);
  struct TCase {
    int context;
    const char* heading;
  };
  for (const TCase& c : {TCase{20, "How to Play"}, TCase{10, "Meld Table"}, TCase{54, "Options: Scoring"},
                         TCase{30, "What's New in 4.0"}, TCase{kHelpContents, "Contents"}}) {
    SCOPED_TRACE(c.heading);
    help.ShowTopic(c.context);
    QApplication::processEvents();
    EXPECT_TRUE(help.isVisible());
    EXPECT_FALSE(help.ShownText().contains(QStringLiteral("No help text is installed yet.")));
    EXPECT_EQ(TopLine(*help.Browser()), QString::fromLatin1(c.heading));
  }
  help.close();
}

TEST_F(HelpWindow, ADocumentInTheCurrentDirectoryOverridesTheCompiledInOne) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile file(dir.filePath(QStringLiteral("velmoran_help.html")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "<html><body><h1><a name=\"contents\">Local Contents</a></h1>"
      "<h2><a name=\"topic-20\">Local Rules</a></h2></body></html>");
  file.close();
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  THelpWindow help;
  help.ShowTopic(20);
  QDir::setCurrent(before);
  EXPECT_TRUE(help.ShownText().contains(QStringLiteral("Local Rules")));
  EXPECT_FALSE(help.ShownText().contains(QStringLiteral("Meld Table")));
  help.close();
}

}  // namespace
