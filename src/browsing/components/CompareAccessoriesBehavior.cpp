/*
 * Builds two columns of accessory rows, one per compared bike, and places the disclaimer and the
 * specifications header beneath the longer one. CreateAccessoriesList clears the old rows, has
 * CreateColumn order each side's parts, and returns the height of the whole block. CreateColumn
 * calls CreateContentList for each group of parts and hands the next free row number from one call
 * to the next. The rows made are remembered in _partItems, which is how ClearAccessoriesList finds
 * them again.
 */
#include "src/browsing/components/CompareAccessoriesBehavior.h"

#include "src/assets/SpriteLoaderUtility.h"
#include "src/browsing/components/CompareLayout.h"
#include "src/catalogue/ModelAccessoryBundleVO.h"
#include "src/catalogue/PartVO.h"
#include "src/shared/themes/SpriteThemer.h"
#include "src/shared/widgets/WidgetUtility.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace {

// The children one column's rows fill.
struct RowNames {
    // Child names within a row. They have to match the template's spelling exactly, because they
    // serve as lookup paths.
    const char* image;
    const char* label;
    const char* number;
    const char* price;
    const char* line;
};
constexpr RowNames LEFT_ROW{"imageAccessoryLeft", "partAccessorieLeftLabel", "partAccessorieLeftNumber",
                            "partAccessorieLeftPrice", "lineLeft"};
constexpr RowNames RIGHT_ROW{"imageAccessoryRight", "partAccessorieRightLabel", "partAccessorieRightNumber",
                             "partAccessorieRightPrice", "lineRight"};

// A row without such a child is left as it is, so a template may omit a text.
void SetText(Engine::GameObject* aRow, const char* aPath, const std::string& aText)
{
    if (auto* text = WidgetUtility::FindChildComponent<UI::Text>(aRow, aPath)) {
        text->SetText(aText);
    }
}

// Both columns show a part of several colours by its selected variant: its
// picture and "variant | colour name"; a plain part by its ID.
Engine::GameObject* FillRow(Engine::GameObject* aRow, const PartVO& aPart, bool aLastItem, const RowNames& aNames)
{
    // A bundle's own entry is recognised by its part type.
    const bool isBundle = aPart.PartType == ModelAccessoryBundleVO::BUNDLE_PART_TYPE;
    const PartColorDetailsVO* colour = nullptr;
    // A single colour counts as a plain part. With two or more, the selected index is used
    // unchecked, so it has to lie within the list.
    if (aPart.Colors.size() > 1) {
        colour = aPart.Colors[static_cast<std::size_t>(aPart.GetSelectedColorIndex())].get();
    }
    if (auto* image = WidgetUtility::FindChildComponent<UI::Image>(aRow, aNames.image)) {
        if (isBundle) {
            // Makes the picture's place invisible for a bundle entry while the row keeps its
            // layout.
            image->SetColor(Render::Color(0.0f, 0.0f, 0.0f, 0.0f));
        }
        const std::string name = colour ? colour->VariationPartCode : aPart.ID;
        // An empty name is not looked up at all; it gives no sprite and is logged like a missing
        // picture.
        std::shared_ptr<Render::Sprite> sprite =
            name.empty() ? nullptr : SpriteLoaderUtility::LoadSegmentSprite(name, Segments::NONE, true);
        if (!sprite) {
            AppLogger::LogWarning("part image not found: {0}", aPart.ID);
        }
        // Set even when null, so the row does not go on showing the picture of the template it was
        // copied from.
        image->SetSprite(std::move(sprite));
    }
    SetText(aRow, aNames.label, aPart.Name);
    // A variant with the code "X12" and the colour name "Red" reads "X12 | Red".
    SetText(aRow, aNames.number, colour ? colour->VariationPartCode + " | " + colour->Name : aPart.ID);
    SetText(aRow, aNames.price, aPart.GetPriceString(nullptr));
    Engine::GameObject* line = WidgetUtility::FindChild(aRow, aNames.line);
    // The last row of a list gets no separating line; the other rows have theirs themed.
    if (aLastItem) {
        WidgetUtility::SetActive(line, false);
    } else if (auto* themer = line ? line->GetComponent<SpriteThemer>() : nullptr) {
        themer->ApplyTheme();
    }
    return aRow;
}

} // namespace

