/*
 * Holds a fit mode per axis and resizes the component's own rectangle along one axis when
 * SetLayoutHorizontal or SetLayoutVertical is called. The mode setters just store the value; the
 * size changes at the next such call.
 */
#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/ui/LayoutInterfaces.h"

namespace UI {

// Sizes its own rectangle to its minimum or preferred layout size.
class ContentSizeFitter : public Engine::ComponentT<ContentSizeFitter, Engine::Behaviour>,
                          public ILayoutSelfController {
public:
    static void DescribeProperties(Engine::PropertyTable<ContentSizeFitter> aTable);
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter&) = default;

    FitMode GetHorizontalFit() const { return _fit[0]; }
    void SetHorizontalFit(FitMode aMode) { _fit[0] = aMode; }
    FitMode GetVerticalFit() const { return _fit[1]; }
    void SetVerticalFit(FitMode aMode) { _fit[1] = aMode; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

private:
    void Fit(int aAxis);

    // Index 0 is horizontal and 1 vertical, the same numbers Fit takes.
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace UI
