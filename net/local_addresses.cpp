/*
 * Joins this machine's IPv4 addresses into one text, skipping other protocols; empty when there
 * are none.
 */
#include <QNetworkInterface>

#include "net/net_settings.h"

QString LocalAddressList() {
  QString text;
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    if (address.protocol() != QAbstractSocket::IPv4Protocol) continue;
    text += QStringLiteral("   ") + address.toString();
  }
  return text;
}
