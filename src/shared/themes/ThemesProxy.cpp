/*
 * Turns the themes JSON into one map of theme items per segment and answers typed look-ups from
 * it. Registration starts the load, whose success callback parses each segment's list in order and
 * resolves references to colour and label themes against the items accepted so far. Fonts and
 * sprites named by an item go through name caches that the segments share. CurrentSegmentName,
 * while set, overrides the catalogue's segment in look-ups, so it has to be cleared once parsing
 * is over.
 */
#include "src/shared/themes/ThemesProxy.h"

#include "platform/engine/JsonLimited.h"
#include "platform/content/Font.h"
#include "platform/content/Resources.h"
#include "platform/mvc/Facade.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Font.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/ApplicationFacade.h"
#include "src/shared/themes/ButtonThemeVO.h"
#include "src/shared/themes/ColorThemeVO.h"
#include "src/shared/themes/LabelThemeVO.h"
#include "src/shared/themes/RadioGroupThemeVO.h"
#include "src/shared/themes/SpriteThemeVO.h"
#include "src/utilities/logging/AppLogger.h"
#include "src/utilities/resources/ResourceLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace {

using json = nlohmann::json;

// A component of 0..255 as a byte over 255; a missing one is 0.
float Component(const json& aColor, const char* aKey)
{
    // Clamping comes before the narrowing because a double outside 0..255 has no defined value as
    // a byte. The cast drops the fraction: 127.9 becomes 127 and gives about 0.498, 300 gives 1
    // and -5 gives 0.
    const auto it = aColor.find(aKey);
    if (it == aColor.end() || !it->is_number()) {
        return 0.0f;
    }
    const double value = std::clamp(it->get<double>(), 0.0, 255.0);
    return static_cast<float>(static_cast<std::uint8_t>(value) / 255.0);
}

Render::Color ColorValue(const json& aItem, const char* aKey)
{
    const auto it = aItem.find(aKey);
    if (it == aItem.end() || !it->is_object()) {
        return Render::Color(0.0f);
    }
    // A colour object without "a" gets alpha 0, not 1, as a missing component counts as 0.
    return Render::Color(Component(*it, "r"), Component(*it, "g"), Component(*it, "b"), Component(*it, "a"));
}

std::string StringValue(const json& aItem, const char* aKey)
{
    const auto it = aItem.find(aKey);
    return it != aItem.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Finds an item by id and hands it out only if both its type tag and its C++ class fit; an unknown
// id, a null entry or an item of another kind gives null. Asking for a label theme with a colour's
// id is therefore a plain miss, not a bad cast.
template <class T>
std::shared_ptr<T> Typed(const ThemesProxy::ThemeItems& aItems, const std::string& aId, BaseThemeVO::ThemeType aType)
{
    const auto it = aItems.find(aId);
    if (it == aItems.end() || !it->second || it->second->type != aType) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<T>(it->second);
}

} // namespace

ThemesProxy::ThemesProxy() : Mvc::Proxy(NAME)
{}

void ThemesProxy::OnRegister()
{
    // Both callbacks capture the bare this pointer, so the proxy has to be alive when either of
    // them runs.
    ResourceLoader::Load(
        RESOURCE_ID, RESOURCE_PATH,
        [this](const std::string& aId, const std::string& aUrl, const std::string& aData) {
            OnSuccessfullyLoaded(aId, aUrl, aData);
        },
        [this](const std::string& aMessage) { OnLoadError(aMessage); });
}

ThemesProxy* ThemesProxy::FindInstance()
{
    // HasCore has to be asked first: GetInstance is reached only once the core exists, which keeps
    // a mere look-up from creating the facade.
    if (!Mvc::Facade::HasCore(ApplicationFacade::KEY)) {
        return nullptr;
    }
    ApplicationFacade* facade = ApplicationFacade::GetInstance();
    return facade ? facade->Retrieve<ThemesProxy>() : nullptr;
}

// Remembers the catalogue proxy after the first successful look-up. The memory is a weak pointer,
// so it does not keep that proxy alive, and once it has expired the facade is asked again.
ProductDataProxy* ThemesProxy::GetDataProxy() const
{
    if (auto known = _ProductDataProxy.lock()) {
        return dynamic_cast<ProductDataProxy*>(known.get());
    }
    Mvc::Facade* facade = GetFacade();
    if (!facade) {
        return nullptr;
    }
    std::shared_ptr<Mvc::Proxy> found = facade->RetrieveProxy(ProductDataProxy::NAME);
    auto* catalogue = dynamic_cast<ProductDataProxy*>(found.get());
    if (catalogue) {
        _ProductDataProxy = found;
    }
    return catalogue;
}

