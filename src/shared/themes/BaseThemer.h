#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/MonoBehaviour.h"

#include <memory>
#include <string>

class BaseThemeVO;
class ThemesProxy;

// A component on a template element that looks its theme up by ThemeId and
// applies it to the UI components of its own object. Without the themes
// proxy or the theme it changes nothing and returns none.
class BaseThemer : public Engine::MonoBehaviour {
public:
    static void DescribeProperties(Engine::PropertyTable<BaseThemer> aTable);
    std::string ThemeId;

    // The theme applied, or none.
    virtual std::shared_ptr<BaseThemeVO> ApplyTheme() = 0;

protected:
    BaseThemer() = default;
    BaseThemer(const BaseThemer&) = default;

    static ThemesProxy* GetThemesProxy();
};
