#pragma once
// The profile record as bytes: 764 bytes, every field at its offset, all
// integers little-endian. A boolean is written as 0 or 1 and any non-zero
// byte reads as true. A text field is a length byte and its capacity of
// character bytes; a length byte above the capacity reads as the capacity
// (and is written back as the capacity), the bytes past the length are
// carried through unchanged, as are the reserved and opaque parts.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "config/config_fields.h"
#include "config/config_rec.h"

using TRecordBytes = std::array<uint8_t, kConfigRecordSize>;

TRecordBytes EncodeConfig(const TConfigRec& config);
TConfigRec DecodeConfig(const TRecordBytes& bytes);

struct TConfigFieldInfo {
  std::string Name;
  int Offset = 0;
  int Size = 0;
  TFieldKind Kind = TFieldKind::Named;
};

// The record's fields in file order with their byte sizes.
std::vector<TConfigFieldInfo> ConfigFieldLayout();

struct TConfigFieldValue {
  std::string Name;
  std::string Value;
};

// Every named field with its value as text, in offset order: texts as UTF-8,
// colours as 0x%08X, booleans 0 or 1, arrays comma-separated in stored order.
std::vector<TConfigFieldValue> DescribeConfig(const TConfigRec& config);
