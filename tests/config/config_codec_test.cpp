/*
 * Pins down the binary form of a configuration record: which field sits at which offset, in what
 * byte order, and what decoding does with bytes that no encoder would write. kLayout is an
 * independent copy of the table that ConfigFieldLayout returns, and the first tests hold the codec
 * to it field by field. VisitConfigFields is the way in for generic checks: it hands each field,
 * with its name and offset, to a callback, which Disturb uses to alter one field and the
 * round-trip test to find booleans and texts. The last test covers DescribeConfig, the readable
 * listing.
 */
#include "config/config_codec.h"

#include <gtest/gtest.h>

#include <random>
#include <type_traits>

namespace {

// Offset and Size are in bytes, counted from the start of the record.
struct TExpectedField {
  const char* Name;
  int Offset;
  int Size;
};

// The record layout, field by field.
constexpr TExpectedField kLayout[] = {
    {"FormatTag", 0x000, 1},       {"OpaqueBlock", 0x001, 261},    {"GamesPlayed", 0x106, 4},
    {"GamesWon", 0x10A, 4},        {"GamesLost", 0x10E, 4},        {"GamesTied", 0x112, 4},
    {"CumulEW", 0x116, 4},         {"CumulNS", 0x11A, 4},          {"RotateDeal", 0x11E, 2},
    {"Windows95Mode", 0x120, 1},   {"ShowBeginBid", 0x121, 1},     {"ScoreToWin", 0x122, 4},
    {"NewAtStart", 0x126, 1},      {"Deleted", 0x127, 1},          {"NameNorth", 0x128, 13},
    {"NameSouth", 0x135, 13},      {"NameEast", 0x142, 13},        {"NameWest", 0x14F, 13},
    {"Reserved15C", 0x15C, 1},     {"PassFour", 0x15D, 1},         {"ConfirmPass", 0x15E, 1},
    {"KeyboardPlay", 0x15F, 1},    {"Reserved160", 0x160, 1},      {"Reserved161", 0x161, 1},
    {"Reserved162", 0x162, 4},     {"Reserved166", 0x166, 1},      {"PlayerName", 0x167, 21},
    {"OldDealMethod", 0x17C, 1},   {"LastPlayer", 0x17D, 21},      {"AllowRuff", 0x192, 1},
    {"DoubleClickPlay", 0x193, 1}, {"Reserved194", 0x194, 2},      {"SavedScoreEW", 0x196, 4},
    {"SavedScoreNS", 0x19A, 4},    {"GameSaved", 0x19E, 1},        {"SavedGameNumber", 0x19F, 4},
    {"SavedHandsDealt", 0x1A3, 2}, {"ScoreClick", 0x1A5, 1},       {"DealSequential", 0x1A6, 1},
    {"LastGameNumber", 0x1A7, 4},  {"BestToSouth", 0x1AB, 1},      {"MinimumBid", 0x1AC, 4},
    {"BidByTens", 0x1B0, 1},       {"MarrForAnyBid", 0x1B1, 1},    {"MarrToWinBid", 0x1B2, 1},
    {"ScaleBid", 0x1B3, 1},        {"CountersToSave", 0x1B4, 4},   {"CountersForMeld", 0x1B8, 4},
    {"LastTrickPoints", 0x1BC, 4}, {"PointsForSave", 0x1C0, 4},    {"BidderWinsIfBoth", 0x1C4, 1},
    {"OnlyBidderWins", 0x1C5, 1},  {"CardBack", 0x1C6, 2},         {"Reserved1C8", 0x1C8, 1},
    {"AcesAround", 0x1C9, 16},     {"TensAround", 0x1D9, 16},      {"KingsAround", 0x1E9, 16},
    {"QueensAround", 0x1F9, 16},   {"JacksAround", 0x209, 16},     {"Runs", 0x219, 16},
    {"Pinochles", 0x229, 16},      {"FourOfKindTrump", 0x239, 20}, {"FourOfKindOther", 0x24D, 20},
    {"TrumpMarriages", 0x261, 16}, {"OtherMarriages", 0x271, 16},  {"MeldMinimum", 0x281, 4},
    {"MeldBase", 0x285, 4},        {"Reserved289", 0x289, 16},     {"Reserved299", 0x299, 14},
    {"Reserved2A7", 0x2A7, 2},     {"TableColor", 0x2A9, 4},       {"GeneralColor", 0x2AD, 4},
    {"DataColor", 0x2B1, 4},       {"ScoringColor", 0x2B5, 4},     {"OtherColor", 0x2B9, 4},
    {"Reserved2BD", 0x2BD, 1},     {"WinHeight", 0x2BE, 2},        {"WinWidth", 0x2C0, 2},
    {"WinTop", 0x2C2, 2},          {"WinLeft", 0x2C4, 2},          {"LimitGameNumbers", 0x2C6, 1},
    {"ReverseOrder", 0x2C7, 1},    {"PlaySkill", 0x2C8, 4},        {"BidSkill", 0x2CC, 4},
    {"Aggressiveness", 0x2D0, 8},  {"Randomness", 0x2D8, 8},       {"Sandbag", 0x2E0, 8},
    {"Reserved2E8", 0x2E8, 4},     {"Reserved2EC", 0x2EC, 4},      {"Reserved2F0", 0x2F0, 1},
    {"Reserved2F1", 0x2F1, 1},     {"ShowTips", 0x2F2, 1},         {"Reserved2F3", 0x2F3, 1},
    {"Reserved2F4", 0x2F4, 4},     {"Reserved2F8", 0x2F8, 4},
};

// Walks the table with next as the first byte not yet covered. OpaqueBlock, for instance, starts
// at 1 and is 261 long, so GamesPlayed must start at 262, which is 0x106. The last field ends at
// 0x2F8 + 4 = 764.
TEST(ConfigCodec, LayoutIsTheRecordTableAndTilesAllBytes) {
  const auto layout = ConfigFieldLayout();
  // Must stop the test on a mismatch, because the loop uses the same index for both tables.
  ASSERT_EQ(layout.size(), std::size(kLayout));
  int next = 0;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    SCOPED_TRACE(kLayout[i].Name);
    EXPECT_EQ(layout[i].Name, kLayout[i].Name);
    EXPECT_EQ(layout[i].Offset, kLayout[i].Offset);
    EXPECT_EQ(layout[i].Size, kLayout[i].Size);
    EXPECT_EQ(layout[i].Offset, next) << "gap or overlap";
    next = layout[i].Offset + layout[i].Size;
  }
  EXPECT_EQ(next, kConfigRecordSize);
}

