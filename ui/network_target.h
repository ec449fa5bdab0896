#pragma once
// What the Network menu reaches: the line server with its status window and the
// client window. They live in the network library, which the window does not link;
// the program hands the window an implementation (app/). Without one the menu's
// commands do nothing, as a disabled menu should.

#include <QString>

class TNetworkTarget {
 public:
  virtual ~TNetworkTarget() = default;

  // Listens on the first call and shows the status window with this machine's
  // addresses; false, with the reason, when listening failed.
  virtual bool StartServer(QString& error) = 0;
  virtual void SetServerWindowShown(bool shown) = 0;
  virtual bool ServerWindowShown() const = 0;
  virtual void ShowClientWindow() = 0;
  virtual void DisconnectClient() = 0;
};
