#pragma once
// Memory freed stays with the C library's allocator, which hands it out
// again but seldom gives it back to the system on its own after large
// blocks (it raises the size it takes straight from the system to the
// largest block freed). After large work that is over, such as an analysis
// whose search tables are gone, this gives back what it can.

// Returns the memory freed and not in use to the system, where the C
// library can (glibc); does nothing elsewhere.
void ReturnFreedMemory();
