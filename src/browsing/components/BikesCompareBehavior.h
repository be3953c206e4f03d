#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "src/catalogue/Segments.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class ModelConfigVO;
class SmallIconButtonBehavior;
namespace UI {
class Image;
class Text;
} // namespace UI

// The comparison of two configurations side by side: per side the bike's
// picture (a stored configuration's compare screenshot), logo, name, price,
// power and engine size as texts and as bars against the segment's largest,
// and the number of parts; the side buttons reopen the picker.
class BikesCompareBehavior : public Engine::ComponentT<BikesCompareBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<BikesCompareBehavior> aTable);

    BikesCompareBehavior() = default;
    // Copied by its property table (Instantiate).
    BikesCompareBehavior(const BikesCompareBehavior&) = delete;

    FreshOnCopy<std::function<void(const std::string&)>> OnClick;

    // Template values: the two panels and their logo-and-name objects.
    Engine::Ref<Engine::GameObject> leftBike;
    Engine::Ref<Engine::GameObject> rightBike;
    Engine::Ref<Engine::GameObject> leftBikeLogoName;
    Engine::Ref<Engine::GameObject> rightBikeLogoName;

    // A bar's fill: aValue of aMaximum, within 0..1; an empty bar without a maximum.
    static float BarValue(float aValue, float aMaximum);
    // The scale that shows a screenshot of aWidth x aHeight pixels as a 4:3
    // one of the same height grows; none for a picture too small to have a
    // third of its height.
    static std::optional<float> ScreenshotScale(int aWidth, int aHeight);

    void SetUIData(const WidgetTable& aData);
    void InitializeBikesCompare(const std::shared_ptr<ModelConfigVO>& aLeftBike,
                                const std::shared_ptr<ModelConfigVO>& aRightBike, float aMaxPower,
                                float aMaxEngineSize);
    void UpdateBikeUI(Engine::GameObject* aObject, Engine::GameObject* aLogoName,
                      const std::shared_ptr<ModelConfigVO>& aData, float aMaxPower, float aMaxEngineSize);
    void Reset();
    void ClearImage(Engine::GameObject* aObject);
    Engine::Routine LoadBikeImage(int aIndex, std::string aModelId, Engine::Ref<UI::Image> aImage);
    void OnClickHandler(const std::string& aId);

    Segments GetSegmentId() const { return _segmentId; }
    void SetSegmentId(Segments aSegment) { _segmentId = aSegment; }
    bool IsPopulated() const { return _isPopulated; }
    SmallIconButtonBehavior* GetSelectButton(bool aLeft) const
    {
        return aLeft ? _leftBikeSelectButton.Get() : _rightBikeSelectButton.Get();
    }

protected:
    void OnAwake() override;

private:
    Engine::Ref<SmallIconButtonBehavior> _leftBikeSelectButton;
    Engine::Ref<SmallIconButtonBehavior> _rightBikeSelectButton;
    Engine::Ref<Engine::GameObject> _leftBikePartsButton;
    Engine::Ref<Engine::GameObject> _rightBikePartsButton;
    Engine::Ref<UI::Text> _titleLabel;
    Engine::Ref<UI::Text> _subTitleLabel;
    std::string _powerLabelStr;
    std::string _ccLabelStr;
    Engine::Ref<UI::Text> _addedAccessoriesLabel;
    Engine::Ref<UI::Text> _accessoriesAddedLabel_1;
    Engine::Ref<UI::Text> _accessoriesAddedLabel_2;
    Engine::Ref<UI::Text> _techSpecsLabel;
    Engine::Ref<UI::Text> _disclaimer;
    Engine::Ref<UI::Image> _accessoriesLeftLine;
    Engine::Ref<UI::Image> _accessoriesRightLine;
    Engine::Ref<UI::Image> _techSpecsLeftLine;
    Engine::Ref<UI::Image> _techSpecsRightLine;
    Engine::Ref<UI::Image> _leftPowerFill;
    Engine::Ref<UI::Image> _rightPowerFill;
    Engine::Ref<UI::Image> _leftEngineSizeFill;
    Engine::Ref<UI::Image> _rightEngineSizeFill;
    Engine::Ref<UI::Image> _leftBikeLogoNameImage;
    Engine::Ref<UI::Image> _rightBikeLogoNameImage;
    bool _isPopulated = false;
    Segments _segmentId = Segments::NONE;
};
