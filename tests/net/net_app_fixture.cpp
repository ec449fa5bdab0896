/*
 * Returns the process-wide QApplication, adopting an existing instance or creating one on the
 * first call; argc and argv are static because Qt keeps referring to them.
 */
#include "net_app_fixture.h"

#include <QApplication>

QApplication& NetTestApp() {
  static int argc = 1;
  static char name[] = "net_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = qobject_cast<QApplication*>(QApplication::instance())
                                 ? qobject_cast<QApplication*>(QApplication::instance())
                                 : new QApplication(argc, argv);
  return *app;
}