// Changes one field so that every one of its bytes differs from the
// default record's.
template <class T>
void Disturb(T& field) {
  if constexpr (std::is_same_v<T, bool>) {
    // Complementing would not do for a bool: ~true is -2, which converts back to true and leaves
    // the field unchanged.
    field = !field;
  } else if constexpr (std::is_integral_v<T>) {
    // Flipping every bit changes every byte: 350, or 0x0000015E, becomes 0xFFFFFEA1.
    field = static_cast<T>(~field);
  } else if constexpr (requires { field.Raw; }) {
    for (auto& b : field.Raw) b = static_cast<uint8_t>(~b);
    constexpr int kCapacity = std::remove_cvref_t<decltype(field)>::kCapacity;
    // Raw[0] is the length and needs a valid value: the 5 of South would flip to 250, which
    // decoding cuts to the capacity, and the record would not compare equal afterwards. It becomes
    // the capacity, here 12, or one less if it was the capacity already.
    field.Raw[0] = static_cast<uint8_t>(field.Raw[0] == kCapacity ? kCapacity - 1 : kCapacity);
  } else {
    for (auto& item : field) Disturb(item);
  }
}

// Alters one field at a time and compares the encoded record with the default one: bytes outside
// the field must stay the same, the field's own must change, and decoding must give the altered
// record back.
TEST(ConfigCodec, EachFieldIsWrittenAtItsOffsetAndNowhereElse) {
  const TConfigRec base;
  const TRecordBytes baseBytes = EncodeConfig(base);
  for (const auto& f : kLayout) {
    SCOPED_TRACE(f.Name);
    TConfigRec changed = base;
    VisitConfigFields(changed, [&](const char* name, int, auto& field, TFieldKind) {
      // Wrapped in string_view so that the text is compared and not the two pointers.
      if (std::string_view(name) == f.Name) Disturb(field);
    });
    const TRecordBytes bytes = EncodeConfig(changed);
    for (int i = 0; i < kConfigRecordSize; ++i) {
      const bool inside = i >= f.Offset && i < f.Offset + f.Size;
      if (!inside) {
        EXPECT_EQ(bytes[i], baseBytes[i]) << "byte " << i;
      }
    }
    // Satisfied by a single differing byte; the decoding below is what shows that the whole
    // altered value was stored.
    EXPECT_NE(std::vector<uint8_t>(bytes.begin() + f.Offset, bytes.begin() + f.Offset + f.Size),
              std::vector<uint8_t>(baseBytes.begin() + f.Offset, baseBytes.begin() + f.Offset + f.Size));
    EXPECT_EQ(DecodeConfig(bytes), changed);
  }
}

