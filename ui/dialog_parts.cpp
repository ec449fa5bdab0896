/*
 * Makes the widgets that play dialogs are built from, and the base dialog that colours them. Parts
 * belong to the parent they are given, which deletes them, and are placed in pixels to suit the
 * fixed dialog size and the pixel-sized font.
 */
#include "ui/dialog_parts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "config/config_rec.h"
#include "ui/card_deck.h"
#include "ui/choice_card.h"
#include "ui/colour_rule.h"

QFont DialogFont() {
  QFont f(QStringLiteral("Nimbus Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(13);
  return f;
}

QLabel* DialogLabel(QWidget* parent, const char* name, const QString& text, QPoint pos, int tag) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  // Plain text keeps Qt from reading a '<' in the text as markup.
  label->setTextFormat(Qt::PlainText);
  SetTag(label, tag);
  label->move(pos);
  // Fits the text and font of this moment; a caller that changes either must size the label again.
  label->adjustSize();
  return label;
}

TMhCardDeck* DialogCard(QWidget* parent, const char* name, QPoint pos) {
  auto* card = new TMhCardDeck(parent);
  card->setObjectName(QString::fromLatin1(name));
  card->setGeometry(QRect(pos, QSize(71, 95)));
  return card;
}

TChoiceCard* DialogChoiceCard(QWidget* parent, const char* name, QPoint pos, QAccessible::Role role) {
  auto* card = new TChoiceCard(parent);
  card->setObjectName(QString::fromLatin1(name));
  card->setGeometry(QRect(pos, QSize(71, 95)));
  card->SetSpokenRole(role);
  return card;
}

QPushButton* DialogOk(QWidget* parent, QRect rect) {
  auto* ok = new QPushButton(QCoreApplication::translate("DialogParts", "OK"), parent);
  ok->setObjectName(QStringLiteral("OKBtn"));
  ok->setGeometry(rect);
  ok->setDefault(true);
  ok->setAutoDefault(true);
  return ok;
}

TPlayDialog::TPlayDialog(QWidget* parent, const char* name, const QString& caption, QSize client,
                         bool colourRule)
    : QDialog(parent), colourRule_(colourRule) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(caption);
  setFont(DialogFont());
  setFixedSize(client);
}

void TPlayDialog::showEvent(QShowEvent* e) {
  // Runs at each showing, so changed settings take effect the next time. The configuration is held
  // by pointer and must outlive that use; while it is null the colours stay as they are.
  if (colourRule_ && config_) ApplyColourRule(this, *config_, true);
  QDialog::showEvent(e);
}
