// To be compared with `openssl speed -evp des-ede3`.
#include <benchmark/benchmark.h>

#include <string>

#include "BuildSettings.h"
#include "mirel/cipher/Des.h"

namespace {

// Times `Des_Go` on a buffer that it overwrites in place, so each round works on the output of the
// one before.
void SaveCipher(benchmark::State& state) {
    using build_settings::kLocalFileKey;
    const long size = state.range(0);
    std::string data(size, 'x');
    for ([[maybe_unused]] auto round : state) {
        Des().Des_Go(data.data(), data.data(), size, kLocalFileKey, sizeof kLocalFileKey, false);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(state.iterations() * size);
}
// Both sizes are multiples of the 8-byte DES block.
BENCHMARK(SaveCipher)->Arg(1024)->Arg(16384);

}  // namespace
