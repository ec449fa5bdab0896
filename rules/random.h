#pragma once
// The program's one random generator: a 32-bit linear congruential generator
// whose whole state is one word (TGameState::Seed).
//
//   step:         Seed := Seed * 134775813 + 1 (mod 2^32)
//   Random(N):    step, then the high 32 bits of the 64-bit product Seed * N,
//                 a value in 0..N-1
//   RandomReal(): step, then Seed / 2^32, a value in [0, 1)
//   clock reseed: Seed := ((hour * 60 + minute) * 60 + second) * 1000 + ms
//                 of the local time of day
//
// Game numbers seed the deals, so these formulas fix every deal bit for bit.
// The functions take the state word by reference so that the computer players
// can draw from a copy and leave the deals untouched.

#include <cstdint>

inline constexpr uint32_t kRandomMultiplier = 134775813;  // 0x08088405

inline constexpr void RandomStep(uint32_t& seed) { seed = seed * kRandomMultiplier + 1u; }

// The value 0..n-1 that Random(n) returns once the generator is in `state`.
inline constexpr int32_t DrawFromState(uint32_t state, int32_t n) {
  return static_cast<int32_t>((static_cast<uint64_t>(state) * static_cast<uint32_t>(n)) >> 32);
}

// n >= 1.
inline constexpr int32_t Random(uint32_t& seed, int32_t n) {
  RandomStep(seed);
  return DrawFromState(seed, n);
}

inline constexpr double RandomReal(uint32_t& seed) {
  RandomStep(seed);
  return static_cast<double>(seed) / 4294967296.0;
}

// The seed a time of day gives (hour 0..23, minute and second 0..59, ms 0..999).
inline constexpr uint32_t ClockSeed(int hour, int minute, int second, int millisecond) {
  return static_cast<uint32_t>(((hour * 60 + minute) * 60 + second) * 1000 + millisecond);
}

// Seed := the local time of day in milliseconds since midnight.
void ReseedFromClock(uint32_t& seed);

// Spreads the bits of a word over all of it (the finaliser of SplitMix64):
// the computer players seed generators of their own from what the table
// shows with it, so that the game's generator is never drawn from.
inline constexpr uint64_t MixSeed(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}
