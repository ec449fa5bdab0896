#pragma once
// Where the game server listens and how far a client may push it. By default
// it listens on this machine's loopback address only, on the telnet port;
// every local address (0.0.0.0) is a choice the user makes. Tests and callers
// that need another place pass their own values.

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <cstdint>

struct TServerSettings {
  QHostAddress Address = QHostAddress(QHostAddress::LocalHost);
  quint16 Port = 23;
  // Clients served at once. One more is sent kFullLine and closed; so is any
  // client that would leave fewer than kDescriptorReserve descriptors free.
  int MaxClients = 32;
  // The "*" test command's nap; never longer than kMaxSleepMs.
  int SleepMs = 5000;
  static constexpr int kMaxSleepMs = 5000;
  // Once a client has finished sending, how long it has to read what is still
  // queued for it before the connection is closed anyway.
  int FinishMs = 10000;
  // A client that sends nothing for this long is told IdleLine and closed,
  // so that silent connections cannot keep others out; 0: no limit. The
  // time does not run while the server itself holds the client back.
  int IdleMs = 300000;
  static constexpr int kMaxIdleSeconds = 24 * 60 * 60;

  // Unsent echo a client may have before the server stops reading from it.
  static constexpr qint64 kMaxUnsentBytes = 64 * 1024;
  // Collected line text a client may have waiting for the server window.
  static constexpr qsizetype kMaxWaitingLineChars = 64 * 1024;
  // Descriptors kept free for the rest of the program, and what one more
  // client costs (its socket and its thread's wake-up descriptors).
  static constexpr int kDescriptorReserve = 64;
  static constexpr int kDescriptorsPerClient = 3;
};

// What a client is told when it cannot be served.
inline constexpr char kFullLine[] = "Velmoran server is full.\n\r";
// What a client is told before the server closes an idle connection.
QByteArray IdleLine(int idleMs);

// The client window's peer: the telnet port of this machine.
struct TClientSettings {
  QHostAddress Address = QHostAddress(QHostAddress::LocalHost);
  quint16 Port = 23;
  // How long "&Read line" waits for a line.
  int ReadLineMs = 30000;
};

// Every IPv4 address of this machine, each after three blanks, in list order.
QString LocalAddressList();
