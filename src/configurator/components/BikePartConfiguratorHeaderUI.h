/*
 * Declares the header view, which is set up once through Init and then fed by its owner with texts
 * and numbers.
 */
#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <string>

namespace UI {
class Text;
}

// The part configurator's header: the part category and where the selection
// stands, "3 " and "/ 7".
class BikePartConfiguratorHeaderUI : public Engine::ComponentT<BikePartConfiguratorHeaderUI> {
public:
    static void DescribeProperties(Engine::PropertyTable<BikePartConfiguratorHeaderUI> aTable);

    // Raised from within Init for each label found, so listeners have to be added before that
    // call.
    FreshOnCopy<Engine::Event<Engine::GameObject*>> OnAddedThemeableUIControl;

    void Init();
    void UpdateUI(const std::string& aCategory, int aIndex, int aTotal);
    void SetActive(bool aActive);
    // The labels' themers again.
    void ApplyLabelThemes();

private:
    // Objects are kept instead of text components because both the text and the themer are looked
    // up on them.
    Engine::Ref<Engine::GameObject> _partIndexLabel;
    Engine::Ref<Engine::GameObject> _partsTotalLabel;
    Engine::Ref<Engine::GameObject> _partCategoryLabel;
};
