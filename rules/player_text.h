#pragma once
// Texts the core makes for the player go through one hook, so that the window
// can show them in the player's language while the core needs no toolkit.
// Until a hook is installed every text is its English source, unchanged, which
// is what the headless tool and its reference runs rely on.
//
// The translation tools read the calls below: PlayerText(context, source) as a
// translate() call and PLAYER_TEXT_NOOP(context, source) as a marker for a text
// that is translated later, where it is shown. A text composed of parts is one
// whole sentence with numbered places (%1, %2, ...), filled by Filled, so that
// a translation may put the parts in its own order.

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the translation tools and leaves it as it is.
#define PLAYER_TEXT_NOOP(context, source) source

using TPlayerTextHook = std::string (*)(const char* context, const char* source);

// Installs the hook every later PlayerText call uses; nullptr returns to English.
void InstallPlayerTextHook(TPlayerTextHook hook);

// The player's text for the English source in context (the source itself
// without a hook, or when the hook has no translation).
std::string PlayerText(const char* context, const char* source);

// The pattern with %1..%9 replaced by the arguments in that order, wherever the
// pattern places them; a place with no argument stays as it is written.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> arguments);
