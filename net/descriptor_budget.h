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
  bool Affords() { return AffordsCost(perClient_); }
  void Took() {
    ++clients_;
    ++unsettled_;
  }
  // A client taken has made its descriptors (its thread has started): a
  // count from now on sees them. Until then a count may not, so they are
  // added to it.
  void Settled() { --unsettled_; }
  void Released() { --clients_; }
  // The same for a refused connection kept open for a moment (one
  // descriptor): one that is not afforded is closed at once.
  bool AffordsRefusal() { return AffordsCost(1); }
  void TookRefusal() { ++refusals_; }
  void ReleasedRefusal() { --refusals_; }

 private:
  bool AffordsCost(int cost);
  bool Recount();
  long Estimate() const;

  int perClient_;
  int reserve_;
  long counted_ = -1;
  long clientsAtCount_ = 0;
  long clients_ = 0;
  long refusalsAtCount_ = 0;
  long refusals_ = 0;
  long unsettled_ = 0;
  long unsettledAtCount_ = 0;
  long askedAtCount_ = 0;
  long asked_ = 0;
  std::chrono::steady_clock::time_point countedAt_{};
};

// Descriptors this process has open, or -1 (with errno set) when they
// cannot be counted.
int OpenDescriptorCount();
// The most descriptors this process may have open.
long DescriptorLimit();
