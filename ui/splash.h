#pragma once
// The window shown while the program loads: borderless, on top, centred,
// with an icon and "Velmoran is loading ...". Closed when the main window
// has been created.

#include <QWidget>

class TSplash : public QWidget {
  Q_OBJECT
 public:
  explicit TSplash(QWidget* parent = nullptr);
};
