#pragma once

#include <functional>

// The immediate-mode GUI (Dear ImGui) of the developer panels: one context
// while any panel is present, drawn over everything else each frame with the
// mouse (or the first touch) of the input layer. Panels add a draw function
// that emits their widgets; nothing is drawn without panels.
class DevToolsGui {
public:
    using Panel = std::function<void()>;

    // An id for RemovePanel.
    static int AddPanel(Panel aPanel);
    static void RemovePanel(int aId);
    static int GetPanelCount();

    // Frames the GUI has drawn since the first panel came (tests).
    static int GetFrameCount();
};
