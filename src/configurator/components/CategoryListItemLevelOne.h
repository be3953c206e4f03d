#pragma once

#include "src/configurator/components/CategoryListItem.h"

#include <memory>

namespace Render {
class Sprite;
}
namespace UI {
class Image;
}

// A part row of the list-mode overview: name, price and a marker that shows
// whether the part is configured.
class CategoryListItemLevelOne : public Engine::ComponentT<CategoryListItemLevelOne, CategoryListItem> {
public:
    static void DescribeProperties(Engine::PropertyTable<CategoryListItemLevelOne> aTable);

    CategoryListItemLevelOne() = default;
    // Copied by its property table (Instantiate).
    CategoryListItemLevelOne(const CategoryListItemLevelOne&) = delete;

    Engine::Ref<UI::Text> labelPrice;
    Engine::Ref<UI::Image> markerIcon;
    std::shared_ptr<Render::Sprite> iconAdded;
    std::shared_ptr<Render::Sprite> iconNormal;

    // An empty price text shows "NA".
    void SetData(const Render::Color& aThemeColor, const std::string& aId, const std::string& aName,
                 const std::string& aPrice, bool aAdded);
    void SetMarkerIcon(bool aAdded);
    void SetAdded(bool aState) override;
    // The category row's height and what the price adds below it.
    int ItemHeight() override;
};
