#pragma once
// Names in the profile file are single-byte text in the Windows-1252 code
// page; the window and the rest of the program speak UTF-8. Every name
// crosses between the two here, so a name typed by the player reads back
// exactly as typed: characters the code page cannot hold are refused where
// they are typed (Cp1252CanStore), never stored as something else.
//
// The five byte values the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) read as the control characters of the same number, and write
// back to the same bytes, so any stored name survives a round trip.

#include <optional>
#include <string>
#include <string_view>

// Stored bytes to UTF-8. Never fails.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to stored bytes; nothing when the text is not valid UTF-8 or holds a
// character the code page cannot store.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

// Whether a character (a Unicode code point) can be stored.
bool Cp1252CanStore(char32_t codePoint);

// Whether every stored byte is a character a player can read: no control
// character (C0, DEL, nor the five undefined bytes). Names are made of
// these; a name with any other byte is damage.
bool Cp1252Printable(std::string_view stored);

// The number of stored bytes the text takes (one per character), or nothing
// when it cannot be stored. Limits such as "12 characters" count these.
std::optional<int> Cp1252Length(std::string_view utf8);
