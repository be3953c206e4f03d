/*
 * Builds the specifications as one growing stack of rows. Each AddBikeSpecifications call pairs
 * one chapter's left and right rows, hangs a heading and the rows through AddRow, fills the rows
 * through FillItemData and then resizes the list and the scrolling content. listHeight carries the
 * running offset from one call to the next, so chapters stand in call order, and
 * ClearSpecifications has to run before another comparison is filled in.
 */
#include "src/browsing/components/CompareSpecsBehavior.h"

#include "src/browsing/components/CompareLayout.h"
#include "src/catalogue/ModelSpecsVO.h"
#include "src/shared/themes/LabelThemer.h"
#include "src/shared/themes/SpriteThemer.h"
#include "src/shared/widgets/WidgetUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <optional>

namespace {

// The space between the accessories and a heading, and below the list.
constexpr float MARGIN = 10.0f;

// A null row or one without values reads as an empty string, so a label that one side lacks leaves
// that side blank.
std::string FirstValue(const ModelSpecsItemVO* aRow)
{
    return aRow && !aRow->Values.empty() ? aRow->Values.front() : std::string();
}

} // namespace

void CompareSpecsBehavior::DescribeProperties(Engine::PropertyTable<CompareSpecsBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("SpecsCategoryTemplate", &CompareSpecsBehavior::SpecsCategoryTemplate)
        .Reference("SpecsItemTemplate", &CompareSpecsBehavior::SpecsItemTemplate)
        .Reference("Content", &CompareSpecsBehavior::Content)
        .Reference("TopFixed", &CompareSpecsBehavior::TopFixed)
        .Reference("SpecsList", &CompareSpecsBehavior::SpecsList);
}

Engine::GameObject* CompareSpecsBehavior::AddRow(Engine::GameObject* aTemplate, float aTop, float aHeight)
{
    Engine::GameObject* row = Engine::Instantiate(aTemplate, SpecsList->GetTransform());
    row->SetActive(true);
    CompareLayout::PlaceTopRow(row, {0.0f, -aTop});
    // The height has to follow the placing, because PlaceTopRow sets the size offset to zero.
    WidgetUtility::SetHeight(row, aHeight);
    _items.emplace_back(row);
    return row;
}

