// Fuzz entry points of the system's readers: the content feeds, the asset
// file manifest, configuration documents and render requests.

#include "tests/fuzz/FuzzTargets.h"

#include "src/assets/AssetFileManifestReader.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigJson.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/renderserver/channel/HttpRequestHead.h"
#include "src/renderserver/channel/RenderRequestJson.h"
#include "src/renderserver/channel/RequestCheck.h"
#include "tools/configuratorrun/ConfiguratorRun.h"
#include "src/shell/model/ContactADealerData.h"
#include "src/configurator/views/EditWheelDealerContact.h"
#include "src/handover/EmailConfigurationMediator.h"
#include "src/handover/GenerateTransferCodeMediator.h"
#include "src/handover/RequestBikeTransferCommand.h"
#include "src/menu/views/MainMenuMediator.h"
#include "src/utilities/formatting/CultureInfo.h"

#include "platform/engine/Application.h"
#include "platform/input/ScriptedInput.h"
#include "platform/os/Files.h"
#include "platform/text/Ascii.h"
#include "platform/runtime/ScriptRunner.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Fuzz {

namespace {

std::string Text(const std::uint8_t* aData, std::size_t aSize)
{
    return {reinterpret_cast<const char*>(aData), aSize};
}

// A catalogue with the segments of the built-in range, so that the segments
// feed's entries find their segment.
std::unique_ptr<ProductDataProxy> Catalogue()
{
    auto catalogue = std::make_unique<ProductDataProxy>();
    for (const char* key : {"vintaro", "streetax", "circuita", "quadruns", "dunerig"}) {
        auto segment = std::make_shared<SegmentVO>();
        segment->Key = key;
        segment->Name = key;
        segment->ShortName = key;
        catalogue->GetSegments().push_back(segment);
    }
    return catalogue;
}

} // namespace

void CameraPresets(const std::uint8_t* aData, std::size_t aSize)
{
    CameraDataProxy proxy;
    proxy.OnDataLoaded(FeedTypes::CAMERADATA, Text(aData, aSize));
}

void LocaleFeed(const std::uint8_t* aData, std::size_t aSize)
{
    LocalizationProxy proxy;
    proxy.OnLocaleDataLoaded("en", FeedTypes::LOCALE, Text(aData, aSize));
}

void BikeMapping(const std::uint8_t* aData, std::size_t aSize)
{
    AssetMappingProxy proxy;
    proxy.OnDataLoaded("", FeedTypes::BIKEMAPPING, Text(aData, aSize));
}

void AudioMapping(const std::uint8_t* aData, std::size_t aSize)
{
    AssetMappingProxy proxy;
    proxy.OnAudioDataLoaded("", FeedTypes::AUDIOMAPPING, Text(aData, aSize));
}

void SupersededMapping(const std::uint8_t* aData, std::size_t aSize)
{
    AssetMappingProxy proxy;
    proxy.OnSupersededMappingLoaded("", FeedTypes::SUPERSEDED, Text(aData, aSize));
}

void SegmentsFeed(const std::uint8_t* aData, std::size_t aSize)
{
    Catalogue()->OnSegmentDataLoaded("", FeedTypes::CATEGORIES, Text(aData, aSize));
}

void AssetFileManifest(const std::uint8_t* aData, std::size_t aSize)
{
    AssetFileManifestReader::Read(Text(aData, aSize), "linux", "v1.2", "1");
}

void ConfigDocument(const std::uint8_t* aData, std::size_t aSize)
{
    const nlohmann::json document = ModelConfigJson::Parse(Text(aData, aSize));
    if (document.is_discarded()) {
        return;
    }
    ModelConfigVO config;
    const auto fields = ModelConfigJson::ReadFields(document, config);
    if (!fields) {
        return;
    }
    auto model = std::make_shared<ModelVO>();
    for (const char* id : {"seat", "exhaust", "mirror"}) {
        auto part = std::make_shared<PartVO>();
        part->ID = id;
        model->Parts.push_back(part);
    }
    config.ModelData = model;
    ModelConfigJson::ResolveItems(config, *fields, [](const std::string& aCode) { return aCode + "-new"; });
    ModelConfigJson::ToJson(config, true).dump();
}

void RenderRequest(const std::uint8_t* aData, std::size_t aSize)
{
    std::string error;
    if (const std::optional<RenderRequestVO> request = RenderRequestJson::Parse(Text(aData, aSize), error)) {
        RequestCheck::CheckFields(*request);
    }
}

void HttpRequestHeadTarget(const std::uint8_t* aData, std::size_t aSize)
{
    // The render server's I/O thread: a request's line and headers, their body framing and the token check.
    constexpr std::size_t CAP = 16 * 1024;
    const std::string bytes = Text(aData, aSize);
    HttpRequestHead head;
    std::size_t length = 0;
    std::string why;
    if (HttpRequestHead::Parse(bytes, CAP, head, length, why) != HttpRequestHead::Outcome::COMPLETE) {
        return;
    }
    if (length > bytes.size() || length > CAP || head.Target.compare(0, head.Path.size(), head.Path) != 0) {
        std::abort();
    }
    const HttpRequestHead::Body body = head.ReadBody();
    if (body.Framing == HttpRequestHead::Body::Kind::BAD && body.Why.empty()) {
        std::abort();
    }
    if (const std::string* authorization = head.Find("Authorization")) {
        HttpAuth::IsBearer(*authorization, "fuzz-token");
    }
}

