#pragma once
// The one application object the network tests need for their event loops.

class QApplication;

QApplication& NetTestApp();
