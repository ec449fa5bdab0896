/*
 * Builds the loading window entirely in its constructor; showing and closing it are left to its
 * owner.
 */
#include "ui/splash.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>

TSplash::TSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TSplash"));
  setWindowTitle(tr("Velmoran"));
  setFixedSize(351, 61);
  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  auto* text = new QLabel(tr("Velmoran is loading ..."), this);
  text->setObjectName(QStringLiteral("Label1"));
  QFont f = text->font();
  f.setBold(true);
  f.setPixelSize(16);
  text->setFont(f);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(icon);
  layout->addWidget(text, 1);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Subtracting the window's own centre turns the middle of the screen, taskbars left out, into
    // a top left corner. Without a primary screen the position is not set.
    move(screen->availableGeometry().center() - rect().center());
  }
}
