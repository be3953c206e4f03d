#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class BigIconButtonBehavior;
class RadioButtonGroupBehavior;
namespace Render {
class Sprite;
}
namespace UI {
class Image;
class Text;
} // namespace UI

// The filter step of the photo mode: five filter buttons with thumbnails and
// the chosen filter's name, the bike's logo and name, and done.
class PhotoFilterBehavior : public Engine::ComponentT<PhotoFilterBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<PhotoFilterBehavior> aTable);

    static constexpr int FILTER_COUNT = 5;

    // One filter's label and thumbnail resource path.
    struct Filter {
        std::string label;
        std::string path;
    };

    // (button id)
    FreshOnCopy<Engine::Event<const std::string&>> OnClick;
    // (filter index)
    FreshOnCopy<Engine::Event<int>> OnApplyFilter;

    // "doneButton" and the filters in index order.
    void SetUIData(const std::map<std::string, WidgetData>& aData, const std::vector<Filter>& aFilters);
    void ApplyTheme();
    // Only a sprite replaces the logo image.
    void SetBikeLogo(const std::shared_ptr<Render::Sprite>& aSprite, const std::string& aName);
    void SetSelectedFilter(int aIndex);
    void OnFilterSelectionChanged(int aFrom, int aTo);

    RadioButtonGroupBehavior* GetFilterGroup() const { return _filtersRadioGroup.Get(); }
    const std::vector<std::string>& GetFilterNames() const { return _filterNames; }
    const std::vector<std::string>& GetFilterImages() const { return _filterImgs; }

protected:
    void OnAwake() override;

private:
    static void ApplySpriteThemer(Engine::GameObject* aObject);

    Engine::Ref<BigIconButtonBehavior> _doneButton;
    Engine::Ref<UI::Image> _bikeLogo;
    Engine::Ref<UI::Image> _bikeLogoBackground;
    Engine::Ref<UI::Text> _bikeName;
    Engine::Ref<RadioButtonGroupBehavior> _filtersRadioGroup;
    Engine::Ref<UI::Text> _filterName;
    std::vector<std::string> _filterNames;
    std::vector<std::string> _filterImgs;
};
