#pragma once
// Whether the program can afford the descriptors of one more client. Running
// out of descriptors is not a refusal the libraries underneath report: a
// thread that cannot make its wake-up descriptor ends the whole program. So
// a client is taken only while, after it, the reserve is still free.

// True when `needed` more descriptors still leave `reserve` free under this
// process's limit; false when there are none left even to count them. Where
// they cannot be counted at all (no /proc), true.
bool DescriptorsToSpare(int needed, int reserve);

// Descriptors this process has open, or -1 when they cannot be counted.
int OpenDescriptorCount();
// The most descriptors this process may have open.
long DescriptorLimit();
