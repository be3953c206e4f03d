#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"

#include <memory>
#include <vector>

class ModelAccessoryBundleVO;
class PartVO;

// The added accessories of two configurations in two columns of the
// comparison's scrolling content: per column the bundle's row and the
// bundle's own parts first, then the other parts; standard parts take no row.
// Below the taller column come the disclaimer and the specifications heading.
class CompareAccessoriesBehavior : public Engine::ComponentT<CompareAccessoriesBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<CompareAccessoriesBehavior> aTable);
    using PartList = std::vector<std::shared_ptr<PartVO>>;
    // Left rows are this much narrower than half the list, leaving a gap between the columns.
    static constexpr float COLUMN_DIVISOR = 2.03f;

    CompareAccessoriesBehavior() = default;
    // Copied by its property table (Instantiate).
    CompareAccessoriesBehavior(const CompareAccessoriesBehavior&) = delete;

    // Template values.
    Engine::Ref<Engine::GameObject> SpecsList;
    Engine::Ref<Engine::GameObject> TopFixed;
    Engine::Ref<Engine::GameObject> LeftItemTemplate;
    Engine::Ref<Engine::GameObject> RightItemTemplate;
    Engine::Ref<Engine::GameObject> LeftBundleIntemTemplate;
    Engine::Ref<Engine::GameObject> RightBundleItemTemplate;
    Engine::Ref<Engine::GameObject> Disclaimer;
    Engine::Ref<Engine::GameObject> SpecsHeaderTemplate;

    // The configurations' lists stay as they are. Returns the block's height.
    float CreateAccessoriesList(const PartList& aLeftParts, const PartList& aRightParts,
                                const std::shared_ptr<ModelAccessoryBundleVO>& aLeftBundle,
                                const std::shared_ptr<ModelAccessoryBundleVO>& aRightBundle);
    int CreateContentList(Engine::GameObject* aListContent, Engine::GameObject* aItemTemplate, const PartList& aParts,
                          float aItemHeight, int aIndex);
    Engine::GameObject* FillLeftItemData(Engine::GameObject* aNewItem, const PartVO& aPart, bool aLastItem);
    Engine::GameObject* FillRightItemData(Engine::GameObject* aNewItem, const PartVO& aPart, bool aLastItem);
    void ShowAccessoriesHeader() { SetHeaderActive(true); }
    void HideAccessoriesHeader() { SetHeaderActive(false); }
    void ClearAccessoriesList();

    const std::vector<Engine::Ref<Engine::GameObject>>& GetPartItems() const { return _partItems; }

private:
    int CreateColumn(const PartList& aParts, const std::shared_ptr<ModelAccessoryBundleVO>& aBundle,
                     Engine::GameObject* aItemTemplate, Engine::GameObject* aBundleItemTemplate, float aItemHeight);
    void SetHeaderActive(bool aActive);

    std::vector<Engine::Ref<Engine::GameObject>> _partItems;
};
