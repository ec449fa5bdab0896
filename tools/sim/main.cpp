#include <cstdio>
int main() { std::puts("velmoran-sim"); return 0; }
