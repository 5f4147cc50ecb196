// Every test program runs with a cache folder of its own: what the program
// caches (the product index) goes neither to the user's ~/.cache nor to
// another test program's. The folder is made before the tests start, named
// to the program and to the processes its tests start by XDG_CACHE_HOME,
// and removed with everything in it at the end.
#include <stdlib.h>

#include "tests/support/temp_dir.h"

namespace {

struct PrivateCache {
  vellix::testing_support::TempDir folder{"vellix-cache-"};
  PrivateCache() { ::setenv("XDG_CACHE_HOME", folder.path().c_str(), 1); }
};

const PrivateCache cache;

}  // namespace
