/*
 * Trims glibc's heap, keeping no extra padding; elsewhere the body is empty.
 */
#include "players/solver/freed_memory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}
