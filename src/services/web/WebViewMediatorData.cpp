#include "src/services/web/WebViewMediator.h"

#include "platform/mvc/Facade.h"
#include "platform/web/WebViewMessage.h"
#include "src/catalogue/CachingLoaderProxy.h"
#include "src/catalogue/ConfiguratorAccess.h"
#include "src/catalogue/FeedItemVO.h"
#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/PartVO.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/Segments.h"
#include "src/services/web/WebViewBehavior.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/formatting/UnicodeText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>

// The answers to the page's data requests ("requestdata" with "type").

namespace {

// What of the login record the page may see: never tokens or credential hashes.
constexpr std::array<const char*, 16> kProfileKeys = {"prefix",          "userId",         "firstName",   "lastName",
                                                      "emailAddress",    "city",           "culture",     "country",
                                                      "profileImageUrl", "profileUrl",     "dealerName",  "vicinityId",
                                                      "userType",        "inStoreOptions", "isTemporary", "loggedIn"};

std::string Dump(const nlohmann::json& aValue)
{
    return aValue.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// An "_id" compares as text whether the feed wrote it as a string or a number.
std::string IdText(const nlohmann::json& aEntry)
{
    if (!aEntry.is_object() || !aEntry.contains("_id"))
        return "";
    const nlohmann::json& id = aEntry["_id"];
    return id.is_string() ? id.get<std::string>() : id.is_null() ? std::string() : id.dump();
}

} // namespace

void WebViewMediator::HandleRequestsData(const Web::WebViewMessage& aMessage)
{
    auto type = aMessage.Args.find("type");
    if (type == aMessage.Args.end())
        return;
    AppLogger::Log("request:" + type->second);
    ShowLoader(true);
    AppLogger::Log("WebViewMediator.HandleRequestsData theType = " + type->second);
    const std::string& kind = type->second;
    if (kind == "localized") {
        Answer(kind, LocalizedTexts(Arg(aMessage, "view")));
    } else if (kind == "userData") {
        Answer(kind, UserData());
    } else if (kind == "impressions") {
        Answer(kind, Impressions());
    } else if (kind == "contactDealer") {
        ContactDealer(aMessage);
    } else if (kind == "shopCraftsOverview") {
        SendShopcraftsData();
    } else if (kind == "shopCraftsDetails") {
        ShopcraftDetails(Arg(aMessage, "_id"));
    } else if (kind == "accessoriesGallery") {
        Answer(kind, AccessoriesGallery());
    } else if (kind == "currentCountry") {
        Answer(kind, CurrentCountry());
    } else {
        NoAnswer(kind);
    }
}

void WebViewMediator::Answer(const std::string& aType, const std::string& aText)
{
    if (WebViewBehavior* view = GetWebView())
        view->SendDataToWebView(aText, aType);
}

void WebViewMediator::NoAnswer(const std::string& aType)
{
    // An empty text ends the transfer at once.
    Answer(aType, "");
}

std::string WebViewMediator::LocalizedTexts(const std::string& aView) const
{
    auto keys = _ViewLocaleMapping.find(aView);
    if (keys == _ViewLocaleMapping.end())
        return "";
    auto textOf = [this](const std::string& aKey) { return TextFor(aKey); };
    nlohmann::json texts = nlohmann::json::object();
    for (const std::string& key : keys->second)
        texts[key] = textOf(key);
    if (aView.find("dealers") != std::string::npos) {
        const bool selecting = _CurrentState && _CurrentState->SubState == "SelectDealer";
        texts["VIEW_DEALERS_SELECT_DEALER"] =
            textOf(selecting ? "VIEW_DEALERS_SELECT_DEALER" : "VIEW_DEALERS_CONTACT_DEALER");
    }
    std::string json = texts.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (aView.find("impressions") != std::string::npos) {
        std::string name;
        if (GetCurrentModel() && GetCurrentModel()->ModelDetails)
            name = GetCurrentModel()->ModelDetails->ProductName;
        name = UnicodeText::ToUpper(name);
        // The name goes in as JSON text, so it cannot break the document.
        const std::string literal = nlohmann::json(name).dump();
        const std::string inner = literal.substr(1, literal.size() - 2);
        for (std::size_t at = json.find("{0}"); at != std::string::npos; at = json.find("{0}", at + inner.size()))
            json.replace(at, 3, inner);
    }
    return json;
}

std::string WebViewMediator::Impressions() const
{
    const auto* catalogue = Retrieve<ProductDataProxy>();
    if (!catalogue || !GetCurrentModel())
        return "";
    std::shared_ptr<ModelVO> model = catalogue->GetModelByCode(GetCurrentModel()->Code, 0);
    if (!model || model->Assets.empty())
        return "";
    nlohmann::json images = nlohmann::json::array();
    nlohmann::json videos = nlohmann::json::array();
    for (const auto& asset : model->Assets) {
        if (!asset)
            continue;
        if (asset->AssetType == ModelAssetVO::ASSET_TYPE::IMAGE)
            images.push_back({{"url", asset->URL}});
        else if (asset->AssetType == ModelAssetVO::ASSET_TYPE::VIDEO)
            videos.push_back({{"id", asset->URL}});
    }
    return nlohmann::json({{"images", images}, {"video", videos}})
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void WebViewMediator::SendShopcraftsData()
{
    if (_DownloadedShopcraftsJSON) {
        Answer("shopCraftsOverview", ShopcraftsOverview());
        return;
    }
    AppLogger::Log("SendShopcraftsData");
    auto* loader = Retrieve<CachingLoaderProxy>();
    if (!loader) {
        NoAnswer("shopCraftsOverview");
        return;
    }
    // The reply may come after this mediator is gone.
    std::weak_ptr<bool> alive = _alive;
    auto item = std::make_shared<FeedItemVO>(
        "shopcrafts", FeedTypes::SHOPCRAFTS,
        [this, alive](const std::string&, FeedTypes, const std::string& aText) {
            if (alive.expired())
                return;
            const nlohmann::json entries = nlohmann::json::parse(aText, nullptr, false);
            if (!entries.is_array()) {
                AppLogger::LogWarning("OnCachingDataLoadingFailed: the Shopcraft feed holds no list of entries");
                NoAnswer("shopCraftsOverview");
                return;
            }
            _DownloadedShopcraftsJSON = std::vector<nlohmann::json>();
            for (const nlohmann::json& entry : entries) {
                if (entry.is_object())
                    _DownloadedShopcraftsJSON->push_back(entry);
            }
            AppLogger::Log("Downloaded Shop Crafts!");
            Answer("shopCraftsOverview", ShopcraftsOverview());
        },
        [this, alive](const std::string& aMessage, FeedTypes) {
            if (alive.expired())
                return;
            AppLogger::Log("OnCachingDataLoadingFailed " + aMessage);
            NoAnswer("shopCraftsOverview");
        });
    loader->AddRequest(item);
    loader->SetCurrentSegmentFolder(SegmentTables::NameByEnum(Segments::VINTARO));
    loader->StartLoading(1, 1);
}

std::string WebViewMediator::ShopcraftsOverview() const
{
    if (!_DownloadedShopcraftsJSON || _DownloadedShopcraftsJSON->empty())
        return "";
    nlohmann::json overview = nlohmann::json::array();
    for (const nlohmann::json& entry : *_DownloadedShopcraftsJSON) {
        nlohmann::json images = nlohmann::json::array();
        if (entry.contains("images") && entry["images"].is_array() && !entry["images"].empty())
            images.push_back(entry["images"][0]);
        overview.push_back({{"_id", entry.contains("_id") ? entry["_id"] : nlohmann::json()},
                            {"title", entry.contains("title") ? entry["title"] : nlohmann::json()},
                            {"images", images}});
    }
    return Dump(overview);
}

void WebViewMediator::ShopcraftDetails(const std::string& aId)
{
    if (!_DownloadedShopcraftsJSON) {
        NoAnswer("shopCraftsDetails");
        return;
    }
    auto found = std::find_if(_DownloadedShopcraftsJSON->begin(), _DownloadedShopcraftsJSON->end(),
                              [&](const nlohmann::json& aEntry) { return IdText(aEntry) == aId; });
    Answer("shopCraftsDetails", found == _DownloadedShopcraftsJSON->end() ? std::string() : Dump(*found));
    if (_services)
        _services->TrackPage("Shopcraft:" + aId);
}

std::string WebViewMediator::AccessoriesGallery() const
{
    const auto* catalogue = Retrieve<ProductDataProxy>();
    Mvc::Facade* facade = GetFacade();
    auto* configurator =
        facade ? dynamic_cast<ConfiguratorAccess*>(facade->RetrieveProxy(ConfiguratorAccess::PROXY_NAME).get())
               : nullptr;
    if (!catalogue || !configurator)
        return "";
    std::shared_ptr<ModelConfigVO> config = configurator->GetCurrentConfig();
    std::vector<std::string> codes;
    for (const auto& part : config ? config->Parts : std::vector<std::shared_ptr<PartVO>>()) {
        if (!part)
            continue;
        std::string code = part->ID;
        // A part in several colours is shown in the one chosen.
        if (part->Colors.size() > 1) {
            const auto& colour = part->Colors[static_cast<std::size_t>(part->GetSelectedColorIndex())];
            if (colour && !colour->VariationPartCode.empty())
                code = colour->VariationPartCode;
        }
        codes.push_back(code);
    }
    return catalogue->GetAccessoryData(codes).value_or("");
}

std::string WebViewMediator::CurrentCountry() const
{
    std::optional<std::string> name = _services ? _services->GetCurrentCountryName() : std::nullopt;
    return name ? Dump({{"CountryName", *name}}) : std::string();
}

std::string WebViewMediator::UserData() const
{
    if (!_services || !_services->HasWebApi())
        return "";
    const nlohmann::json record = _services->GetLoginRecord();
    if (!record.is_object())
        return "";
    nlohmann::json profile = nlohmann::json::object();
    for (const char* key : kProfileKeys) {
        if (record.contains(key) && !record[key].is_null())
            profile[key] = record[key];
    }
    AppLogger::LogWarning("userData requested in state " + (_CurrentState ? _CurrentState->State : std::string()));
    return profile.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
