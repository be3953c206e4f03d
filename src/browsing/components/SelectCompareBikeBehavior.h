#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "src/catalogue/Segments.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CompareParams;
class ModelConfigVO;
namespace UI {
class Image;
class Text;
} // namespace UI

// The compare bike picker's list: the segment's stored configurations and
// then its catalogue models, one item added a frame, without the bike the
// other side already shows. A stored configuration shows its compare
// screenshot, read off the main thread; without one (or with one that does
// not decode) its catalogue picture, dimmed, under the segment's lock.
class SelectCompareBikeBehavior : public Engine::ComponentT<SelectCompareBikeBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<SelectCompareBikeBehavior> aTable);
    using ConfigList = std::vector<std::shared_ptr<ModelConfigVO>>;
    // Element -> key -> text; the picker reads "label" of its four entries.
    using UIData = std::map<std::string, std::map<std::string, std::string>>;
    // A screenshot lower than this is no picture (its aspect would divide by 0).
    static constexpr int MIN_SCREENSHOT_HEIGHT = 3;
    static constexpr float MISSING_SCREENSHOT_ALPHA = 0.5f;

    SelectCompareBikeBehavior() = default;
    // Copied by its property table (Instantiate).
    SelectCompareBikeBehavior(const SelectCompareBikeBehavior&) = delete;

    FreshOnCopy<std::function<void(const std::string&)>> OnClick;
    FreshOnCopy<std::function<void(const std::shared_ptr<ModelConfigVO>&)>> OnItemClicked;
    // The entries to offer for a segment; none while the list cannot be
    // built (the compare proxy is not registered). Set by the mediator.
    FreshOnCopy<std::function<std::optional<ConfigList>(Segments)>> BikesSource;

    // Template values.
    Engine::Ref<Engine::GameObject> BikeList;
    Engine::Ref<Engine::GameObject> ItemTemplate;

    Segments GetSegmentId() const { return _segmentId; }
    void SetSegmentId(Segments aSegment) { _segmentId = aSegment; }

    void SetUIData(const UIData& aData);
    // aSecondSelection: the right side is the second pick of a request for both.
    void CreateSelectionList(const std::shared_ptr<CompareParams>& aCompareParams, bool aSecondSelection);
    void ClearBikesList();
    void AddBike(int aIndex);
    Engine::GameObject* FillItemData(Engine::GameObject* aObject, const std::shared_ptr<ModelConfigVO>& aData);
    void ClearImage(Engine::GameObject* aObject);
    void OnBikeItemClicked(const std::shared_ptr<ModelConfigVO>& aModelConfig);
    void OnSimpleButtonClicked(const std::string& aId);

    // Whether aEntry is the bike the other side of aParams already shows.
    static bool IsOtherSideBike(const CompareParams& aParams, const ModelConfigVO& aEntry);

    const ConfigList& GetBikes() const { return bikes; }
    // The items laid out, in list order (destroyed ones read as null).
    std::vector<Engine::GameObject*> GetItems() const;
    // Each item's entry, same order as GetItems.
    const ConfigList& GetItemEntries() const { return _itemEntries; }
    bool IsPopulated() const { return _isPopulated; }
    float GetItemHeight() const { return itemHeight; }
    UI::Text* GetSubTitleLabel() const { return _subTitleLabel.Get(); }
    UI::Text* GetTitleLabel() const { return _titleLabel.Get(); }

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    Engine::Routine LoadBikeImage(int aIndex, std::string aModelId, Engine::Ref<UI::Image> aImage);
    // The catalogue picture of aModelId on aImage; false when there is none.
    bool ShowCatalogueImage(UI::Image& aImage, const std::string& aModelId, float aAlpha);
    void ShowLock(Engine::GameObject* aImageObject);

    Engine::Ref<UI::Text> _titleLabel;
    Engine::Ref<UI::Text> _subTitleLabel;
    std::shared_ptr<CompareParams> _compareParams;
    ConfigList bikes;
    std::string genericSubTitle;
    std::string firstBikeSubTitle;
    std::string secondBikeSubTitle;
    float itemHeight = 0.0f;
    int loadIndex = 0;
    int bikeIndex = 0;
    bool _isPopulated = false;
    std::vector<Engine::Ref<Engine::GameObject>> _bikeItems;
    ConfigList _itemEntries;
    Segments _segmentId = Segments::NONE;
};