void BearerToken(const std::uint8_t* aData, std::size_t aSize)
{
    // The header value, a newline, then the token.
    const std::string bytes = Text(aData, aSize);
    const std::size_t split = bytes.find('\n');
    const std::string value = bytes.substr(0, split);
    const std::string token = split == std::string::npos ? std::string() : bytes.substr(split + 1);
    const bool matches = HttpAuth::IsBearer(value, token);
    // Only "<scheme in any case> <the token exactly>" matches, and never an empty token.
    const bool expected = !token.empty() && value.size() == token.size() + 7 &&
                          value.compare(7, token.size(), token) == 0 &&
                          ::Text::EqualsIgnoringAsciiCase(value.substr(0, 7), "bearer ");
    if (matches != expected) {
        std::abort();
    }
}

void ConfiguratorScript(const std::uint8_t* aData, std::size_t aSize)
{
    // configurator-run's script: the runner's reading of the lines, with the tool's step names.
    Input::ScriptedInput input;
    Engine::ScriptRunner runner(input, {});
    for (const ConfiguratorRun::StepSpec& spec : ConfiguratorRun::Steps()) {
        runner.AddStep(spec.Name,
                       [](Engine::ScriptRunner&, const Engine::ScriptRunner::Line&, std::string&) { return true; });
    }
    runner.LoadText(Text(aData, aSize), "script");
}

void DealerInfo(const std::uint8_t* aData, std::size_t aSize)
{
    // The dealer locator's answer for contact your dealer.
    std::string error;
    EditWheelDealerContact::ReadDealerAnswer(Text(aData, aSize), "dealer", error);
}

void TransferReply(const std::uint8_t* aData, std::size_t aSize)
{
    // The transfer end point's replies: a code, a redemption, a fetched
    // configuration, a mail's outcome.
    const std::string text = Text(aData, aSize);
    std::string message;
    Bikeloft::GenerateTransferCodeMediator::ReadReply(text, CultureInfo::CurrentCulture().DateTimeFormat, message);
    Bikeloft::RequestBikeTransferCommand::ReadRedemption(text, message);
    Bikeloft::RequestBikeTransferCommand::ReadConfiguration(text, message);
    Bikeloft::EmailConfigurationMediator::ReadReply(text);
}

void AccountReply(const std::uint8_t* aData, std::size_t aSize)
{
    // The answers the main menu's account pages wait for.
    Bikeloft::MainMenuMediator::IsSuccessAnswer(Text(aData, aSize));
}

void FeedCache(const std::uint8_t* aData, std::size_t aSize)
{
    // An offline start: the first byte picks the feed, the rest is its cache
    // file, which the loader reads and hands to the feed's reader. Whatever
    // the file holds, the request completes at once.
    struct Feed {
        FeedTypes Type;
        Entry Reader;
    };
    static const Feed feeds[] = {
        {FeedTypes::LOCALE, LocaleFeed},
        {FeedTypes::SEGMENT, SegmentsFeed},
        {FeedTypes::CAMERADATA, CameraPresets},
        {FeedTypes::BIKEMAPPING, BikeMapping},
        {FeedTypes::AUDIOMAPPING, AudioMapping},
        {FeedTypes::SUPERSEDED, SupersededMapping},
        {FeedTypes::ASSETFILEMANIFEST, AssetFileManifest},
    };
    if (aSize == 0) {
        return;
    }
    static const TemporaryFolder appData;
    const Feed& feed = feeds[aData[0] % std::size(feeds)];
    const std::string kept = Engine::Application::GetPersistentDataPath();
    Engine::Application::SetPersistentDataPath(appData.Path().string());

    CachingLoaderProxy loader;
    loader.OnRegister();
    loader.SetHasInternet(false);
    bool completed = false;
    auto item = std::make_shared<FeedItemVO>(
        "", feed.Type,
        [&](const std::string&, FeedTypes, const std::string& aText) {
            completed = true;
            feed.Reader(reinterpret_cast<const std::uint8_t*>(aText.data()), aText.size());
        },
        [&](const std::string&, FeedTypes) { completed = true; });
    const std::optional<std::filesystem::path> file = loader.GetCacheFilePath(*item);
    if (!file || !Os::WriteFileAtomic(*file, Text(aData + 1, aSize - 1))) {
        __builtin_trap();
    }
    loader.AddRequest(item);
    loader.StartLoading();
    if (!completed || loader.IsLoading()) {
        __builtin_trap(); // a cache file that cannot be used falls back, it never holds the queue
    }
    Engine::Application::SetPersistentDataPath(kept);
}

} // namespace Fuzz
