/*
 * Registers the layout settings of LayoutElement with the property table, each as a name with its
 * getter and setter.
 */
#include "platform/ui/LayoutElement.h"
#include "platform/engine/PropertyTable.h"

namespace UI {

// The names are the keys by which the table knows these settings, so renaming one breaks data
// stored under the old name. Access goes through the accessors rather than the fields.
void LayoutElement::DescribeProperties(Engine::PropertyTable<LayoutElement> aTable)
{
    aTable.Field("ignoreLayout", &LayoutElement::GetIgnoreLayout, &LayoutElement::SetIgnoreLayout)
        .Field("minWidth", &LayoutElement::GetMinWidth, &LayoutElement::SetMinWidth)
        .Field("minHeight", &LayoutElement::GetMinHeight, &LayoutElement::SetMinHeight)
        .Field("preferredWidth", &LayoutElement::GetPreferredWidth, &LayoutElement::SetPreferredWidth)
        .Field("preferredHeight", &LayoutElement::GetPreferredHeight, &LayoutElement::SetPreferredHeight)
        .Field("flexibleWidth", &LayoutElement::GetFlexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Field("flexibleHeight", &LayoutElement::GetFlexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Field("layoutPriority", &LayoutElement::GetLayoutPriority, &LayoutElement::SetLayoutPriority);
}

} // namespace UI
