#include <cstdio>
int main() { std::puts("zendro-cli"); return 0; }
