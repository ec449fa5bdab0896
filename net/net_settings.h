#pragma once
// Where the game server listens and how far a client may push it. The defaults
// are the program's own: every local address on the telnet port. Tests and
// callers that need another place pass their own values.

#include <QHostAddress>
#include <QString>
#include <cstdint>

struct TServerSettings {
  QHostAddress Address = QHostAddress(QStringLiteral("0.0.0.0"));
  quint16 Port = 23;
  // More clients than this are refused at once (the connection is closed).
  int MaxClients = 32;
  // The "*" test command's nap; never longer than kMaxSleepMs.
  int SleepMs = 5000;
  static constexpr int kMaxSleepMs = 5000;
};

// The client window's peer: the telnet port of this machine.
struct TClientSettings {
  QHostAddress Address = QHostAddress(QHostAddress::LocalHost);
  quint16 Port = 23;
  // How long "&Read line" waits for a line.
  int ReadLineMs = 30000;
};

// Every IPv4 address of this machine, each after three blanks, in list order.
QString LocalAddressList();