// Adds this view's template references to those of the base class.
void CompareAccessoriesBehavior::DescribeProperties(Engine::PropertyTable<CompareAccessoriesBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("SpecsList", &CompareAccessoriesBehavior::SpecsList)
        .Reference("TopFixed", &CompareAccessoriesBehavior::TopFixed)
        .Reference("LeftItemTemplate", &CompareAccessoriesBehavior::LeftItemTemplate)
        .Reference("RightItemTemplate", &CompareAccessoriesBehavior::RightItemTemplate)
        .Reference("LeftBundleIntemTemplate", &CompareAccessoriesBehavior::LeftBundleIntemTemplate)
        .Reference("RightBundleItemTemplate", &CompareAccessoriesBehavior::RightBundleItemTemplate)
        .Reference("Disclaimer", &CompareAccessoriesBehavior::Disclaimer)
        .Reference("SpecsHeaderTemplate", &CompareAccessoriesBehavior::SpecsHeaderTemplate);
}

// Orders one side as bundle entry, bundle parts, remaining parts. With parts A, B, C, where B is
// the bundle entry and A belongs to the bundle, B gets row 0, A row 1 and C row 2, and the result
// is 3. Without a bundle the parts keep their order from row 0.
int CompareAccessoriesBehavior::CreateColumn(const PartList& aParts,
                                             const std::shared_ptr<ModelAccessoryBundleVO>& aBundle,
                                             Engine::GameObject* aItemTemplate, Engine::GameObject* aBundleItemTemplate,
                                             float aItemHeight)
{
    // A copy, because entries are removed below and the caller's list must stay intact.
    PartList parts = aParts;
    int row = 0;
    Engine::GameObject* list = SpecsList.Get();
    if (aBundleItemTemplate && list && aBundle) {
        // The bundle's parts are listed under its row, not again among the others.
        std::erase_if(parts, [&aBundle](const std::shared_ptr<PartVO>& aPart) {
            return aPart &&
                   std::any_of(aBundle->Parts.begin(), aBundle->Parts.end(),
                               [&aPart](const std::shared_ptr<PartVO>& aOwn) { return aOwn && aOwn->ID == aPart->ID; });
        });
        const auto entry = std::find_if(parts.begin(), parts.end(), [](const std::shared_ptr<PartVO>& aPart) {
            return aPart && aPart->PartType == ModelAccessoryBundleVO::BUNDLE_PART_TYPE;
        });
        if (entry != parts.end()) {
            // The entry is copied out before the erase, which invalidates the iterator. As a list
            // of one it is also its own last row, so it has no separating line.
            const PartList bundleRow{*entry};
            parts.erase(entry);
            if (aItemTemplate) {
                row = CreateContentList(list, aItemTemplate, bundleRow, aItemHeight, 0);
            }
        }
        // Continues after the bundle's entry, or at row 0 if the side has none.
        row = CreateContentList(list, aBundleItemTemplate, aBundle->Parts, aItemHeight, row);
    }
    if (aItemTemplate && list) {
        row = CreateContentList(list, aItemTemplate, parts, aItemHeight, row);
    }
    return row;
}

// Rows of 100 with 3 on the left and 2 on the right make columns of 300. A disclaimer 40 high then
// goes to -350 and the header to -390; with a header of 60 the returned height is 50 + 300 + 60 +
// 40 = 450.
float CompareAccessoriesBehavior::CreateAccessoriesList(const PartList& aLeftParts, const PartList& aRightParts,
                                                        const std::shared_ptr<ModelAccessoryBundleVO>& aLeftBundle,
                                                        const std::shared_ptr<ModelAccessoryBundleVO>& aRightBundle)
{
    // The old rows go first; otherwise a second call would add its rows on top of them.
    ClearAccessoriesList();
    // The left template's height is used for both columns, which keeps rows of the same number
    // level with each other.
    const float itemHeight = WidgetUtility::GetHeight(LeftItemTemplate.Get());
    const int leftRows =
        CreateColumn(aLeftParts, aLeftBundle, LeftItemTemplate.Get(), LeftBundleIntemTemplate.Get(), itemHeight);
    const int rightRows =
        CreateColumn(aRightParts, aRightBundle, RightItemTemplate.Get(), RightBundleItemTemplate.Get(), itemHeight);
    // The longer column decides, so that what follows clears both. Half a row is left free below
    // it.
    const float columns = itemHeight * static_cast<float>(std::max(leftRows, rightRows));
    const float disclaimerHeight = WidgetUtility::GetHeight(Disclaimer.Get());
    if (UI::RectTransform* rect = WidgetUtility::RectOf(Disclaimer.Get())) {
        rect->SetAnchoredPosition({0.0f, -columns - itemHeight * 0.5f});
    }
    if (UI::RectTransform* rect = WidgetUtility::RectOf(SpecsHeaderTemplate.Get())) {
        rect->SetAnchoredPosition({0.0f, -disclaimerHeight - columns - itemHeight * 0.5f});
    }
    if (SpecsList) {
        // Moves the list down by the height of the fixed top part.
        CompareLayout::PlaceTopRow(SpecsList.Get(), {0.0f, -WidgetUtility::GetHeight(TopFixed.Get())});
    }
    return itemHeight * 0.5f + columns + WidgetUtility::GetHeight(SpecsHeaderTemplate.Get()) + disclaimerHeight;
}