// The result refers into _themeMap or to _emptyMap, so it must not outlive this proxy. An unknown
// segment gives the empty map and adds no entry.
const ThemesProxy::ThemeItems& ThemesProxy::GetThemeMap() const
{
    std::string name;
    if (CurrentSegmentName) {
        name = *CurrentSegmentName;
    } else if (ProductDataProxy* catalogue = GetDataProxy(); catalogue && catalogue->GetCurrentSegment()) {
        name = catalogue->GetCurrentSegment()->Name;
    }
    if (name.empty()) {
        return _emptyMap;
    }
    const auto it = _themeMap.find(name);
    return it != _themeMap.end() ? it->second : _emptyMap;
}

std::shared_ptr<ColorThemeVO> ThemesProxy::GetColorTheme(const std::string& aId) const
{
    return Typed<ColorThemeVO>(GetThemeMap(), aId, BaseThemeVO::ThemeType::THEME_COLOR);
}

std::shared_ptr<LabelThemeVO> ThemesProxy::GetLabelTheme(const std::string& aId) const
{
    return Typed<LabelThemeVO>(GetThemeMap(), aId, BaseThemeVO::ThemeType::THEME_LABEL);
}

std::shared_ptr<ButtonThemeVO> ThemesProxy::GetButtonTheme(const std::string& aId) const
{
    return Typed<ButtonThemeVO>(GetThemeMap(), aId, BaseThemeVO::ThemeType::THEME_BUTTON);
}

std::shared_ptr<RadioGroupThemeVO> ThemesProxy::GetRadioGroupTheme(const std::string& aId) const
{
    return Typed<RadioGroupThemeVO>(GetThemeMap(), aId, BaseThemeVO::ThemeType::THEME_RADIO_GROUP);
}

std::shared_ptr<SpriteThemeVO> ThemesProxy::GetSpriteTheme(const std::string& aId) const
{
    return Typed<SpriteThemeVO>(GetThemeMap(), aId, BaseThemeVO::ThemeType::THEME_SPRITE);
}

std::shared_ptr<ColorThemeVO> ThemesProxy::GetSegmentColorTheme(Segments aSegmentEnum,
                                                                const std::string& aThemeId) const
{
    const auto it = _themeMap.find(ProductDataProxy::GetSegmentNameByEnum(aSegmentEnum));
    if (it == _themeMap.end()) {
        return nullptr;
    }
    return Typed<ColorThemeVO>(it->second, aThemeId, BaseThemeVO::ThemeType::THEME_COLOR);
}

std::shared_ptr<UI::Font> ThemesProxy::GetFont(const std::string& aFontName)
{
    if (aFontName.empty()) {
        return nullptr;
    }
    if (const auto it = _fontMap.find(aFontName); it != _fontMap.end()) {
        return it->second;
    }
    std::shared_ptr<UI::Font> font = LoadFont(aFontName);
    // A null font is stored as well, so a name that failed once is answered from the map and not
    // loaded again.
    _fontMap.emplace(aFontName, font);
    return font;
}

std::shared_ptr<UI::Font> ThemesProxy::LoadFont(const std::string& aFontName)
{
    const auto resource = Engine::Resources::Load<Engine::Font>(aFontName);
    if (!resource) {
        return nullptr;
    }
    std::error_code error;
    // The error_code overload reports a failed file check as false instead of throwing, and the
    // font is then loaded by name.
    if (!resource->GetPath().empty() && std::filesystem::exists(resource->GetPath(), error)) {
        return UI::Font::FromFile(resource->GetName(), resource->GetPath().string());
    }
    return UI::Font::Load(resource->GetName());
}

std::shared_ptr<Render::Sprite> ThemesProxy::GetSprite(const std::string& aSpriteName)
{
    if (aSpriteName.empty()) {
        return nullptr;
    }
    if (const auto it = _spriteMap.find(aSpriteName); it != _spriteMap.end()) {
        return it->second;
    }
    std::shared_ptr<Render::Sprite> sprite = Engine::Resources::Load<Render::Sprite>(aSpriteName);
    _spriteMap.emplace(aSpriteName, sprite);
    return sprite;
}

// Resolves "colorTheme" among the items already accepted for the same segment, so a colour has to
// stand earlier in the list than its user. A label at position 0 that names a colour at position 1
// gets null, and nothing is logged.
std::shared_ptr<ColorThemeVO> ThemesProxy::ColorReference(const json& aItem, const ThemeItems& aAccepted) const
{
    return Typed<ColorThemeVO>(aAccepted, StringValue(aItem, "colorTheme"), BaseThemeVO::ThemeType::THEME_COLOR);
}

std::shared_ptr<LabelThemeVO> ThemesProxy::LabelReference(const json& aItem, const ThemeItems& aAccepted) const
{
    return Typed<LabelThemeVO>(aAccepted, StringValue(aItem, "labelTheme"), BaseThemeVO::ThemeType::THEME_LABEL);
}

std::shared_ptr<Render::Sprite> ThemesProxy::SpriteValue(const json& aItem, const char* aKey)
{
    return GetSprite(StringValue(aItem, aKey));
}

