/*
 * Null-tolerant look-ups: a missing object, child or key comes back as null or an empty string
 * instead of failing, and the SetActive overloads skip a null target. Find's result still has to
 * be checked before it goes to Value, which takes a reference. FillList fills a drop-down and then
 * names its rows.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "src/menu/components/MainMenuBehavior.h"
#include "src/shared/widgets/DropDownListBehavior.h"

#include <string>
#include <vector>

// Look-ups the side menu's view shares between its menu, settings and
// sign-in parts.
namespace MainMenuView {

template <class C>
C* ChildComponent(Engine::GameObject* aObject, const char* aPath)
{
    Engine::Transform* child = aObject ? aObject->GetTransform()->Find(aPath) : nullptr;
    return child ? child->GetGameObject()->GetComponent<C>() : nullptr;
}

inline void SetActive(Engine::GameObject* aObject, bool aActive)
{
    if (aObject) {
        aObject->SetActive(aActive);
    }
}

template <class C>
inline void SetActive(const Engine::Ref<C>& aRef, bool aActive)
{
    // Switches the whole GameObject the component sits on, not the component alone.
    if (C* component = aRef.Get()) {
        component->GetGameObject()->SetActive(aActive);
    }
}

inline const WidgetData* Find(const MainMenuBehavior::TextTable& aData, const char* aKey)
{
    const auto it = aData.find(aKey);
    // Points into aData, so it holds only while that entry stays in the table.
    return it != aData.end() ? &it->second : nullptr;
}

inline std::string Value(const WidgetData& aEntry, const char* aKey)
{
    const auto it = aEntry.find(aKey);
    return it != aEntry.end() ? it->second : std::string();
}

inline void FillList(DropDownListBehavior& aList, const std::vector<std::string>& aRows)
{
    aList.MaxItems = DropDownListBehavior::GetMaxItemsUntilEdgeOfScreen(aList, 50.0f);
    aList.Populate(aRows);
    // Rows by position, so scripts and dumps can name one.
    const auto& items = aList.GetListItems();
    // Three rows become Row_0, Row_1 and Row_2; a row without an object is skipped but still uses
    // up its number.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (Engine::GameObject* row = items[i].itemObject.Get()) {
            row->SetName("Row_" + std::to_string(i));
        }
    }
}

} // namespace MainMenuView
