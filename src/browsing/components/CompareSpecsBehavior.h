#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/WidgetData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct ModelSpecsVO;

// The technical specifications of two models in the comparison's scrolling
// content: per chapter a heading, then one row per label with the left and
// the right value side by side; differing values stand out in white.
// Chapters hang below the accessories block whose height the first one gets.
class CompareSpecsBehavior : public Engine::ComponentT<CompareSpecsBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<CompareSpecsBehavior> aTable);

    CompareSpecsBehavior() = default;
    // Copied by its property table (Instantiate).
    CompareSpecsBehavior(const CompareSpecsBehavior&) = delete;

    // Template values.
    Engine::Ref<Engine::GameObject> SpecsCategoryTemplate;
    Engine::Ref<Engine::GameObject> SpecsItemTemplate;
    Engine::Ref<Engine::GameObject> Content;
    Engine::Ref<Engine::GameObject> TopFixed;
    Engine::Ref<Engine::GameObject> SpecsList;

    void AddBikeSpecifications(const std::shared_ptr<ModelSpecsVO>& aLeftSpecs,
                               const std::shared_ptr<ModelSpecsVO>& aRightSpecs, const std::string& aCategory,
                               float aAccessoriesListHeight);
    Engine::GameObject* FillItemData(Engine::GameObject* aNewItem, const std::string& aLabel,
                                     const std::string& aValueLeft, const std::string& aValueRight, bool aLastItem);
    void ClearSpecifications();
    void SetUIData(const std::map<std::string, WidgetData>&) {}

    // Headings and rows in the order they were made.
    const std::vector<Engine::Ref<Engine::GameObject>>& GetItems() const { return _items; }
    float GetListHeight() const { return listHeight; }

private:
    Engine::GameObject* AddRow(Engine::GameObject* aTemplate, float aTop, float aHeight);

    std::vector<Engine::Ref<Engine::GameObject>> _items;
    float listHeight = 0.0f;
};