// Builds one item, or logs a warning and returns null so that the caller skips it. The type is
// checked before the id because the warning about a missing id names the kind. References that are
// not found do not reject the item.
std::shared_ptr<BaseThemeVO> ThemesProxy::ParseItem(const json& aItem, std::size_t aPosition,
                                                    const ThemeItems& aAccepted)
{
    const std::string position = std::to_string(aPosition);
    const auto typeIt = aItem.is_object() ? aItem.find("type") : aItem.end();
    if (!aItem.is_object() || typeIt == aItem.end()) {
        AppLogger::LogWarning("Missing type specifier in theme item at position " + position);
        return nullptr;
    }
    // A type that is no string is turned into its JSON text, so the number 5 appears as "5" in the
    // unknown type warning.
    const std::string type = typeIt->is_string() ? typeIt->get<std::string>() : typeIt->dump();
    std::string kind;
    if (type == "color" || type == "label" || type == "button") {
        kind = type;
    } else if (type == "radio_group") {
        kind = "radio group";
    } else if (type == "image") {
        kind = "sprite";
    } else {
        AppLogger::LogWarning("Unknown theme type \"" + type + "\" in item at position " + position);
        return nullptr;
    }
    const auto idIt = aItem.find("id");
    if (idIt == aItem.end() || !idIt->is_string()) {
        AppLogger::LogWarning("Missing id value in " + kind + " theme item at position " + position);
        return nullptr;
    }
    const std::string id = idIt->get<std::string>();

    if (type == "color") {
        const Render::Color color = ColorValue(aItem, "color");
        const Render::Color invert = aItem.contains("invertColor") ? ColorValue(aItem, "invertColor") : color;
        return std::make_shared<ColorThemeVO>(id, color, invert);
    }
    if (type == "label") {
        int size = LabelThemeVO::DEFAULT_FONT_SIZE;
        // A fraction is cut off, so 14.6 gives 14. Text such as "14" is no number and leaves the
        // default size.
        if (const auto it = aItem.find("fontSize"); it != aItem.end() && it->is_number()) {
            size = it->get<int>();
        }
        return std::make_shared<LabelThemeVO>(id, ColorReference(aItem, aAccepted), GetFont(StringValue(aItem, "font")),
                                              size);
    }
    if (type == "button") {
        return std::make_shared<ButtonThemeVO>(id, ColorReference(aItem, aAccepted), LabelReference(aItem, aAccepted),
                                               SpriteValue(aItem, "defaultStateSprite"),
                                               SpriteValue(aItem, "pressedStateSprite"));
    }
    if (type == "radio_group") {
        return std::make_shared<RadioGroupThemeVO>(id, ColorReference(aItem, aAccepted),
                                                   LabelReference(aItem, aAccepted), SpriteValue(aItem, "activeSprite"),
                                                   SpriteValue(aItem, "inactiveSprite"));
    }
    return std::make_shared<SpriteThemeVO>(id, ColorReference(aItem, aAccepted));
}

bool ThemesProxy::ParseThemeFile(const std::string& aThemesFileContent)
{
    const json root = Engine::ReadJsonLimited(aThemesFileContent, Engine::JsonKind::Asset, "", &_parseError);
    if (root.is_discarded()) {
        return false;
    }
    const auto themes = root.is_object() ? root.find("themes") : root.end();
    if (!root.is_object() || themes == root.end() || !themes->is_object()) {
        _parseError = "the root holds no \"themes\" object";
        return false;
    }
    for (const auto& [segmentName, items] : themes->items()) {
        CurrentSegmentName = segmentName;
        // The segment gets an entry even when its value is no array. ParseItem reads this same map
        // while the loop fills it, which is how later items see earlier ones.
        ThemeItems& accepted = _themeMap[segmentName];
        if (!items.is_array()) {
            continue;
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::shared_ptr<BaseThemeVO> theme = ParseItem(items[i], i, accepted);
            if (!theme) {
                continue;
            }
            // The first item with an id wins. The dropped one has been built by then, so the fonts
            // and sprites it names are already in the caches.
            if (accepted.count(theme->id) != 0) {
                AppLogger::LogWarning("Duplicate theme id " + theme->id);
                continue;
            }
            accepted.emplace(theme->id, std::move(theme));
        }
    }
    return true;
}

void ThemesProxy::OnSuccessfullyLoaded(const std::string& aId, const std::string&, const std::string& aData)
{
    const bool parsed = ParseThemeFile(aData);
    // Done whether or not parsing succeeded: ParseThemeFile leaves the last segment's name set,
    // and GetThemeMap would go on answering for that segment instead of the catalogue's.
    CurrentSegmentName.reset();
    if (!parsed) {
        AppLogger::LogError("Error parsing themes from resource file \"" + aId + ".json\"");
        AppLogger::LogError(_parseError);
    }
}

void ThemesProxy::OnLoadError(const std::string&)
{
    AppLogger::LogError("Error loading themes resource file \"" + std::string(RESOURCE_ID) + ".json\"");
}
