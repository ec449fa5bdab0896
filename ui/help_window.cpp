#include "ui/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr char kHelpFile[] = "velmoran_help.html";

QString FindHelpDocument() {
  const QString beside =
      QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kHelpFile));
  if (QFileInfo::exists(beside)) return beside;
  const QString here = QDir::current().filePath(QString::fromLatin1(kHelpFile));
  return QFileInfo::exists(here) ? here : QString();
}

}  // namespace

THelpWindow::THelpWindow(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Velmoran Help"));
  browser_->setObjectName(QStringLiteral("HelpText"));
  browser_->setOpenExternalLinks(false);
  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(browser_);
  layout->addWidget(close, 0, Qt::AlignRight);
  resize(560, 420);
}

QString THelpWindow::TopicName(int context) {
  switch (context) {
    case kHelpContents: return QStringLiteral("Contents");
    case 10: return QStringLiteral("Meld table");
    case 20: return QStringLiteral("How to play");
    case 30: return QStringLiteral("What's new in 4.0");
    default: return QStringLiteral("Topic %1").arg(context);
  }
}

void THelpWindow::ShowTopic(int context) {
  const QString document = FindHelpDocument();
  if (document.isEmpty()) {
    browser_->setHtml(QStringLiteral("<h3>%1</h3><p>No help text is installed yet.</p>"
                                     "<p>The help document (%2) was not found beside the program.</p>")
                          .arg(TopicName(context).toHtmlEscaped(), QString::fromLatin1(kHelpFile)));
  } else {
    QUrl url = QUrl::fromLocalFile(document);
    if (context != kHelpContents) url.setFragment(QStringLiteral("topic-%1").arg(context));
    browser_->setSource(url);
  }
  show();
  raise();
  activateWindow();
}

QString THelpWindow::ShownText() const { return browser_->toPlainText(); }
