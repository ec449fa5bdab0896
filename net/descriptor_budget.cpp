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

bool DescriptorsToSpare(int needed, int reserve) {
  errno = 0;
  const int open = OpenDescriptorCount();
  // Out of descriptors already, or no way to count them (no /proc): then
  // only the client limit guards.
  if (open < 0) return errno != EMFILE && errno != ENFILE;
  return static_cast<long>(open) + needed + reserve <= DescriptorLimit();
}