// Adds a row per shown part, starting at aIndex, and returns the next free row. If list or
// template is missing, aIndex comes back unchanged and the caller's numbering still holds.
int CompareAccessoriesBehavior::CreateContentList(Engine::GameObject* aListContent, Engine::GameObject* aItemTemplate,
                                                  const PartList& aParts, float aItemHeight, int aIndex)
{
    if (!aListContent || !aItemTemplate) {
        return aIndex;
    }
    // The side is told by which template was passed, so the left and the right templates have to
    // be different objects.
    const bool left = aItemTemplate == LeftItemTemplate.Get() || aItemTemplate == LeftBundleIntemTemplate.Get();
    // The bundle's row carries the price of the parts listed under it.
    const bool bundled =
        aItemTemplate == LeftBundleIntemTemplate.Get() || aItemTemplate == RightBundleItemTemplate.Get();
    const float width = WidgetUtility::GetWidth(aListContent);
    int row = aIndex;
    for (std::size_t i = 0; i < aParts.size(); ++i) {
        const std::shared_ptr<PartVO>& part = aParts[i];
        // Standard parts and null entries are skipped without using up a row number, so they leave
        // no gap.
        if (!part || part->DefaultPart) {
            continue;
        }
        AppLogger::Log("CompareAccessoriesBehavior::CreateContentList -> " + part->Name + " - " + part->ParentID);
        Engine::GameObject* item = Engine::Instantiate(aItemTemplate, aListContent->GetTransform());
        item->SetActive(true);
        // Downwards is negative: row 2 with a height of 100 starts at -200.
        const float top = -static_cast<float>(row) * aItemHeight;
        CompareLayout::PlaceTopRow(item, {left ? 0.0f : width / COLUMN_DIVISOR, top});
        WidgetUtility::SetWidth(item, left ? width / COLUMN_DIVISOR : width * 0.5f);
        WidgetUtility::SetHeight(item, aItemHeight);
        const bool last = i + 1 == aParts.size();
        if (left) {
            FillLeftItemData(item, *part, last);
        } else {
            FillRightItemData(item, *part, last);
        }
        if (bundled) {
            // Has to follow the filling, which writes the part's own price into this text.
            SetText(item, left ? LEFT_ROW.price : RIGHT_ROW.price, "");
        }
        // Recorded so that the next clearing can destroy it.
        _partItems.emplace_back(item);
        ++row;
    }
    return row;
}

Engine::GameObject* CompareAccessoriesBehavior::FillLeftItemData(Engine::GameObject* aNewItem, const PartVO& aPart,
                                                                 bool aLastItem)
{
    return FillRow(aNewItem, aPart, aLastItem, LEFT_ROW);
}

Engine::GameObject* CompareAccessoriesBehavior::FillRightItemData(Engine::GameObject* aNewItem, const PartVO& aPart,
                                                                  bool aLastItem)
{
    return FillRow(aNewItem, aPart, aLastItem, RIGHT_ROW);
}

// Switches the heading and its two lines together; the rest of the fixed top part is not affected.
void CompareAccessoriesBehavior::SetHeaderActive(bool aActive)
{
    for (const char* path : {"addedAccessoriesLabel", "lineLeft", "lineRight"}) {
        WidgetUtility::SetActive(WidgetUtility::FindChild(TopFixed.Get(), path), aActive);
    }
}

// The rows are destroyed before the list is emptied, as the list is the record of which objects to
// remove. On an empty list this does nothing.
void CompareAccessoriesBehavior::ClearAccessoriesList()
{
    for (const Engine::Ref<Engine::GameObject>& item : _partItems) {
        CompareLayout::DestroyRow(item.Get());
    }
    _partItems.clear();
}
