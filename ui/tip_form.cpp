/*
 * Lays out a fixed-size dialog by hand and shows one tip at a time, drawn at random from a list.
 * The constructor creates the controls; captions, colours and tips have to be set before the
 * window is shown, because the show event draws the first tip. That event and the next button both
 * store their draw in one static index, which ShowTip turns into text. The generator's state stays
 * with the caller and is reached through a reference.
 */
#include "ui/tip_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

#include "rules/random.h"
#include "ui/text_contrast.h"

// Static, so the index outlives each form; showEvent still replaces it with a new draw before a
// tip is shown.
quint16 TTipForm::currentTip_ = 0;

namespace {

// A light bulb with an exclamation mark, 23 x 32.
QPixmap LightBulb(qreal ratio) {
  // The pixmap is sized in device pixels, 46 x 64 at a ratio of 2, while the ratio set on it lets
  // the painter keep working in 23 x 32 units.
  QPixmap pm(QSize(23, 32) * ratio);
  pm.setDevicePixelRatio(ratio);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath glass;
  glass.addEllipse(QRectF(1.5, 1.5, 20, 20));
  glass.addRect(QRectF(7, 17, 9, 6));
  p.setPen(QPen(QColor(0x80, 0x70, 0x00), 1.2));
  p.setBrush(QColor(0xFF, 0xF0, 0x40));
  // The circle and the neck overlap between y = 17 and 21.5; simplified() merges them, so the pen
  // draws one outline without inner edges.
  p.drawPath(glass.simplified());
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x90, 0x90, 0x90));
  p.drawRect(QRectF(7, 23, 9, 2.2));
  p.drawRect(QRectF(7, 26, 9, 2.2));
  p.drawRoundedRect(QRectF(8.5, 29, 6, 2.5), 1, 1);
  p.setBrush(QColor(0xB0, 0x20, 0x00));
  p.drawRoundedRect(QRectF(10, 5, 3, 9.5), 1.2, 1.2);
  p.drawEllipse(QRectF(10, 16, 3, 3));
  return pm;
}

}  // namespace

// The form keeps a reference to the seed, not a copy, so the seed must outlive the form.
TTipForm::TTipForm(uint32_t& seed, std::function<void(uint32_t&)> reseed, QWidget* parent)
    : QDialog(parent), seed_(seed), reseed_(std::move(reseed)) {
  setObjectName("TipForm");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(533, 288);

  Header = new QLabel(this);
  Header->setObjectName("Header");
  QFont bold = Header->font();
  bold.setBold(true);
  Header->setFont(bold);
  Header->setGeometry(12, 14, 398, 24);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Sunken);
  Panel1->setGeometry(15, 54, 395, 198);
  // Without the fill the panel would not paint the background colour that SetTipBackground puts in
  // its palette.
  Panel1->setAutoFillBackground(true);

  Image1 = new QLabel(Panel1);
  Image1->setObjectName("Image1");
  Image1->setGeometry(20, 25, 23, 32);
  Image1->setPixmap(LightBulb(devicePixelRatioF()));

  TipHelp = new QLabel(Panel1);
  TipHelp->setObjectName("TipHelp");
  TipHelp->setFont(bold);
  TipHelp->setWordWrap(true);
  TipHelp->setGeometry(84, 34, 291, 23);

  TipText = new QLabel(Panel1);
  TipText->setObjectName("TipText");
  TipText->setWordWrap(true);
  TipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  TipText->setGeometry(86, 68, 295, 121);

  ShowAtStart = new QCheckBox(this);
  ShowAtStart->setObjectName("ShowAtStart");
  ShowAtStart->setGeometry(15, 261, 392, 21);

  Next = new QPushButton(this);
  Next->setObjectName("Next");
  Next->setGeometry(423, 55, 100, 32);
  // An auto-default button becomes the default while it has focus; with that off, Enter goes on
  // closing the window after a click on this button.
  Next->setAutoDefault(false);
  connect(Next, &QPushButton::clicked, this, &TTipForm::NextClick);

  auto* rule = new QFrame(this);
  rule->setObjectName("Bevel1");
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  rule->setGeometry(425, 97, 99, 2);

  CloseBtn = new QPushButton(this);
  CloseBtn->setObjectName("CloseBtn");
  CloseBtn->setGeometry(423, 122, 100, 31);
  CloseBtn->setDefault(true);
  connect(CloseBtn, &QPushButton::clicked, this, [this] { done(kResultOk); });

  // Needs the check box and both buttons to exist, so it comes last.
  SetCaptions(QString(), false);
}

void TTipForm::SetCaptions(const QString& appName, bool german) {
  if (german) {
    ShowAtStart->setText(appName.isEmpty()
                             ? QString::fromUtf8("&Dieses Dialogfeld beim nächsten Start zeigen")
                             : QString::fromUtf8("&Beim nächsten Start von %1 zeigen").arg(appName));
    Next->setText(QString::fromUtf8("&Nächster >"));
    CloseBtn->setText(QString::fromUtf8("&Schließen"));
  } else {
    ShowAtStart->setText(appName.isEmpty() ? tr("&Show this dialog on next Start")
                                           : tr("&Show this dialog on next Start of %1").arg(appName));
    Next->setText(tr("&Next >"));
    CloseBtn->setText(tr("&Close"));
  }
}

void TTipForm::SetTipBackground(const QColor& colour) {
  // The panel's words are the tool tip's text colour, as its background is
  // the tool tip's by default: the window's text colour of a dark theme
  // would vanish on a pale panel.
  QPalette p = Panel1->palette();
  p.setColor(QPalette::Window, colour);
  p.setColor(QPalette::WindowText, ReadableOn(QApplication::palette().color(QPalette::ToolTipText), colour));
  Panel1->setPalette(p);
}

void TTipForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous show comes from the window system, such as a restore after minimising; it must
  // not draw another tip or tick the box again.
  if (e->spontaneous()) return;
  ShowAtStart->setChecked(true);
  // Comes before the draw, so the count passed to Random is at least 1.
  if (tips_.isEmpty()) tips_ << tr("No tips available !");
  Next->setEnabled(tips_.size() > 1);
  reseed_(seed_);
  currentTip_ = static_cast<quint16>(Random(seed_, TipCount()));
  ShowTip();
  CloseBtn->setFocus();
}

void TTipForm::NextClick() {
  const quint16 shown = currentTip_;
  currentTip_ = static_cast<quint16>(Random(seed_, TipCount()));
  // The draw above counts as the first, so there are three at most: with tip 5 showing, 5 then 2
  // stops at 2, while 5, 5, 5 stays on 5.
  for (int draw = 2; draw <= 3 && currentTip_ == shown; ++draw)
    currentTip_ = static_cast<quint16>(Random(seed_, TipCount()));
  ShowTip();
}

// value() gives an empty text for an index outside the list.
void TTipForm::ShowTip() { TipText->setText(tips_.value(currentTip_)); }