TEST(ConfigCodec, KnownValuesAreLittleEndianAtTheirOffsets) {
  TConfigRec c;
  // The 10 is expected at 0x2E4, four bytes into Sandbag's eight, so PersonalityIndex does not put
  // seat 1 in the first entry.
  c.Personality.Sandbag[PersonalityIndex(1)] = 10;  // West
  c.SavedGameNumber = 0x01020304;
  c.RotateDeal = -2;
  const TRecordBytes b = EncodeConfig(c);
  EXPECT_EQ(b[0x000], 31);
  // 350 is 0x15E, so the low byte 5E comes first, then 01.
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 0x122, b.begin() + 0x126),
            (std::vector<uint8_t>{0x5E, 1, 0, 0}));
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 0x2A9, b.begin() + 0x2AD),
            (std::vector<uint8_t>{0x0F, 0, 0, 0x80}));
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 0x19F, b.begin() + 0x1A3), (std::vector<uint8_t>{4, 3, 2, 1}));
  // -2 in sixteen bits is 0xFFFE, stored low byte first.
  EXPECT_EQ(b[0x11E], 0xFE);
  EXPECT_EQ(b[0x11F], 0xFF);
  // A text is a length byte followed by its characters, so the five letters of South take six
  // bytes.
  EXPECT_EQ(std::string(b.begin() + 0x167, b.begin() + 0x16D), "\x05South");
  EXPECT_EQ(b[0x2E4], 10);
  EXPECT_EQ(b[0x2E5], 0);
  // The table holds four-byte numbers starting with the value for one pinochle, so the fourth
  // begins 3 * 4 = 12 bytes in.
  EXPECT_EQ(b[0x229 + 12], 180);  // four pinochles
  EXPECT_EQ(b[0x15E], 1);         // ConfirmPass
  EXPECT_EQ(b[0x2F1], 1);         // a reserved default
}

TEST(ConfigCodec, AnyRecordReadsAndWritesBackByteForByte) {
  // Booleans read any non-zero byte as true and text lengths above the
  // capacity as the capacity; every other byte comes back as it was.
  std::vector<int> boolAt;
  // Holds the offset of each text's length byte with the capacity that limits it.
  std::vector<std::pair<int, int>> textAt;
  const TConfigRec probe;
  VisitConfigFields(probe, [&](const char*, int offset, const auto& field, TFieldKind) {
    using T = std::remove_cvref_t<decltype(field)>;
    if constexpr (std::is_same_v<T, bool>) boolAt.push_back(offset);
    if constexpr (requires { T::kCapacity; }) textAt.emplace_back(offset, T::kCapacity);
  });
  // A fixed seed gives the same 200 records on every run, so a failing round can be repeated.
  std::mt19937 random(2024);
  for (int round = 0; round < 200; ++round) {
    TRecordBytes in;
    for (auto& b : in) b = static_cast<uint8_t>(random());
    TRecordBytes expected = in;
    // A stored 0x37, for example, is read as true and written back as 1.
    for (int at : boolAt) expected[at] = in[at] != 0 ? 1 : 0;
    // A length of 200 in a 13-byte name field comes back as 12; the character bytes stay as they
    // were, even those past the length.
    for (auto [at, capacity] : textAt) expected[at] = static_cast<uint8_t>(std::min<int>(in[at], capacity));
    EXPECT_EQ(EncodeConfig(DecodeConfig(in)), expected);
    // A well-formed record comes back exactly.
    EXPECT_EQ(EncodeConfig(DecodeConfig(expected)), expected);
  }
}

// The false length of 255 would reach far past the field. Reading stops after the 12 letters a to
// l, and NameSouth, which starts at the very next byte, 0x135, keeps its own text.
TEST(ConfigCodec, OverlongTextLengthStaysInsideItsField) {
  TRecordBytes b = EncodeConfig(TConfigRec());
  b[0x128] = 255;  // NameNorth's length byte
  for (int i = 1; i <= 12; ++i) b[0x128 + i] = static_cast<uint8_t>('a' + i - 1);
  const TConfigRec c = DecodeConfig(b);
  EXPECT_EQ(c.NameNorth.Str(), "abcdefghijkl");
  EXPECT_EQ(c.NameSouth.Str(), "South");
}

TEST(ConfigCodec, DescribeListsNamedFieldsInOffsetOrder) {
  TConfigRec c;
  c.PlayerName = "Ren\xE9";  // é in the file's code page
  const auto fields = DescribeConfig(c);
  // front and back below are undefined on an empty list, so the test must stop here.
  ASSERT_FALSE(fields.empty());
  EXPECT_EQ(fields.front().Name, "FormatTag");
  // The three fields after ShowTips are all reserved, so it closes the list.
  EXPECT_EQ(fields.back().Name, "ShowTips");
  // A search with rfind from position 0 can match only at the start, which makes it a prefix test.
  for (const auto& f : fields) EXPECT_EQ(f.Name.rfind("Reserved", 0), std::string::npos) << f.Name;
  auto value = [&](const std::string& name) {
    for (const auto& f : fields)
      if (f.Name == name) return f.Value;
    // A field that is not listed yields this text, so the comparison fails with a clear message.
    return std::string("(missing)");
  };
  EXPECT_EQ(value("PlayerName"), "Ren\xC3\xA9");
  EXPECT_EQ(value("TableColor"), "0x8000000F");
  EXPECT_EQ(value("ConfirmPass"), "1");
  EXPECT_EQ(value("Pinochles"), "4,30,90,180");
  EXPECT_EQ(value("Randomness"), "1,1,1,1");
  EXPECT_EQ(value("ScoreToWin"), "350");
}

}  // namespace
