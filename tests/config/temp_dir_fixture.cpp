/*
 * Makes a scratch folder with mkdtemp, aborting the test run on failure, and later removes it with
 * cleanup errors swallowed, not thrown.
 */
#include "config/temp_dir_fixture.h"

#include <stdlib.h>

#include <cstdlib>
#include <system_error>

TTempDir::TTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velmoran-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  path_ = pattern;
}

TTempDir::~TTempDir() {
  std::error_code ec;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
  std::filesystem::remove_all(path_, ec);
}
