#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/garage/components/DealerGarageViewBehavior.h"
#include "src/garage/components/GarageUIData.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include "platform/engine/Ref.h"

#include <functional>
#include <string>

class SmallIconButtonBehavior;
namespace UI {
class Image;
class Text;
} // namespace UI

// The more-configurations popup: the segment's configurations stored beyond
// the garage slots, one row each, in the order given. A row whose bike is
// not on the device offers download and delete; tapping a row reports it.
class UserConfigListBehavior : public Engine::ComponentT<UserConfigListBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<UserConfigListBehavior> aTable);

    using ConfigListItem = DealerGarageViewBehavior::ConfigListItem;

    UserConfigListBehavior() = default;
    // Copied by its property table (Instantiate).
    UserConfigListBehavior(const UserConfigListBehavior&) = delete;

    FreshOnCopy<std::function<void(const std::string&)>> OnClick;
    // (id, slot, missing assets); the id is always empty.
    FreshOnCopy<std::function<void(const std::string&, int, bool)>> OnBikeSelected;
    // (slot, row position)
    FreshOnCopy<std::function<void(int, int)>> OnConfigDelete;
    FreshOnCopy<std::function<void(int)>> OnConfigDownload;

    // Template values.
    Engine::Ref<SmallIconButtonBehavior> CloseButton;
    Engine::Ref<UI::Text> Title;
    Engine::Ref<UI::Image> TopListLine;
    Engine::Ref<UI::Image> BottomListLine;
    Engine::Ref<Engine::GameObject> ConfigList;
    Engine::Ref<Engine::GameObject> ConfigItemTemplate;

    void Init(const DealerGarageViewBehavior::ConfigList& aRows) { PopulateConfigs(aRows); }
    void PopulateConfigs(const DealerGarageViewBehavior::ConfigList& aRows);
    void SetUIData(const GarageUIData& aData);
    // Removes the row at aPosition and rebuilds the list; other positions are ignored.
    void RemoveListItem(int aPosition);
    int GetListItemsCount() const;
    const DealerGarageViewBehavior::ConfigList& GetConfigs() const { return _configs; }

    // Controls' reports (public for tests).
    void OnButtonClick(const std::string& aId);
    void OnConfigClicked(int aPosition);
    void OnDownloadClicked(const std::string& aId);
    void OnDeleteClicked(const std::string& aId);

protected:
    void OnStart() override;

private:
    void Build();

    DealerGarageViewBehavior::ConfigList _configs;
    bool _hasRows = false;
};
