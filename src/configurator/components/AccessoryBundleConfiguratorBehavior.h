#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <string>
#include <unordered_map>
#include <vector>

class BigIconButtonBehavior;

// The accessory bundle screen: the bar (its own component on the child
// "AccessoryBundleBar") and the done button.
class AccessoryBundleConfiguratorBehavior
    : public Engine::ComponentT<AccessoryBundleConfiguratorBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<AccessoryBundleConfiguratorBehavior> aTable);

    // (button id)
    FreshOnCopy<Engine::Event<const std::string&>> OnClick;

    // The entry "doneButton" fills the done button.
    void SetUIData(const std::unordered_map<std::string, WidgetData>& aData);
    void ApplyTheme();
    void OnButtonClick(const std::string& aId);

    BigIconButtonBehavior* GetDoneButton() const { return _doneButtonCmp.Get(); }

protected:
    void OnAwake() override;

private:
    Engine::Ref<Engine::GameObject> _doneButton;
    Engine::Ref<BigIconButtonBehavior> _doneButtonCmp;
    std::vector<Engine::Ref<Engine::GameObject>> _themeableUIControls;
};
