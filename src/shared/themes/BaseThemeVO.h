#pragma once

#include <string>

// One named look of a segment, read from the themes resource.
class BaseThemeVO {
public:
    enum class ThemeType : int {
        THEME_COLOR = 0,
        THEME_LABEL = 1,
        THEME_BUTTON = 2,
        THEME_RADIO_GROUP = 3,
        THEME_SPRITE = 4,
    };

    BaseThemeVO(std::string aId, ThemeType aType) : id(std::move(aId)), type(aType) {}
    virtual ~BaseThemeVO() = default;

    std::string id;
    ThemeType type;

    std::string ToString() const { return id; }
};
