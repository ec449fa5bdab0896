#pragma once
// Messages to the player: a fixed text in a modal box with an icon and
// buttons, answered by the button pressed. The window shows them; tests
// answer them from a script.

#include <string>

enum class TMsgKind { Information, Warning, Error, Confirmation };
enum class TMsgButtons { Ok, YesNo, OkCancel, YesNoCancel };
enum class TMsgResult { Ok, Yes, No, Cancel };

class TMessageSink {
 public:
  virtual ~TMessageSink() = default;
  virtual TMsgResult ShowMessage(const std::string& text, TMsgKind kind, TMsgButtons buttons) = 0;
};
