// Fuzz entry points of the system's readers: the content feeds, the asset
// file manifest, configuration documents and render requests.

#include "tests/fuzz/FuzzTargets.h"

#include "src/assets/AssetFileManifestReader.h"
#include "src/catalogue/AssetMappingProxy.h"
#include "src/catalogue/CameraDataProxy.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigJson.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/renderserver/channel/RenderRequestJson.h"
#include "tools/configuratorrun/ConfiguratorRun.h"
#include "src/shell/model/ContactADealerData.h"
#include "src/configurator/views/EditWheelDealerContact.h"
#include "src/handover/EmailConfigurationMediator.h"
#include "src/handover/GenerateTransferCodeMediator.h"
#include "src/handover/RequestBikeTransferCommand.h"
#include "src/menu/views/MainMenuMediator.h"
#include "src/utilities/formatting/CultureInfo.h"

#include "platform/input/ScriptedInput.h"
#include "platform/runtime/ScriptRunner.h"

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
    RenderRequestJson::Parse(Text(aData, aSize), error);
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

} // namespace Fuzz
