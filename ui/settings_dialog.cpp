/*
 * Builds the common frame of tabs and four buttons that a derived dialog fills. The derived
 * constructor adds its pages with AddPage, lays each one out, and calls FinishLayout last. Restore
 * and the help topic go through virtual methods, so the derived dialog decides what they do when a
 * button is clicked.
 */
#include "ui/settings_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/help_window.h"

TSettingsDialog::TSettingsDialog(QWidget* parent, const char* name, const QString& caption,
                                 const TSettingsButtonCaptions& captions, bool helpFirst)
    : QDialog(parent) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(caption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));

  auto button = [this](const QString& text, const char* objectName) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(objectName));
    // Qt makes buttons in a dialog auto-default, and a focused one would then take Enter from OK.
    b->setAutoDefault(false);
    b->setMinimumWidth(84);
    return b;
  };
  OKBtn = button(captions.Ok, "OKBtn");
  OKBtn->setDefault(true);
  CancelBtn = button(captions.Cancel, "CancelBtn");
  BitBtn1 = button(captions.Restore, "BitBtn1");
  BitBtn2 = button(captions.Help, "BitBtn2");
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // The virtual call is made at the click, when the derived dialog is complete.
  connect(BitBtn1, &QPushButton::clicked, this, [this] { RestoreClick(); });
  connect(BitBtn2, &QPushButton::clicked, this, &TSettingsDialog::HelpClick);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  // The two arrangements also reverse the order of OK and Cancel; the stretch pushes the later
  // buttons to the right.
  if (helpFirst) {
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    buttons->addWidget(CancelBtn);
    buttons->addWidget(OKBtn);
  } else {
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(10);
  layout->addWidget(PageControl1);
  layout->addLayout(buttons);
}

// The new page is empty and owned by the tab widget; its index is the order of the calls.
QWidget* TSettingsDialog::AddPage(const QString& title) {
  auto* page = new QWidget(PageControl1);
  PageControl1->addTab(page, title);
  return page;
}

// A page added or widened after this call would not enlarge the dialog.
void TSettingsDialog::FinishLayout() { setFixedSize(sizeHint()); }

void TSettingsDialog::HelpClick() {
  // Made on first use and kept, so later clicks turn the same window to the topic of the current
  // page.
  if (!help_) help_ = new THelpWindow(this);
  help_->ShowTopic(HelpContext());
}
