/*
 * Builds the notice an idle client gets before closing.
 */
#include "net/net_settings.h"

QByteArray IdleLine(int idleMs) {
  // Dividing by 1000.0 keeps fractions: 1500 reads as 1.5.
  return "Velmoran server: nothing received for " + QByteArray::number(idleMs / 1000.0) +
         " seconds; closing the connection.\n\r";
}
