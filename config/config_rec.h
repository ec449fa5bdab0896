#pragma once
// One player's profile: the rules of the game (options, meld values,
// personalities), the game saved at exit, the win/loss record, the names,
// and the window's place and colours. The file keeps one 764-byte record
// per player; this is the in-memory form, with the reserved and opaque parts
// carried so that a record read and written again keeps every byte it had.
// Where each field lies in the file is written down in config_fields.h
// alone, so the order here is free.
//
// The rules are the record's base: the computer players and the scoring
// take them without a copy and without seeing the rest.

#include <array>
#include <cstdint>

#include "config/text_field.h"
#include "rules/game_rules.h"

inline constexpr int kConfigRecordSize = 764;
inline constexpr uint8_t kConfigFormatTag = 31;

struct TConfigRec : TGameRules {
  uint8_t FormatTag = kConfigFormatTag;
  std::array<uint8_t, 261> OpaqueBlock{};
  int32_t GamesPlayed = 0;
  int32_t GamesWon = 0;
  int32_t GamesLost = 0;
  int32_t GamesTied = 0;
  int32_t CumulEW = 0;
  int32_t CumulNS = 0;
  int16_t RotateDeal = 0;
  bool Windows95Mode = false;
  bool ShowBeginBid = false;
  bool NewAtStart = false;
  bool Deleted = false;
  TText<12> NameNorth;
  TText<12> NameSouth;
  TText<12> NameEast;
  TText<12> NameWest;
  uint8_t Reserved15C = 0;
  bool ConfirmPass = true;
  bool KeyboardPlay = true;
  uint8_t Reserved160 = 0;
  uint8_t Reserved161 = 0;
  int32_t Reserved162 = 250;
  uint8_t Reserved166 = 0;
  TText<20> PlayerName;
  bool OldDealMethod = false;
  TText<20> LastPlayer;
  bool DoubleClickPlay = false;
  int16_t Reserved194 = 0;
  int32_t SavedScoreEW = 0;
  int32_t SavedScoreNS = 0;
  bool GameSaved = false;
  int32_t SavedGameNumber = 0;
  int16_t SavedHandsDealt = 0;
  bool ScoreClick = true;
  bool DealSequential = false;
  int32_t LastGameNumber = 1;
  bool BestToSouth = false;
  int16_t CardBack = 0;
  uint8_t Reserved1C8 = 0;
  std::array<int32_t, 4> Reserved289{};
  std::array<uint8_t, 14> Reserved299{};
  int16_t Reserved2A7 = 1;
  uint32_t TableColor = 0x8000000F;  // the system's button-face colour
  uint32_t GeneralColor = 0x00000000;
  uint32_t DataColor = 0x00800000;
  uint32_t ScoringColor = 0x00000080;
  uint32_t OtherColor = 0x00800080;
  uint8_t Reserved2BD = 0;
  int16_t WinHeight = 0;
  int16_t WinWidth = 0;
  int16_t WinTop = 0;
  int16_t WinLeft = 0;
  bool LimitGameNumbers = false;
  bool ReverseOrder = false;
  int32_t Reserved2E8 = 0;
  int32_t Reserved2EC = 60;
  uint8_t Reserved2F0 = 0;
  uint8_t Reserved2F1 = 1;
  bool ShowTips = true;
  uint8_t Reserved2F3 = 0;
  int32_t Reserved2F4 = 1;
  int32_t Reserved2F8 = 1;

  TConfigRec();
  friend bool operator==(const TConfigRec&, const TConfigRec&) = default;
};

// Gives every field its new-profile value, except the format tag, the opaque
// block and the 14 reserved bytes at 0x299, which keep what the record held.
void ResetConfig(TConfigRec& config);

// The rules the record holds, as the computer players and the scoring read
// them.
inline const TGameRules& RulesOf(const TConfigRec& config) { return config; }
