#pragma once
// Whether the program can afford the descriptors of one more client. Running
// out of descriptors is not a refusal the libraries underneath report: a
// thread that cannot make its wake-up descriptor ends the whole program. So
// a client is taken only while, after it, a reserve is still free.
//
// Counting the open descriptors takes time in proportion to their number, so
// the count is kept as an estimate, from the last count and the clients
// taken and released since, and made again every so many clients, or when
// the estimate comes near the limit (then at most every kRecountMs).

#include <chrono>

class TDescriptorBudget {
 public:
  static constexpr int kRecountEvery = 64;
  static constexpr int kRecountMs = 100;

  TDescriptorBudget(int perClient, int reserve) : perClient_(perClient), reserve_(reserve) {}

  // True when one more client still leaves the reserve free; true too where
  // descriptors cannot be counted at all (no /proc).
  bool Affords();
  void Took() { ++clients_; }
  void Released() { --clients_; }

 private:
  bool Recount();
  long Estimate() const;

  int perClient_;
  int reserve_;
  long counted_ = -1;
  long clientsAtCount_ = 0;
  long clients_ = 0;
  long askedAtCount_ = 0;
  long asked_ = 0;
  std::chrono::steady_clock::time_point countedAt_{};
};

// Descriptors this process has open, or -1 (with errno set) when they
// cannot be counted.
int OpenDescriptorCount();
// The most descriptors this process may have open.
long DescriptorLimit();
