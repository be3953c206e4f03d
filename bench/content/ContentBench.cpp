// Cost of the content readers on inputs built to be expensive: dependency
// chains and deep JSON of growing size (the fitted complexity should read
// O(N)).
#include "platform/content/AssetBundleManifest.h"
#include "platform/engine/JsonLimited.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void DependencyChain(benchmark::State& aState)
{
    const int count = int(aState.range(0));
    Engine::AssetBundleManifest manifest;
    for (int i = 0; i < count; ++i)
        manifest.Add({"b" + std::to_string(i), "", {"b" + std::to_string(i + 1)}});
    for (auto _ : aState)
        benchmark::DoNotOptimize(manifest.GetAllDependencies("b0"));
    aState.SetComplexityN(count);
}
BENCHMARK(DependencyChain)->RangeMultiplier(4)->Range(1 << 10, 1 << 17)->Complexity(benchmark::oN);

void DeepJsonRefusal(benchmark::State& aState)
{
    const std::size_t levels = std::size_t(aState.range(0));
    const std::string text = std::string(levels, '[') + std::string(levels, ']');
    for (auto _ : aState)
        benchmark::DoNotOptimize(Engine::ReadJsonLimited(text, Engine::JsonKind::Feed, "bench"));
    aState.SetComplexityN(std::int64_t(levels));
}
BENCHMARK(DeepJsonRefusal)->RangeMultiplier(4)->Range(1 << 12, 1 << 20)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
