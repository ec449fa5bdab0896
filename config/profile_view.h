#pragma once
// The dialogs that the profile operations (players, options, meld table,
// personalities, record, saved game) talk to. Each dialog is a small struct
// of control values in and control values out; the window shows the real
// dialog, tests answer from a script.

#include "config/message_box.h"

class TProfileView : public virtual TMessageSink {
 public:
  ~TProfileView() override = default;
};
