#pragma once

#include "platform/mvc/Proxy.h"
#include "src/catalogue/Segments.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Render {
class Sprite;
}
namespace UI {
class Font;
}
class BaseThemeVO;
class ButtonThemeVO;
class ColorThemeVO;
class LabelThemeVO;
class ProductDataProxy;
class RadioGroupThemeVO;
class SpriteThemeVO;

// The looks of every segment, read once from the themes resource when the
// proxy is registered. Look-ups by id follow the catalogue's current
// segment, so the same ids give the new segment's look after a change.
class ThemesProxy : public Mvc::Proxy {
public:
    static constexpr const char* NAME = "ThemesProxy";
    static constexpr const char* SEGMENT_THEME_ID = "SEGMENT_COLOR_THEME";
    static constexpr const char* SEGMENT_DARK_THEME_ID = "SEGMENT_DARK_COLOR_THEME";
    static constexpr const char* SEGMENT_WORLD_MAP_THEME_ID = "SEGMENT_WORLD_MAP_COLOR_THEME";
    static constexpr const char* RESOURCE_ID = "themes";
    static constexpr const char* RESOURCE_PATH = "Segments/Global/Resources/Data/themes";

    // Theme id -> item of one segment.
    using ThemeItems = std::map<std::string, std::shared_ptr<BaseThemeVO>>;

    ThemesProxy();

    // Reads the resource; the themes are ready when this returns.
    void OnRegister() override;

    // The proxy of the application facade, or null (no facade, no proxy, or
    // a proxy of another kind under the name). Never creates the facade.
    static ThemesProxy* FindInstance();

    // The items of the segment being parsed, else of the catalogue's current
    // segment; an empty map when there is none.
    const ThemeItems& GetThemeMap() const;

    std::shared_ptr<ColorThemeVO> GetColorTheme(const std::string& aId) const;
    std::shared_ptr<LabelThemeVO> GetLabelTheme(const std::string& aId) const;
    std::shared_ptr<ButtonThemeVO> GetButtonTheme(const std::string& aId) const;
    std::shared_ptr<RadioGroupThemeVO> GetRadioGroupTheme(const std::string& aId) const;
    std::shared_ptr<SpriteThemeVO> GetSpriteTheme(const std::string& aId) const;
    // A colour of any segment, also before the catalogue has a current segment.
    std::shared_ptr<ColorThemeVO> GetSegmentColorTheme(Segments aSegmentEnum, const std::string& aThemeId) const;

    // Built-in resources by name, each loaded at most once; a missing one stays none.
    std::shared_ptr<UI::Font> GetFont(const std::string& aFontName);
    std::shared_ptr<Render::Sprite> GetSprite(const std::string& aSpriteName);
    // A font resource (a .font file naming its face) loaded afresh, without the cache.
    static std::shared_ptr<UI::Font> LoadFont(const std::string& aFontName);

    // False when the text is no JSON or has no "themes" object; what was
    // parsed before stays.
    bool ParseThemeFile(const std::string& aThemesFileContent);
    void OnSuccessfullyLoaded(const std::string& aId, const std::string& aUrl, const std::string& aData);
    void OnLoadError(const std::string& aMessage);

    // Set only while a segment's list is parsed.
    const std::optional<std::string>& GetCurrentSegmentName() const { return CurrentSegmentName; }

private:
    ProductDataProxy* GetDataProxy() const;
    std::shared_ptr<BaseThemeVO> ParseItem(const nlohmann::json& aItem, std::size_t aPosition,
                                           const ThemeItems& aAccepted);
    std::shared_ptr<ColorThemeVO> ColorReference(const nlohmann::json& aItem, const ThemeItems& aAccepted) const;
    std::shared_ptr<LabelThemeVO> LabelReference(const nlohmann::json& aItem, const ThemeItems& aAccepted) const;
    std::shared_ptr<Render::Sprite> SpriteValue(const nlohmann::json& aItem, const char* aKey);

    std::map<std::string, ThemeItems> _themeMap;
    std::map<std::string, std::shared_ptr<UI::Font>> _fontMap;
    std::map<std::string, std::shared_ptr<Render::Sprite>> _spriteMap;
    std::optional<std::string> CurrentSegmentName;
    mutable std::weak_ptr<Mvc::Proxy> _ProductDataProxy;
    // Where decoding stopped, for the second error line.
    std::string _parseError;
    ThemeItems _emptyMap;
};
