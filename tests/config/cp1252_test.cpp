/*
 * Checks conversion between UTF-8 and the Windows-1252 bytes kept in the file, both ways, and that
 * text the code page cannot hold gives no result instead of a substitute.
 */
#include "config/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteSurvivesTheWayToUtf8AndBack) {
  std::string all;
  // Includes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, to which the code page assigns no character; they
  // must survive as well.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Cp1252ToUtf8(all);
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Cp1252, ConvertsTheCodePagesOwnCharacters) {
  struct Case {
    const char* Utf8;
    const char* Bytes;
  } cases[] = {
      {"Ann", "Ann"},
      {"Ren\xC3\xA9", "Ren\xE9"},  // é
      {"\xE2\x82\xAC"
       "5",
       "\x80"
       "5"},                 // €
      {"\xC5\x93", "\x9C"},  // œ
      {"\xC3\xBF", "\xFF"},  // ÿ
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp1252(c.Utf8), std::string(c.Bytes)) << c.Utf8;
    EXPECT_EQ(Cp1252ToUtf8(c.Bytes), c.Utf8);
  }
}

TEST(Cp1252, RefusesWhatItCannotStore) {
  EXPECT_FALSE(Utf8ToCp1252("\xC5\x81ukasz"));     // Ł
  EXPECT_FALSE(Utf8ToCp1252("\xE6\x9D\xB1"));      // a CJK character
  EXPECT_FALSE(Utf8ToCp1252("\xF0\x9F\x82\xA1"));  // a playing-card emoji
  EXPECT_FALSE(Utf8ToCp1252("\xC3"));              // cut short
  EXPECT_FALSE(Utf8ToCp1252("\xC0\xA9"));          // overlong form
  EXPECT_FALSE(Utf8ToCp1252("\xED\xA0\x80"));      // surrogate
  EXPECT_TRUE(Cp1252CanStore(U'\u00E9'));
  EXPECT_TRUE(Cp1252CanStore(U'\u20AC'));
  EXPECT_FALSE(Cp1252CanStore(U'\u0141'));
  // Counts code page bytes: the five UTF-8 bytes give 4.
  EXPECT_EQ(Cp1252Length("Ren\xC3\xA9"), 4);
  EXPECT_EQ(Cp1252Length("\xC5\x81"), std::nullopt);
}

}  // namespace
