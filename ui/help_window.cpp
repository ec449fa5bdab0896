#include "ui/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/translation_setup.h"

namespace {

constexpr char kHelpFile[] = "velmoran_help.html";

// The document's file names to look for, the window's language first
// ("velmoran_help_de.html"), then the English one.
QStringList HelpFileNames() {
  QStringList names;
  const QString language = TranslationLanguage();
  if (!language.isEmpty()) names << QStringLiteral("velmoran_help_%1.html").arg(language);
  names << QString::fromLatin1(kHelpFile);
  return names;
}

// A document beside the program (or in the current directory) overrides the
// one compiled in, so the help can be corrected without a rebuild. A document
// in the player's language wins over an English one wherever that one is.
QUrl FindHelpDocument() {
  for (const QString& name : HelpFileNames()) {
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo::exists(beside)) return QUrl::fromLocalFile(beside);
    const QString here = QDir::current().filePath(name);
    if (QFileInfo::exists(here)) return QUrl::fromLocalFile(here);
    const QString resource = QStringLiteral(":/help/") + name;
    if (QFileInfo::exists(resource)) return QUrl(QStringLiteral("qrc") + resource);
  }
  return {};
}

}  // namespace

THelpWindow::THelpWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(tr("Velmoran Help"));
  browser_->setObjectName(QStringLiteral("HelpText"));
  browser_->setOpenExternalLinks(false);
  auto* close = new QPushButton(tr("&Close"), this);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addWidget(close, 0, Qt::AlignRight);
  resize(680, 540);
}

// The headings of the document's topics, word for word.
QString THelpWindow::TopicName(int context) {
  switch (context) {
    case kHelpContents: return tr("Contents");
    case 10: return tr("Meld Table");
    case 20: return tr("How to Play");
    case 30: return tr("What's New in 4.0");
    case 50: return tr("Options: General");
    case 51: return tr("Options: Dealing");
    case 52: return tr("Options: Bidding");
    case 53: return tr("Options: Playing");
    case 54: return tr("Options: Scoring");
    case 55: return tr("Options: Card Backs");
    case 56: return tr("Options: Colors");
    case 60: return tr("Meld Values: Arounds");
    case 61: return tr("Meld Values: Runs and Marriages");
    case 62: return tr("Meld Values: Miscellaneous");
    case 70: return tr("Computer Personalities");
    default: return tr("Topic %1").arg(context);
  }
}

// Must match the anchors in the document: 20 gives "topic-20".
QString THelpWindow::AnchorName(int context) { return QStringLiteral("topic-%1").arg(context); }

void THelpWindow::ShowTopic(int context) {
  QUrl url = FindHelpDocument();
  if (url.isEmpty()) {
    browser_->setHtml(tr("<h3>%1</h3><p>No help text is installed yet.</p>"
                         "<p>The help document (%2) was not found beside the program.</p>")
                          .arg(TopicName(context).toHtmlEscaped(), QString::fromLatin1(kHelpFile)));
  } else {
    url.setFragment(context == kHelpContents ? QStringLiteral("contents") : AnchorName(context));
    browser_->setSource(url);
  }
  show();
  raise();
  activateWindow();
}

QString THelpWindow::ShownText() const { return browser_->toPlainText(); }
