#pragma once

namespace UI {

// Something with layout sizes: texts and images from their content, layout
// elements by setting, layout groups from their children. -1 means "no value".
// Sizes are computed horizontally first, then vertically (a wrapped text's
// height depends on the width it was given).
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float GetMinWidth() const { return 0.0f; }
    virtual float GetPreferredWidth() const { return 0.0f; }
    virtual float GetFlexibleWidth() const { return -1.0f; }
    virtual float GetMinHeight() const { return 0.0f; }
    virtual float GetPreferredHeight() const { return 0.0f; }
    virtual float GetFlexibleHeight() const { return -1.0f; }
    // Among the elements of one object the highest priority with a value wins.
    virtual int GetLayoutPriority() const { return 0; }
};

// Sets rectangles: its own (self controllers) or its children's (groups).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};

// A child that layout groups leave alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool GetIgnoreLayout() const = 0;
};

} // namespace UI
