// The entry point of zendro-bench: runs every benchmark registered in bench/.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
