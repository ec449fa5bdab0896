/*
 * Finds the help document, opens it at the anchor of the topic asked for and brings the window to
 * the front. The search is made again for each request, so a document put in place while the
 * program runs can be found by the next one. When the search yields an empty URL, a short page
 * built here takes the document's place.
 */
#include "ui/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The file name occurs in this constant, in the resource path and in the qrc URL below; change all
// three together.
constexpr char kHelpFile[] = "velmoran_help.html";
constexpr char kHelpResource[] = ":/help/velmoran_help.html";

// A document beside the program (or in the current directory) overrides the
// one compiled in, so the help can be corrected without a rebuild.
QUrl FindHelpDocument() {
  const QString beside =
      QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kHelpFile));
  if (QFileInfo::exists(beside)) return QUrl::fromLocalFile(beside);
  const QString here = QDir::current().filePath(QString::fromLatin1(kHelpFile));
  if (QFileInfo::exists(here)) return QUrl::fromLocalFile(here);
  // File checks take the ":/" form of a resource path, while the browser is given the "qrc:" URL
  // of the same resource.
  if (QFileInfo::exists(QString::fromLatin1(kHelpResource)))
    return QUrl(QStringLiteral("qrc:/help/velmoran_help.html"));
  // The empty URL tells ShowTopic() that there is no document.
  return {};
}

}  // namespace

THelpWindow::THelpWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Velmoran Help"));
  browser_->setObjectName(QStringLiteral("HelpText"));
  // Web links in the document are not handed to the system's browser.
  browser_->setOpenExternalLinks(false);
  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addWidget(close, 0, Qt::AlignRight);
  resize(680, 540);
}

// The headings of the document's topics, word for word.
QString THelpWindow::TopicName(int context) {
  switch (context) {
    case kHelpContents: return QStringLiteral("Contents");
    case 10: return QStringLiteral("Meld Table");
    case 20: return QStringLiteral("How to Play");
    case 30: return QStringLiteral("What's New in 4.0");
    case 50: return QStringLiteral("Options: General");
    case 51: return QStringLiteral("Options: Dealing");
    case 52: return QStringLiteral("Options: Bidding");
    case 53: return QStringLiteral("Options: Playing");
    case 54: return QStringLiteral("Options: Scoring");
    case 55: return QStringLiteral("Options: Card Backs");
    case 56: return QStringLiteral("Options: Colors");
    case 60: return QStringLiteral("Meld Values: Arounds");
    case 61: return QStringLiteral("Meld Values: Runs and Marriages");
    case 62: return QStringLiteral("Meld Values: Miscellaneous");
    case 70: return QStringLiteral("Computer Personalities");
    // A number without a heading still gets a name: 40 gives "Topic 40".
    default: return QStringLiteral("Topic %1").arg(context);
  }
}

// Must match the anchors in the document: 20 gives "topic-20".
QString THelpWindow::AnchorName(int context) { return QStringLiteral("topic-%1").arg(context); }

void THelpWindow::ShowTopic(int context) {
  QUrl url = FindHelpDocument();
  if (url.isEmpty()) {
    // Both values go into one arg() call, so a percent sign in the first could not be taken for
    // the second's place marker. The heading is escaped because it becomes HTML.
    browser_->setHtml(QStringLiteral("<h3>%1</h3><p>No help text is installed yet.</p>"
                                     "<p>The help document (%2) was not found beside the program.</p>")
                          .arg(TopicName(context).toHtmlEscaped(), QString::fromLatin1(kHelpFile)));
  } else {
    // The contents page has an anchor name of its own; AnchorName() would give "topic-0".
    url.setFragment(context == kHelpContents ? QStringLiteral("contents") : AnchorName(context));
    browser_->setSource(url);
  }
  // show() alone does not bring forward a window that is already open behind another, hence the
  // two calls after it.
  show();
  raise();
  activateWindow();
}

QString THelpWindow::ShownText() const { return browser_->toPlainText(); }
