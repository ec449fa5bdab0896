/*
 * Builds two dialogs in code, with no form file: the About box and the longer note it can open
 * over itself. The box is handed the second dialog by pointer and runs it modally from its More
 * button. Widgets and layouts end up parented to their dialog, which deletes them with itself.
 * Colours are not set while building but in showEvent, from the configuration that SetConfig must
 * have supplied by then.
 */
#include "ui/about_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "config/config_rec.h"
#include "rules/cards.h"
#include "ui/card_deck.h"
#include "ui/colour_rule.h"
#include "ui/game_dialog_parts.h"

namespace {

QPixmap Logo() {
  QPixmap pixmap(96, 96);
  // A new pixmap starts with undefined contents; clearing it to transparent lets the dialog show
  // through outside the rounded corners.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0, 110, 50));
  p.setPen(QPen(QColor(200, 160, 40), 4));
  // The pen is 4 wide and centred on the edge, so a rectangle from 4 to 92 paints from 2 to 94 and
  // the border is not cut off at 96.
  p.drawRoundedRect(QRectF(4, 4, 88, 88), 14, 14);
  QFont f(QStringLiteral("Nimbus Serif"));
  // If the named font is not installed, the hint asks Qt for another serif face.
  f.setStyleHint(QFont::Serif);
  f.setBold(true);
  // Sized in pixels, not points, so the letter keeps its proportion to the 96-pixel square at any
  // screen resolution.
  f.setPixelSize(64);
  p.setFont(f);
  p.setPen(QColor(240, 220, 150));
  p.drawText(QRectF(0, 0, 96, 96), Qt::AlignCenter, QStringLiteral("V"));
  return pixmap;
}

}  // namespace

TAboutMoreDlg::TAboutMoreDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TAboutMoreDlg"));
  setWindowTitle(tr("More about Velmoran"));
  auto* logo = new QLabel(this);
  logo->setObjectName(QStringLiteral("Logo"));
  logo->setPixmap(Logo());
  Note = new QPlainTextEdit(this);
  Note->setObjectName(QStringLiteral("Note"));
  Note->setReadOnly(true);
  Note->setPlainText(
      tr("Velmoran plays four-handed partnership pinochle with the double deck: eighty cards, four "
         "each of Ace, Ten, King, Queen and Jack in every suit, and no nines.\n\n"
         "The rules follow the double-deck game as it is commonly played at home and in clubs: an "
         "auction for the right to name trump, an optional exchange of four cards with the partner, "
         "meld counted from a table of values, and twenty tricks in which Aces, Tens and Kings count. "
         "Most of the house rules are options.\n\n"
         "For the complete rules see the help: Help, Contents."));
  OKBtn = new QPushButton(tr("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  auto* top = new QHBoxLayout;
  top->addWidget(logo, 0, Qt::AlignTop);
  // Stretch 1 against the logo's 0 gives the note all the extra width when the dialog is enlarged.
  top->addWidget(Note, 1);
  auto* layout = new QVBoxLayout(this);
  UsePlatformMargins(layout, this);
  layout->addLayout(top);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addStretch();
  AddButtonRow(layout, buttons, this);
  resize(480, 330);
}

void TAboutMoreDlg::showEvent(QShowEvent* e) {
  // Without a configuration the dialog keeps its ordinary palette. The colours go on before the
  // base class handles the event.
  if (config_) ApplyColourRule(this, *config_, true);
  QDialog::showEvent(e);
}

// The box keeps `more` without taking ownership, so that dialog must stay alive as long as the
// button can be pressed. It may be null, and More Info then does nothing.
TAboutBox::TAboutBox(TAboutMoreDlg* more, QWidget* parent) : QDialog(parent), more_(more) {
  setObjectName(QStringLiteral("TAboutBox"));
  setWindowTitle(tr("About Velmoran"));
  auto* product = new QLabel(tr("Velmoran"), this);
  product->setObjectName(QStringLiteral("ProductName"));
  // A copy of the label's own font, so only size and weight change and the family stays.
  QFont big = product->font();
  big.setPixelSize(28);
  big.setBold(true);
  product->setFont(big);
  SetTag(product, 2);
  auto* version = new QLabel(QStringLiteral("4.0"), this);
  version->setObjectName(QStringLiteral("Version"));
  SetTag(version, 1);
  auto* queen = new TMhCardDeck(this);
  queen->setObjectName(QStringLiteral("MhCardDeck1"));
  queen->SetSuit(kSpades);
  queen->SetValue(kQueen);
  auto* jack = new TMhCardDeck(this);
  jack->setObjectName(QStringLiteral("MhCardDeck2"));
  jack->SetSuit(kDiamonds);
  jack->SetValue(kJack);
  // A fixed size keeps the layout from stretching the two card pictures.
  for (TMhCardDeck* c : {queen, jack}) c->setFixedSize(71, 95);
  OKBtn = new QPushButton(tr("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKButton"));
  OKBtn->setDefault(true);
  MoreBtn = new QPushButton(tr("&More Info"), this);
  MoreBtn->setObjectName(QStringLiteral("MoreBtn"));
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(MoreBtn, &QPushButton::clicked, this, [this] {
    // exec returns only when the second dialog is closed; this box stays open beneath it.
    if (more_) more_->exec();
  });

  auto* cards = new QHBoxLayout;
  cards->addWidget(queen);
  cards->addWidget(jack);
  auto* text = new QVBoxLayout;
  text->addWidget(product);
  text->addWidget(version);
  text->addStretch();
  auto* top = new QHBoxLayout;
  top->addLayout(cards);
  top->addSpacing(2 * PlatformSpacing(this));
  top->addLayout(text, 1);
  auto* buttons = new QHBoxLayout;
  // Equal stretches at both ends keep the two buttons centred.
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(MoreBtn);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  UsePlatformMargins(layout, this);
  layout->addLayout(top);
  AddButtonRow(layout, buttons, this);
}

void TAboutBox::showEvent(QShowEvent* e) {
  if (config_) ApplyColourRule(this, *config_, true);
  QDialog::showEvent(e);
}
