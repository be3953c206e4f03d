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

// The notice that asks the user to move to another app: a title, a
// subtitle, a store button and (unless the rule blocks) a close button over
// a background picture. Its buttons start hidden; SetUIData shows those
// its data enables and never hides one.
class MigrationBehavior : public Engine::ComponentT<MigrationBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<MigrationBehavior> aTable);

    FreshOnCopy<Engine::Event<>> OnAppStoreClick;
    FreshOnCopy<Engine::Event<>> OnCloseClick;
    Engine::Ref<UI::Text> Title;
    Engine::Ref<UI::Text> SubTitle;
    Engine::Ref<BigIconButtonBehavior> AppStoreButton;
    Engine::Ref<BigIconButtonBehavior> PlayStoreButton;
    Engine::Ref<BigIconButtonBehavior> CloseButton;
    Engine::Ref<Engine::GameObject> Map;

    // "title"/"subTitle" {"label"}, "buttonStore"/"buttonClose" {"enabled": "true"}.
    void SetUIData(const std::unordered_map<std::string, WidgetData>& aData);

protected:
    void OnAwake() override;
    void OnStart() override;
};

} // namespace Bikeloft
