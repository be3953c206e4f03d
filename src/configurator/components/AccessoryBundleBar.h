#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class ModelAccessoryBundleVO;
class ModelConfigVO;
class PartVO;
namespace Engine {
class GameObject;
}
namespace Input {
class GestureRecognizer;
}
namespace UI {
class Button;
}

// The accessory bundle screen's bar: one button per bundle, the details panel
// of the bundle shown (price, original price, buy button) and the explore
// panel that pages through its parts. It only raises events; the mediator
// turns them into requests.
class AccessoryBundleBar : public Engine::ComponentT<AccessoryBundleBar> {
public:
    static void DescribeProperties(Engine::PropertyTable<AccessoryBundleBar> aTable);

    enum class STATE : int { NONE = 0, DETAIL = 1, EXPLORE = 2 };

    STATE state = STATE::NONE;
    Engine::Ref<Engine::GameObject> buttonTemplate;
    Engine::Ref<Engine::GameObject> bundleItemTemplate;
    Engine::Ref<Engine::GameObject> buttonsContainer;
    Engine::Ref<Engine::GameObject> detailsContainer;
    Engine::Ref<Engine::GameObject> exploreContainer;
    Engine::Ref<UI::Button> nextButton;
    Engine::Ref<UI::Button> previousButton;
    // "{0}" the bundle price, "{1}" the number of its parts.
    std::string priceString;
    // "{0}" the original price.
    std::string originalPriceString;
    int currentBundleIndex = 0;
    int exploreCurrentItem = 0;
    std::shared_ptr<ModelAccessoryBundleVO> currentBundle;
    // Fraction of the screen width a swipe must cover.
    float ChangeSelectionLimit = 0.2f;

    // (bundle, remove)
    FreshOnCopy<Engine::Event<const std::shared_ptr<ModelAccessoryBundleVO>&, bool>> OnBundleChanged;
    FreshOnCopy<Engine::Event<const std::shared_ptr<ModelAccessoryBundleVO>&, bool>> OnBundleSelected;
    // (category ID, part type)
    FreshOnCopy<Engine::Event<const std::string&, const std::string&>> OnSingleItemSelected;

    AccessoryBundleBar() = default;
    // Copied by its property table (Instantiate).
    AccessoryBundleBar(const AccessoryBundleBar&) = delete;

    const std::vector<std::shared_ptr<ModelAccessoryBundleVO>>& GetBundles() const { return _bundles; }
    void SetBundles(std::vector<std::shared_ptr<ModelAccessoryBundleVO>> aBundles);
    const std::shared_ptr<ModelConfigVO>& GetCurrentConfig() const { return _currentConfig; }
    void SetCurrentConfig(std::shared_ptr<ModelConfigVO> aConfig);

    void AddAccessoryBundleItem(const std::shared_ptr<ModelAccessoryBundleVO>& aBundle);
    void OnBundleButtonClick(const std::string& aBundleId);
    void CheckCurrentConfig();
    void ApplyTheme();
    void OnAddBundleClick();
    void OnSingleItemClick(const std::shared_ptr<PartVO>& aPart);
    void OnExploreButtonClick();
    // Keys "priceLabel", "originalPriceLabel", "exploreButton", "addButton",
    // "removeButton", each with a "label".
    void SetUIData(const std::unordered_map<std::string, WidgetData>& aData);
    void NextItem();
    void PreviousItem();
    void OnSwipeHandler(Input::GestureRecognizer* aGesture);
    Engine::Routine RepositionItemCode(Engine::GameObject* aItemCode, Engine::GameObject* aItemName);

    // The bundle buttons and explore items in their order, for views and tests.
    std::vector<Engine::GameObject*> GetBundleButtons() const;
    std::vector<Engine::GameObject*> GetExploreItems() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Entry {
        Engine::Ref<Engine::GameObject> object;
        std::string id;
    };

    bool IsInConfiguration(const std::string& aBundleId) const;
    void ShowPanels(bool aDetails, bool aExplore);
    void Step(int aDelta);
    void Subscribe(bool aSubscribe);
    static void Clear(std::vector<Entry>& aEntries);

    std::vector<std::shared_ptr<ModelAccessoryBundleVO>> _bundles;
    std::shared_ptr<ModelConfigVO> _currentConfig;
    glm::vec2 _startSwipePosition{0.0f};
    glm::vec2 _currentSwipePosition{0.0f};
    glm::vec2 _diffSwipePosition{0.0f};
    std::vector<Entry> _buttons;
    std::vector<Entry> _items;
    bool _subscribed = false;
};
