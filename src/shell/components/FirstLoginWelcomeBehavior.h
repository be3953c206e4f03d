#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <string>
#include <unordered_map>

class BigIconButtonBehavior;

namespace UI {
class Text;
}

namespace Bikeloft {

// The popup that greets a user, after the first sign-in, with the bike a
// dealer configured for them: a title, a caption and two buttons whose ids
// it reports through OnClick.
class FirstLoginWelcomeBehavior : public Engine::ComponentT<FirstLoginWelcomeBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<FirstLoginWelcomeBehavior> aTable);
    using OnMenuButtonClickType = Engine::Event<const std::string&>;

    FreshOnCopy<OnMenuButtonClickType> OnClick;
    Engine::Ref<UI::Text> Title;
    Engine::Ref<UI::Text> Caption;
    Engine::Ref<BigIconButtonBehavior> ShowBikeButton;
    Engine::Ref<BigIconButtonBehavior> GoToHomeButton;

    void Init(const std::string& aTitle, const std::string& aCaption);
    // "showBikeButton", "goToHomeButton": button data.
    void SetUIData(const std::unordered_map<std::string, WidgetData>& aData);

protected:
    void OnStart() override;
};

} // namespace Bikeloft
