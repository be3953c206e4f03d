#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Rect.h"
#include "platform/render/Color.h"
#include "platform/ui/EventInterfaces.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Render {
class Texture2D;
}

namespace UI {

// Drives the UI of a headless test the way a user would: finds objects by
// path, taps, types and drags at their place on screen through the event
// system, steps frames, and describes the UI tree for assertions.
//
// Paths start at a root object ("UI/LoginView/Panel/OKButton"); inactive
// objects are found too. Every action lays the canvases out first, so it
// sees what the next frame would draw.
class UiDriver {
public:
    struct Node {
        std::string path;
        bool activeSelf = false;
        bool activeInHierarchy = false;
        Engine::Rect screenRect; // bounding box in screen pixels
        bool hasText = false;
        std::string text;   // the text component's text
        float alpha = 1.0f; // effective canvas-group alpha
        bool isButton = false;
        bool interactable = false; // a button that takes clicks now
        // What a buyer sees of a text: drawn at all (active, enabled, not
        // faded out, not blank), its colour as drawn (tint and canvas-group
        // alpha applied), the box its glyphs fill on screen, the mask's
        // rectangle clipping it, and the lines it shows of the lines it has.
        bool textShown = false;
        Render::Color textColor{1.0f};
        Engine::Rect glyphRect;
        bool clipped = false;
        Engine::Rect clipRect;
        int lines = 0;
        int totalLines = 0;
        // The size its glyphs are drawn at in screen pixels (the font size
        // best fit chose, scaled as the canvas is), and whether best fit
        // drew it smaller than its own size to make it fit.
        float fontSize = 0.0f;
        bool shrunkToFit = false;
        // Its largest size in screen pixels, the one best fit starts from.
        float largestFontSize = 0.0f;
        // The shown lines as laid out (UTF-8, each with the spaces and line
        // break it ends in): where the text was broken.
        std::vector<std::string> lineTexts;
        // The control that takes a tap meant for this object: for a button
        // what a tap on its centre reaches instead of it, for a text a
        // button that takes taps over its glyphs. Empty when nothing does.
        std::string coveredBy;
        Engine::Rect coverRect;
        // A blocker is a graphic that takes every tap on (nearly) the whole
        // screen, the backing of a modal layer (a message box's dimming, the
        // panel behind a side menu), or an overlay wherever it is drawn (an
        // open list, `Graphic::IsOverlay`): what is drawn before it lies under it,
        // out of reach until the layer goes; what is drawn after it is the
        // layer's own content. blockedBy names the blocker a text or control
        // lies under (empty when none does).
        bool isBlocker = false;
        std::string blockedBy;
    };

    // Makes sure an event system exists and stops the input layer's frame
    // input from reaching it (the driver injects instead).
    UiDriver();

    static Engine::GameObject* Find(const std::string& aPath);
    // The object at aPath when a tap on its centre reaches it; null with
    // the reason (missing, inactive, covered by another graphic) in aError.
    static Engine::GameObject* FindTappable(const std::string& aPath, std::string& aError);
    // Centre of the object's rectangle on screen.
    static glm::vec2 CenterOf(const Engine::GameObject& aObject);
    static Engine::Rect ScreenRectOf(const Engine::GameObject& aObject);

    // A tap (press and release) on the object's centre. False, with the
    // reason in GetLastError(), when the object is missing, inactive, or
    // another graphic would take the tap.
    bool Click(const std::string& aPath);
    void ClickAt(glm::vec2 aScreenPoint);
    void PressAt(glm::vec2 aScreenPoint, int aPointerId = 0);
    void MoveTo(glm::vec2 aScreenPoint, int aPointerId = 0);
    void ReleaseAt(glm::vec2 aScreenPoint, int aPointerId = 0);
    // Press at aFrom, move to aTo in aSteps steps (a frame after each with
    // aStepFrames), release there.
    void Drag(glm::vec2 aFrom, glm::vec2 aTo, int aSteps = 5, bool aStepFrames = true);
    bool DragObject(const std::string& aPath, glm::vec2 aDelta, int aSteps = 5, bool aStepFrames = true);
    // Focuses the field (a tap) and types the text.
    bool Type(const std::string& aPath, const std::string& aText);
    void TypeText(const std::string& aText);
    void PressKey(UI::KeyCode aKey);

    static void StepFrames(int aFrames);
    // Frames for aSeconds of the fixed capture delta; returns how many ran.
    static int StepSeconds(double aSeconds);

    // Every object below the root canvases (or below aRoot), depth first.
    static std::vector<Node> Snapshot(const std::string& aRoot = "");
    // One line per object: path, "active" / "inactive" / "inactive-by-parent",
    // "rect=(x,y,w,h)" in screen pixels, "alpha=" below 1, "text=\"...\"".
    static std::string Dump(const std::string& aRoot = "");
    static const Node* FindNode(const std::vector<Node>& aNodes, const std::string& aPath);

    // The screen after one more frame (renderer and UI drawn); null without
    // a graphics device.
    static std::shared_ptr<Render::Texture2D> Screenshot();

    const std::string& GetLastError() const { return _lastError; }

private:
    bool Check(const std::string& aPath, Engine::GameObject*& aObject);

    std::string _lastError;
};

} // namespace UI
