// Time to load and post-process a segments feed of about 5 MB: the demo
// catalogue's models copied under new codes until the feed is that large,
// read from a built-in copy through the caching loader, the segments reader
// and the post-processing, as a language change does. The same feed is also
// generated at twice and four times the models (argument: the factor), and
// the parse of the same bytes alone is timed next to the whole load, so the
// reader's own share and the growth with the number of models show in one
// run ("per_model" stays flat where the load grows linearly).
#include "platform/engine/Application.h"
#include "platform/engine/JsonLimited.h"
#include "platform/engine/JsonTape.h"
#include "platform/engine/Player.h"
#include "platform/mvc/Facade.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/ApplicationFacade.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/resources/ResourceLoader.h"

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr std::size_t kTargetFeedBytes = 5 * 1024 * 1024;
const char* const kData = "Segments/Global/Resources/Data/";

json ReadResource(const std::string& aName)
{
    const auto text = ResourceLoader::ReadText(std::string(kData) + aName);
    if (!text) {
        std::fprintf(stderr, "bench_catalogue: the built-in resource %s is missing\n", aName.c_str());
        std::exit(1);
    }
    return json::parse(*text);
}

void WriteFile(const fs::path& aFile, const std::string& aText)
{
    fs::create_directories(aFile.parent_path());
    std::ofstream(aFile, std::ios::binary) << aText;
}

// The demo feeds with every model copied under new codes (and a bike mapping
// for each copy) until the segments feed reaches the target size.
struct GeneratedCatalogue {
    fs::path Root;
    std::size_t FeedBytes = 0;
    std::size_t Models = 0;

    std::string FeedText;

    explicit GeneratedCatalogue(int aFactor)
    {
        Root = fs::temp_directory_path() /
               ("bench-catalogue-" + std::to_string(::getpid()) + "-" + std::to_string(aFactor));
        json segments = ReadResource("fallback/v4.0/zor-prod-eu/en/segments/index");
        json mapping = ReadResource("fallback/v4.0/app/bikemapping");
        const json appData = ReadResource("appdata");
        const json originals = segments["Segment"];
        const json originalMaps = mapping;
        // Each copy adds about the size of the original models.
        const std::size_t baseBytes = segments.dump().size();
        std::size_t modelBytes = 0;
        for (const auto& segment : originals) {
            modelBytes += segment["Models"].dump().size();
        }
        const std::size_t target = kTargetFeedBytes * static_cast<std::size_t>(aFactor);
        const int copies = static_cast<int>((target - std::min(target, baseBytes)) / modelBytes);
        for (int copy = 1; copy <= copies; ++copy) {
            const std::string suffix = "-" + std::to_string(copy);
            for (std::size_t s = 0; s < originals.size(); ++s) {
                for (json model : originals[s]["Models"]) {
                    model["ProductModelID"] = model["ProductModelID"].get<std::string>() + suffix;
                    model["ProductModelCode"] = model["ProductModelCode"].get<std::string>() + suffix;
                    segments["Segment"][s]["Models"].push_back(model);
                }
            }
            for (json map : originalMaps) {
                map["modelCode"] = map["modelCode"].get<std::string>() + suffix;
                mapping.push_back(map);
            }
        }
        const std::string text = segments.dump();
        for (const auto& segment : segments["Segment"]) {
            Models += segment["Models"].size();
        }
        FeedBytes = text.size();
        FeedText = text;
        const fs::path data = Root / kData;
        WriteFile(data / "appdata.json", appData.dump());
        WriteFile(data / "fallback/v4.0/zor-prod-eu/en/segments/index.json", text);
        WriteFile(data / "fallback/v4.0/app/bikemapping.json", mapping.dump());
        for (const char* feed : {"filters", "keyfeatures", "cameradata", "audiomapping", "superseded"}) {
            WriteFile(data / "fallback/v4.0/app" / (std::string(feed) + ".json"),
                      ReadResource(std::string("fallback/v4.0/app/") + feed).dump());
        }
    }
    ~GeneratedCatalogue()
    {
        std::error_code ignored;
        fs::remove_all(Root, ignored);
    }
};

