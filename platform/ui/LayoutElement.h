/*
 * Stores hand-set layout sizes for one object and hands them out through the layout interfaces.
 * The setters only store a value, and the getters return it unchanged, so a new value counts from
 * the next time a layout reads it.
 */
#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/ui/LayoutInterfaces.h"

namespace UI {

// Layout sizes set by hand (-1 leaves a size to the other elements), or
// taking the object out of its parent's layout.
class LayoutElement : public Engine::ComponentT<LayoutElement, Engine::Behaviour>,
                      public ILayoutElement,
                      public ILayoutIgnorer {
public:
    static void DescribeProperties(Engine::PropertyTable<LayoutElement> aTable);
    LayoutElement() = default;
    LayoutElement(const LayoutElement&) = default;

    bool GetIgnoreLayout() const override { return _ignoreLayout; }
    // LayoutGroup checks this flag while gathering its children, and only on enabled components,
    // so disabling this component brings the object back into the layout.
    void SetIgnoreLayout(bool aIgnore) { _ignoreLayout = aIgnore; }

    float GetMinWidth() const override { return _minWidth; }
    // Neither clamped nor compared with the preferred size, so a minimum above the preferred width
    // is passed on as set.
    void SetMinWidth(float aValue) { _minWidth = aValue; }
    float GetPreferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float aValue) { _preferredWidth = aValue; }
    float GetFlexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float aValue) { _flexibleWidth = aValue; }
    float GetMinHeight() const override { return _minHeight; }
    void SetMinHeight(float aValue) { _minHeight = aValue; }
    float GetPreferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float aValue) { _preferredHeight = aValue; }
    float GetFlexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float aValue) { _flexibleHeight = aValue; }
    int GetLayoutPriority() const override { return _layoutPriority; }
    void SetLayoutPriority(int aPriority) { _layoutPriority = aPriority; }

private:
    bool _ignoreLayout = false;
    // The sizes start unset, so a newly added element doesn't impose any until a setter is called.
    float _minWidth = -1.0f;
    float _preferredWidth = -1.0f;
    float _flexibleWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleHeight = -1.0f;
    int _layoutPriority = 1;
};

} // namespace UI
