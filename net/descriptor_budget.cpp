#include "net/descriptor_budget.h"

#include <dirent.h>
#include <sys/resource.h>

#include <cerrno>
#include <climits>

int OpenDescriptorCount() {
  DIR* dir = ::opendir("/proc/self/fd");
  if (dir == nullptr) return -1;
  int count = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] != '.') ++count;
  }
  ::closedir(dir);
  // The listing's own descriptor was among them.
  return count - 1;
}

long DescriptorLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return LONG_MAX;
  return static_cast<long>(limit.rlim_cur);
}

long TDescriptorBudget::Estimate() const {
  return counted_ + (clients_ - clientsAtCount_ + unsettledAtCount_) * perClient_ +
         (refusals_ - refusalsAtCount_);
}

bool TDescriptorBudget::Recount() {
  errno = 0;
  const int open = OpenDescriptorCount();
  countedAt_ = std::chrono::steady_clock::now();
  if (open < 0) {
    counted_ = -1;
    return false;
  }
  counted_ = open;
  clientsAtCount_ = clients_;
  refusalsAtCount_ = refusals_;
  unsettledAtCount_ = unsettled_;
  askedAtCount_ = asked_;
  return true;
}

bool TDescriptorBudget::AffordsCost(int cost) {
  // Room is kept for what is open only while a connection is decided: its
  // own descriptor, which the estimate has not seen, and a count's listing.
  constexpr long kInFlight = 2;
  const long limit = DescriptorLimit() - kInFlight;
  const auto now = std::chrono::steady_clock::now();
  const bool near = counted_ >= 0 && Estimate() + cost + reserve_ > limit;
  const bool due = counted_ < 0 || asked_ - askedAtCount_ >= kRecountEvery ||
                   (near && now - countedAt_ >= std::chrono::milliseconds(kRecountMs));
  if (due && !Recount()) {
    // Out of descriptors already, or no way to count them: then only the
    // client limit guards.
    return errno != EMFILE && errno != ENFILE;
  }
  ++asked_;
  return Estimate() + cost + reserve_ <= limit;
}
