// Velmoran: the splash while loading, then the card table until it closes.

#include <QApplication>

#include "app/network_wiring.h"
#include "ui/main_form.h"
#include "ui/splash.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Velmoran 4.0"));

  auto* splash = new TSplash;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  splash->show();
  QApplication::processEvents();

  TMainForm form;
  TNetworkWiring network(form);
  form.show();
  form.FinishCreation(splash);
  return QApplication::exec();
}