void CompareSpecsBehavior::AddBikeSpecifications(const std::shared_ptr<ModelSpecsVO>& aLeftSpecs,
                                                 const std::shared_ptr<ModelSpecsVO>& aRightSpecs,
                                                 const std::string& aCategory, float aAccessoriesListHeight)
{
    if (!SpecsCategoryTemplate || !SpecsItemTemplate || !Content || !SpecsList || !aLeftSpecs || !aRightSpecs) {
        return;
    }
    const float h = WidgetUtility::GetHeight(SpecsItemTemplate.Get());
    // This also zeroes the content's size offset; the last SetHeight below gives it its height
    // again.
    CompareLayout::PlaceTopRow(Content.Get(), {0.0f, 0.0f});

    // With accessories of 200 and listHeight 0 the heading's top lies at 210. The accessories'
    // height joins listHeight only further down, so it is added separately here.
    Engine::GameObject* heading = AddRow(SpecsCategoryTemplate.Get(), aAccessoriesListHeight + listHeight + MARGIN,
                                         WidgetUtility::GetHeight(SpecsCategoryTemplate.Get()));
    if (auto* line = WidgetUtility::FindChildComponent<SpriteThemer>(heading, "lineDown")) {
        line->ApplyTheme();
    }
    if (auto* label = WidgetUtility::FindChildComponent<UI::Text>(heading, "label")) {
        label->SetText(aCategory);
    }
    listHeight += aAccessoriesListHeight;

    // Rows are matched by label, the last right row of a label winning;
    // what the left side lacks follows in the right chapter's order.
    struct Line {
        std::string label, left, right;
    };
    std::vector<Line> lines;
    std::vector<const ModelSpecsItemVO*> remaining;
    for (const auto& row : aRightSpecs->Specs) {
        remaining.push_back(row.get());
    }
    for (const auto& row : aLeftSpecs->Specs) {
        const std::string label = row ? row->Label : std::string();
        const ModelSpecsItemVO* match = nullptr;
        // There is no early exit, so a later right row with the same label replaces an earlier
        // match.
        for (const auto& right : aRightSpecs->Specs) {
            if (right && right->Label == label) {
                match = right.get();
            }
        }
        if (match) {
            // Takes only the matched row out of the remaining ones. If the right side has "Weight"
            // twice, with 210 and then 215, a single left "Weight" pairs with 215 and the 210 row
            // is listed at the end with a blank left side.
            const auto last =
                std::find_if(remaining.rbegin(), remaining.rend(),
                             [&label](const ModelSpecsItemVO* aRow) { return aRow && aRow->Label == label; });
            if (last != remaining.rend()) {
                // A reverse iterator's base() points one element further on, so it is advanced
                // first to erase the row that was found.
                remaining.erase(std::next(last).base());
            }
        }
        lines.push_back({label, FirstValue(row.get()), FirstValue(match)});
    }
    for (const ModelSpecsItemVO* row : remaining) {
        lines.push_back({row ? row->Label : std::string(), "", FirstValue(row)});
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Stepping before placing leaves the first h to the heading: with listHeight 200 and h 40,
        // three rows start at 240, 280 and 320.
        listHeight += h;
        Engine::GameObject* row = AddRow(SpecsItemTemplate.Get(), listHeight, h);
        FillItemData(row, lines[i].label, lines[i].left, lines[i].right, i + 1 == lines.size());
    }

    // The loop ends at the top of the last row, so one more h reaches its bottom: 320 becomes 360,
    // and the list gets 370.
    listHeight += h;
    WidgetUtility::SetHeight(SpecsList.Get(), listHeight + MARGIN);
    WidgetUtility::SetHeight(Content.Get(), WidgetUtility::GetHeight(TopFixed.Get()) +
                                                WidgetUtility::GetHeight(SpecsList.Get()) + MARGIN);
}

Engine::GameObject* CompareSpecsBehavior::FillItemData(Engine::GameObject* aNewItem, const std::string& aLabel,
                                                       const std::string& aValueLeft, const std::string& aValueRight,
                                                       bool aLastItem)
{
    const bool differ = aValueLeft != aValueRight;
    for (const auto& [path, value] : {std::pair{"valueLeft", &aValueLeft}, std::pair{"valueRight", &aValueRight}}) {
        auto* text = WidgetUtility::FindChildComponent<UI::Text>(aNewItem, path);
        if (!text) {
            continue;
        }
        text->SetText(*value);
        if (auto* themer = text->GetGameObject()->GetComponent<LabelThemer>()) {
            themer->ApplyTheme();
        }
        // White is set after the theme so that it has the last word; equal values keep the colour
        // they have.
        if (differ) {
            text->SetColor(Render::Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
    }
    if (auto* label = WidgetUtility::FindChildComponent<UI::Text>(aNewItem, "label")) {
        label->SetText(aLabel);
    }
    for (const char* path : {"lineLeft", "lineRight"}) {
        Engine::GameObject* line = WidgetUtility::FindChild(aNewItem, path);
        if (aLastItem) {
            WidgetUtility::SetActive(line, false);
        } else if (auto* themer = line ? line->GetComponent<SpriteThemer>() : nullptr) {
            themer->ApplyTheme();
        }
    }
    return aNewItem;
}

// Resetting listHeight matters as much as dropping the rows: otherwise the next chapter would hang
// below the space of the old ones.
void CompareSpecsBehavior::ClearSpecifications()
{
    for (const Engine::Ref<Engine::GameObject>& item : _items) {
        CompareLayout::DestroyRow(item.Get());
    }
    _items.clear();
    listHeight = 0.0f;
}