void QuietLogger()
{
    AppLogger::Reset();
    AppLogger::SetThrowWarnings(false);
    AppLogger::SetThrowErrors(false);
    AppLogger::SetLogCallback(nullptr);
    AppLogger::SetLogWarningCallback(nullptr);
    AppLogger::SetLogErrorCallback(nullptr);
}

// Feed size, models and the time per model of a run over aGenerated.
void Report(benchmark::State& aState, const GeneratedCatalogue& aGenerated)
{
    aState.counters["feed_MB"] = static_cast<double>(aGenerated.FeedBytes) / (1024.0 * 1024.0);
    aState.counters["models"] = static_cast<double>(aGenerated.Models);
    aState.counters["per_model"] =
        benchmark::Counter(static_cast<double>(aGenerated.Models),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    aState.SetBytesProcessed(static_cast<std::int64_t>(aState.iterations()) *
                             static_cast<std::int64_t>(aGenerated.FeedBytes));
}

// The parse of the segments feed's bytes alone into a tree of values, with
// the general reader of outside JSON and its limits.
void BM_ParseSegmentsFeed(benchmark::State& aState)
{
    const GeneratedCatalogue generated(static_cast<int>(aState.range(0)));
    for (auto _ : aState) {
        auto document = Engine::ReadJsonLimited(generated.FeedText, Engine::JsonKind::Feed, "segments feed");
        if (!document.is_object()) {
            aState.SkipWithError("the generated feed did not parse");
            break;
        }
        benchmark::DoNotOptimize(document);
    }
    Report(aState, generated);
}

// The same bytes read in place, as the segments feed reader reads them.
void BM_ReadSegmentsFeedInPlace(benchmark::State& aState)
{
    const GeneratedCatalogue generated(static_cast<int>(aState.range(0)));
    Engine::JsonTape tape;
    for (auto _ : aState) {
        if (!tape.Read(generated.FeedText, Engine::JsonKind::Feed, "segments feed") || !tape.Root().is_object()) {
            aState.SkipWithError("the generated feed did not parse");
            break;
        }
        benchmark::DoNotOptimize(tape.Root());
    }
    Report(aState, generated);
}

void BM_LoadAndPostProcessSegmentsFeed(benchmark::State& aState)
{
    QuietLogger();
    const GeneratedCatalogue generated(static_cast<int>(aState.range(0)));
    Engine::Application::SetPersistentDataPath((generated.Root / "appdata").string());
    ResourceLoader::SetContentRoot(generated.Root);

    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    auto loader = std::make_shared<CachingLoaderProxy>();
    facade->RegisterProxy(loader);
    auto catalogue = std::make_shared<ProductDataProxy>();
    facade->RegisterProxy(catalogue);
    facade->RegisterProxy(std::make_shared<CameraDataProxy>());
    facade->RegisterProxy(std::make_shared<AssetMappingProxy>());
    loader->SetHasInternet(false);
    loader->SetForceFallback(true);
    catalogue->LoadFeedData();
    if (!catalogue->isProductDataComplete) {
        aState.SkipWithError("the generated catalogue did not complete");
        return;
    }

    for (auto _ : aState) {
        catalogue->isProductDataComplete = false;
        catalogue->LoadProductData(true);
        if (!catalogue->isProductDataComplete) {
            aState.SkipWithError("the segments feed did not complete");
            break;
        }
    }
    const std::size_t loaded = catalogue->GetModels(true).size();
    Report(aState, generated);
    aState.counters["models"] = static_cast<double>(loaded);

    Mvc::Facade::RemoveCore(ApplicationFacade::KEY);
    ResourceLoader::SetContentRoot({});
    AppLogger::Reset();
}

BENCHMARK(BM_ParseSegmentsFeed)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ReadSegmentsFeedInPlace)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LoadAndPostProcessSegmentsFeed)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
