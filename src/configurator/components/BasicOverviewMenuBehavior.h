#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class BigIconButtonBehavior;
class CategoryListItem;
class PartVO;
namespace UI {
class Text;
}

// The list-mode overview of the configurator: a row per category (entry 0
// is the category selection and has none); a tap opens a category in place
// with its part rows below it and moves the rows further down aside, a
// second tap closes it. Only one category is open at a time.
class BasicOverviewMenuBehavior : public Engine::ComponentT<BasicOverviewMenuBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<BasicOverviewMenuBehavior> aTable);

    // Width the list takes on screen, in UI units.
    static constexpr float MENU_WIDTH = 500.0f;

    // One category of the main screen's list, as the edit wheel gets it too.
    struct CategoryData {
        std::string categoryKey;
        std::string category;
        int partCount = 0;
        bool edited = false;
        std::vector<std::string> partTypes;
        std::vector<std::shared_ptr<PartVO>> partsData;
    };

    struct ButtonItem {
        Engine::Ref<CategoryListItem> component;
        std::string categoryKey;
        std::string partID;
        std::vector<std::string> partTypes;
        float height = 0.0f;
        float originalVPos = 0.0f;
        bool isSelected = false;
        bool isAdded = false;
    };

    Engine::Ref<BigIconButtonBehavior> BackButton;
    Engine::Ref<UI::Text> CategoryTitle;
    Engine::Ref<Engine::GameObject> ContentList;
    Engine::Ref<Engine::GameObject> ButtonTemplate;
    Engine::Ref<Engine::GameObject> SubButtonTemplate;
    float ButtonSpacing = 50.0f;
    float SubButtonSpacing = 25.0f;
    bool HasColorPanel = true;

    // (category key, part types, index, added: always false)
    FreshOnCopy<std::function<void(const std::string&, const std::vector<std::string>&, int, bool)>> OnCategorySelected;
    FreshOnCopy<std::function<void(bool)>> OnShowColorOptions;
    FreshOnCopy<std::function<void()>> OnColorCategoryChanged;
    // (part id, added)
    FreshOnCopy<std::function<void(const std::string&, bool)>> OnPartClick;
    FreshOnCopy<std::function<void()>> OnDeselectCategory;

    BasicOverviewMenuBehavior() = default;
    // Copied by its property table (Instantiate).
    BasicOverviewMenuBehavior(const BasicOverviewMenuBehavior&) = delete;

    // The entry "title" gives the title's label.
    void SetUIData(const std::unordered_map<std::string, WidgetData>& aData);
    void SetData(const std::vector<CategoryData>& aEntries, int aInitialSelection);
    void Clear();
    void HandleConfigChanged(const std::vector<std::string>& aEditedCategories,
                             const std::vector<std::shared_ptr<PartVO>>& aConfiguredParts);
    void SetCategory(int aIndex);
    void Reset();
    void SetColorTheme(const Render::Color& aColor);
    void ApplyTheme();

    int GetCategoryIndex(const std::string& aKey) const;
    const std::vector<std::string>* GetCategoryPartTypes(const std::string& aKey) const;
    bool IsCategoryAdded(const std::string&) const { return false; }
    const ButtonItem* GetCategoryButtonItemByIndex(int aIndex) const;
    const std::vector<ButtonItem>& GetButtons() const { return _buttons; }
    const std::vector<ButtonItem>& GetSubButtons() const { return _subButtons; }
    int GetCurrentCategoryIndex() const { return currentCategoryIndex; }

    // Whether entry aIndex is open afterwards.
    bool UpdateCategoryList(int aIndex, bool aForceOpen);
    void ChangeCategory(int aIndex, bool aForceOpen);

protected:
    void OnAwake() override;

private:
    Engine::GameObject* MakeRow(Engine::GameObject* aTemplate, const std::string& aName);
    void OnCategoryRowClick(const std::string& aId);

    Engine::Ref<UI::Text> _titleLabel;
    int currentCategoryIndex = 0;
    Render::Color currentColorTheme{1.0f};
    std::vector<ButtonItem> _buttons;
    std::vector<ButtonItem> _subButtons;
};
