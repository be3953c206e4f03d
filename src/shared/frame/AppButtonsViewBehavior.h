#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <array>
#include <string>
#include <unordered_map>

class SmallIconButtonBehavior;

// The floating app buttons above every consumer screen: back, menu,
// sign-in, range overview, compare, sign-out and language. Any may be
// missing from the template; taps report the button's id through OnClick.
class AppButtonsViewBehavior : public Engine::ComponentT<AppButtonsViewBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<AppButtonsViewBehavior> aTable);
    using OnMenuButtonClickType = Engine::Event<const std::string&>;
    // Canvas units from their anchor: beside the language button, or in its place.
    static constexpr float BESIDE_LANGUAGE_X = -192.0f;
    static constexpr float IN_LANGUAGE_PLACE_X = -96.0f;

    FreshOnCopy<OnMenuButtonClickType> OnClick;
    Engine::Ref<SmallIconButtonBehavior> BackButton;
    Engine::Ref<SmallIconButtonBehavior> MenuButton;
    Engine::Ref<SmallIconButtonBehavior> LanguageButton;
    Engine::Ref<SmallIconButtonBehavior> LoginButton;
    Engine::Ref<SmallIconButtonBehavior> OverviewButton;
    Engine::Ref<SmallIconButtonBehavior> CompareButton;
    Engine::Ref<SmallIconButtonBehavior> LogoutButton;

    // Element data by key ("backButton", ...): each present button its entry.
    void SetUIData(const std::unordered_map<std::string, WidgetData>& aData);
    // The segment's button theme, on the compare button only.
    void ApplyTheme();
    // Back, menu, login, overview, compare, logout, language; null for a missing one.
    std::array<Engine::GameObject*, 7> GetButtons() const;
    void ShowBackButton(bool aShow);
    void ShowMenuButton(bool aShow);
    void HideButtons();
    // The sign-in and overview buttons sit beside a shown language button.
    void UpdateButtonPositions();
    void OnButtonClick(const std::string& aId);

protected:
    void OnStart() override;

private:
    bool _bound = false;
};
