/*
 * Drives the UI as a user would and reports what a user would see. Pointer and key calls lay out
 * the canvases where positions matter and inject events straight into the event system, after the
 * constructor has cut off real input. Path-based actions first go through FindTappable, which
 * requires the object to be what a tap at its centre reaches. Snapshot takes the drawing order of
 * all root canvases once in CollectDrawn, then walks the objects with Collect, which adds text,
 * cover and blocker details to each node. Dump prints that snapshot, and Screenshot captures
 * pixels by running a frame.
 */
#include "platform/ui/UiDriver.h"

#include "platform/text/Utf8.h"

#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasTraversal.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <sstream>

namespace UI {

namespace {

// Prepends each parent's name up to the root, giving paths such as Canvas/Panel/OK. Siblings of
// the same name share a path.
std::string PathOf(const Engine::GameObject& aObject)
{
    std::string path = aObject.GetName();
    for (const Engine::GameObject* parent = aObject.GetParentObject(); parent; parent = parent->GetParentObject()) {
        path = parent->GetName() + "/" + path;
    }
    return path;
}

// An object counts as its own ancestor here, and a null aObject gives false.
bool IsSelfOrAncestor(const Engine::GameObject* aAncestor, const Engine::GameObject* aObject)
{
    for (const Engine::GameObject* object = aObject; object; object = object->GetParentObject()) {
        if (object == aAncestor) {
            return true;
        }
    }
    return false;
}

// The object on top at a screen point when it is not aObject or one of its
// children (which pass a tap on to the object's handlers).
Engine::GameObject* TopOtherThan(const Engine::GameObject& aObject, glm::vec2 aPoint)
{
    const auto hits = Raycaster::RaycastAll(aPoint);
    if (hits.empty()) {
        return nullptr;
    }
    Engine::GameObject* top = hits.front().gameObject.Get();
    // A hit whose object is already gone gives null as well, which callers read as not covered.
    return IsSelfOrAncestor(&aObject, top) ? nullptr : top;
}

// A button drawn over a text at aPoint: the top graphic there when it is
// visible (an invisible tap area hides nothing) and is a button or inside
// one that is not the text's own.
const Engine::GameObject* ControlOver(const Engine::GameObject& aText, glm::vec2 aPoint)
{
    const auto hits = Raycaster::RaycastAll(aPoint);
    if (hits.empty()) {
        return nullptr;
    }
    const Engine::GameObject* top = hits.front().gameObject.Get();
    const Graphic* graphic = hits.front().graphic.Get();
    // Hits on the text itself, its children or its parents do not cover it. The three alphas
    // multiply: 0.4 * 0.5 * 0.2 is 0.04, which counts as invisible.
    if (!top || !graphic || IsSelfOrAncestor(&aText, top) || IsSelfOrAncestor(top, &aText) ||
        graphic->GetColor().a * graphic->GetDrawColor().a * CanvasGroup::GetEffectiveAlpha(top) <= 0.05f) {
        return nullptr;
    }
    for (const Engine::GameObject* object = top; object; object = object->GetParentObject()) {
        if (object->GetComponent<Button>()) {
            // The nearest button up the tree decides. If it also holds the text, the text is that
            // button's own label and nothing covers it.
            return IsSelfOrAncestor(object, &aText) ? nullptr : object;
        }
    }
    return nullptr;
}

// The screen box of a text's glyphs, from its layout in local units.
Engine::Rect GlyphRect(const Text& aText, const TextLayout& aLayout, const Engine::Rect& aScreenRect)
{
    // Without glyphs the result is an empty rectangle, whose zero width later keeps textShown
    // false.
    const RectTransform* transform = aText.GetRectTransform();
    if (!transform || aLayout.quads.empty()) {
        return {};
    }
    const Engine::Rect local = transform->GetRect();
    glm::vec2 min = aLayout.quads.front().min;
    glm::vec2 max = aLayout.quads.front().max;
    for (const GlyphQuad& quad : aLayout.quads) {
        // Both corners go into both bounds, so a quad whose min and max are swapped on an axis
        // still widens the box correctly.
        min = glm::min(min, glm::min(quad.min, quad.max));
        max = glm::max(max, glm::max(quad.min, quad.max));
    }
    // Pixels per local unit on each axis. If a box 200 units wide covers 100 pixels, the scale is
    // 0.5, and a glyph 20 units from its left edge lands 10 pixels in. A box without size uses 1
    // to avoid dividing by zero.
    const glm::vec2 scale(local.width > 0.0f ? aScreenRect.width / local.width : 1.0f,
                          local.height > 0.0f ? aScreenRect.height / local.height : 1.0f);
    const glm::vec2 screenMin = aScreenRect.GetMin() + (min - local.GetMin()) * scale;
    const glm::vec2 screenMax = aScreenRect.GetMin() + (max - local.GetMin()) * scale;
    return Engine::Rect::MinMax(screenMin.x, screenMin.y, screenMax.x, screenMax.y);
}

// An empty string is blank too, since the search finds nothing in it.
bool IsBlank(const std::string& aText)
{
    return aText.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Needs aNode.screenRect filled in beforehand, as glyph positions and font sizes are scaled by it.
// A text that is not drawn gets its string only; the other text fields keep their defaults.
void DescribeText(const Engine::GameObject& aObject, const Text& aText,
                  const std::unordered_map<const Graphic*, CanvasItem>& aDrawn, UiDriver::Node& aNode)
{
    aNode.hasText = true;
    aNode.text = aText.GetText();
    const auto drawn = aDrawn.find(&aText);
    if (drawn == aDrawn.end() || !drawn->second.visible) {
        return;
    }
    // The same product the renderer puts into vertex colours, so textColor includes the alpha of
    // the canvas groups.
    Render::Color color = aText.GetColor() * aText.GetDrawColor();
    color.a *= drawn->second.alpha;
    aNode.textColor = color;
    aNode.clipped = drawn->second.clipped;
    aNode.clipRect = drawn->second.clipRect;
    const TextLayout layout = aText.GetLayout();
    aNode.lines = layout.lineCount;
    aNode.totalLines = layout.totalLineCount;
    // Line starts are used as character positions, so the text is decoded first; offsets into
    // UTF-8 bytes would split characters beyond ASCII.
    const std::u32string shown = TextGenerator::DecodeUtf8(aText.GetDisplayedText());
    for (int i = layout.firstLine; i < layout.firstLine + layout.lineCount; ++i) {
        const auto line = static_cast<std::size_t>(i);
        if (line >= layout.lineStarts.size()) {
            break;
        }
        // Clamped to the text, because substr throws when it begins past the end. With starts 0
        // and 3 over five characters, the lines are characters 0 to 2 and 3 to 4.
        const std::size_t begin = std::min(shown.size(), static_cast<std::size_t>(layout.lineStarts[line]));
        const std::size_t end = line + 1 < layout.lineStarts.size()
                                    ? std::min(shown.size(), static_cast<std::size_t>(layout.lineStarts[line + 1]))
                                    : shown.size();
        aNode.lineTexts.push_back(::Text::Utf8::Encode(std::u32string_view(shown).substr(begin, end - begin)));
    }
    aNode.glyphRect = GlyphRect(aText, layout, aNode.screenRect);
    if (const RectTransform* transform = aText.GetRectTransform(); transform && transform->GetRect().height > 0.0f) {
        // Converts font sizes to screen pixels: size 20 in a box 50 units high that covers 100
        // pixels is reported as 40.
        const float scale = aNode.screenRect.height / transform->GetRect().height;
        aNode.fontSize = static_cast<float>(layout.fontSizeUsed) * scale;
        aNode.largestFontSize = static_cast<float>(aText.GetResizeTextMaxSize()) * scale;
    }
    aNode.shrunkToFit = aText.GetResizeTextForBestFit() && layout.fontSizeUsed < aText.GetResizeTextMaxSize();
    // Shown means visible to a reader: not almost transparent, not just white space, and with
    // glyphs that take up width.
    aNode.textShown = color.a > 0.05f && !IsBlank(aText.GetDisplayedText()) && aNode.glyphRect.width > 0.0f;
    if (!aNode.textShown) {
        return;
    }
    const Engine::Rect& box = aNode.glyphRect;
    // Three probes at half height catch a button that covers only one end. For glyphs from x 100
    // to 300 they lie at 200, 140 and 260; the first covered one is reported.
    const glm::vec2 points[] = {box.GetCenter(),
                                {box.x + box.width * 0.2f, box.y + box.height * 0.5f},
                                {box.x + box.width * 0.8f, box.y + box.height * 0.5f}};
    for (const glm::vec2 point : points) {
        if (const Engine::GameObject* control = ControlOver(aObject, point)) {
            aNode.coveredBy = PathOf(*control);
            aNode.coverRect = UiDriver::ScreenRectOf(*control);
            return;
        }
    }
}

// The graphics as drawn this frame, each with its place in the drawing
// order over every root canvas, and the blockers among them.
struct DrawnUi {
    struct Blocker {
        const Engine::GameObject* object = nullptr;
        std::string path;
        int order = 0;
        Engine::Rect rect;
    };
    // Keyed by raw pointers, so the tables hold only while the graphics exist; Snapshot builds
    // them afresh on each call.
    std::unordered_map<const Graphic*, CanvasItem> items;
    std::unordered_map<const Graphic*, int> order;
    std::vector<Blocker> blockers;
};

// Share of the screen a blocker's graphic takes taps on, at least: a safe
// area's inset or a rounding at the edge leaves it a blocker.
constexpr float kBlockerScreenShare = 0.9f;

// Visits the same canvases in the same order as the renderer, with one counter running across all
// of them, so a higher number is drawn later and lies on top.
DrawnUi CollectDrawn()
{
    DrawnUi drawn;
    int order = 0;
    const float screenArea = static_cast<float>(Engine::Screen::GetWidth()) * Engine::Screen::GetHeight();
    const Engine::Rect screen{0.0f, 0.0f, static_cast<float>(Engine::Screen::GetWidth()),
                              static_cast<float>(Engine::Screen::GetHeight())};
    for (Canvas* canvas : Canvas::GetRootCanvases()) {
        CanvasTraversal::Visit(*canvas, [&](const CanvasItem& aItem) {
            // Recorded before the blocker test, so graphics that take no taps can still be looked
            // up by their place and clip.
            drawn.items[aItem.graphic] = aItem;
            drawn.order[aItem.graphic] = order++;
            const Graphic& graphic = *aItem.graphic;
            if (!graphic.IsRaycastTarget() || !aItem.blocksRaycasts || !graphic.IsActiveAndEnabled()) {
                return;
            }
            const Engine::GameObject* object = graphic.GetGameObject();
            Engine::Rect rect = UiDriver::ScreenRectOf(*object);
            // A masked graphic takes part only with the piece inside its mask, so the rectangle is
            // cut to the clip first.
            if (aItem.clipped) {
                rect = Engine::Rect::MinMax(std::max(rect.x, aItem.clipRect.x), std::max(rect.y, aItem.clipRect.y),
                                            std::min(rect.GetXMax(), aItem.clipRect.GetXMax()),
                                            std::min(rect.GetYMax(), aItem.clipRect.GetYMax()));
            }
            // Only the part on the screen counts towards the share; a huge graphic that is mostly
            // outside does not qualify by its full size.
            const Engine::Rect seen = Engine::Rect::MinMax(std::max(rect.x, screen.x), std::max(rect.y, screen.y),
                                                           std::min(rect.GetXMax(), screen.GetXMax()),
                                                           std::min(rect.GetYMax(), screen.GetYMax()));
            // On a 1000 by 2000 screen the limit is 1,800,000 pixels: 1000 by 1850 blocks, 1000 by
            // 1700 does not. An overlay graphic counts at any visible size.
            if (screenArea > 0.0f && seen.width > 0.0f && seen.height > 0.0f &&
                (graphic.IsOverlay() || seen.width * seen.height >= screenArea * kBlockerScreenShare)) {
                // The counter has already moved on, so this graphic's own place is order - 1. The
                // stored rectangle is cut to the mask but not to the screen.
                drawn.blockers.push_back({object, PathOf(*object), order - 1, rect});
            }
        });
    }
    return drawn;
}

// Where an object stands in the drawing order: its own graphic's place, else
// that of the first graphic drawn below it; -1 when nothing of it is drawn.
int DrawOrderOf(const Engine::GameObject& aObject, const DrawnUi& aDrawn)
{
    // A graphic of its own that was not drawn falls through to the children.
    if (const Graphic* graphic = aObject.GetComponent<Graphic>()) {
        if (const auto found = aDrawn.order.find(graphic); found != aDrawn.order.end()) {
            return found->second;
        }
    }
    int first = -1;
    const Engine::Transform* transform = aObject.GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        const int child = DrawOrderOf(*transform->GetChild(i)->GetGameObject(), aDrawn);
        // The smallest place wins, that is, the lowest layer of the object's content, and children
        // without a drawn graphic return -1 and are skipped.
        if (child >= 0 && (first < 0 || child < first)) {
            first = child;
        }
    }
    return first;
}

// The topmost blocker drawn after the object over its rectangle; null when
// none is (the object is a blocker's own content, or above every one).
const DrawnUi::Blocker* BlockerOver(const Engine::GameObject& aObject, const Engine::Rect& aRect, const DrawnUi& aDrawn)
{
    if (aDrawn.blockers.empty()) {
        return nullptr;
    }
    const int order = DrawOrderOf(aObject, aDrawn);
    if (order < 0) {
        return nullptr;
    }
    const DrawnUi::Blocker* over = nullptr;
    for (const DrawnUi::Blocker& blocker : aDrawn.blockers) {
        // Blockers inside the object are its own content and do not count. With the object at
        // place 5 and overlapping blockers at 3, 8 and 12, the one at 12 is returned.
        if (blocker.order > order && !IsSelfOrAncestor(&aObject, blocker.object) && blocker.rect.Overlaps(aRect) &&
            (!over || blocker.order > over->order)) {
            over = &blocker;
        }
    }
    return over;
}

// Adds one node for the object and then recurses, so parents come before their children and
// inactive objects are listed too.
void Collect(Engine::GameObject& aObject, const DrawnUi& aDrawnUi, std::vector<UiDriver::Node>& aNodes)
{
    UiDriver::Node node;
    node.path = PathOf(aObject);
    node.activeSelf = aObject.IsActiveSelf();
    node.activeInHierarchy = aObject.IsActiveInHierarchy();
    // Set before DescribeText, which scales by this rectangle.
    node.screenRect = UiDriver::ScreenRectOf(aObject);
    if (const Text* text = aObject.GetComponent<Text>()) {
        DescribeText(aObject, *text, aDrawnUi.items, node);
    }
    node.alpha = CanvasGroup::GetEffectiveAlpha(&aObject);
    if (const Button* button = aObject.GetComponent<Button>()) {
        node.isButton = true;
        node.interactable = button->IsInteractable();
        // A button in a scrolled list shows (and takes taps) only inside its
        // mask: a tap goes to the middle of that part, none when it is hidden.
        glm::vec2 probe = node.screenRect.GetCenter();
        bool hidden = false;
        if (const Graphic* graphic = aObject.GetComponent<Graphic>()) {
            const auto drawn = aDrawnUi.items.find(graphic);
            if (drawn != aDrawnUi.items.end() && drawn->second.clipped) {
                node.clipped = true;
                node.clipRect = drawn->second.clipRect;
                const Engine::Rect& a = node.screenRect;
                const Engine::Rect& b = node.clipRect;
                const float left = std::max(a.x, b.x);
                const float bottom = std::max(a.y, b.y);
                const float right = std::min(a.x + a.width, b.x + b.width);
                const float top = std::min(a.y + a.height, b.y + b.height);
                // No overlap with the mask means there is nothing to tap. Otherwise the probe is
                // the middle of the overlap: a button from x 0 to 100 under a mask from 60 to 200
                // is probed at 80.
                hidden = right <= left || top <= bottom;
                probe = {(left + right) * 0.5f, (bottom + top) * 0.5f};
            }
        }
        if (node.activeInHierarchy && !hidden) {
            // For a button, a tap result found here replaces any cover that DescribeText noted for
            // a text on the same object.
            if (const Engine::GameObject* top = TopOtherThan(aObject, probe)) {
                node.coveredBy = PathOf(*top);
                node.coverRect = UiDriver::ScreenRectOf(*top);
            }
        }
    }
    if (node.activeInHierarchy) {
        for (const DrawnUi::Blocker& blocker : aDrawnUi.blockers) {
            node.isBlocker = node.isBlocker || blocker.object == &aObject;
        }
        // A blocker is not reported as blocked itself; for the rest, only buttons and visible
        // texts are worth the search.
        if ((node.isButton || node.textShown) && !node.isBlocker) {
            // Visible text is judged by its glyphs, since its rectangle may reach far beyond them
            // and overlap a blocker that hides no letter.
            const Engine::Rect& area = node.textShown ? node.glyphRect : node.screenRect;
            if (const DrawnUi::Blocker* blocker = BlockerOver(aObject, area, aDrawnUi)) {
                node.blockedBy = blocker->path;
            }
        }
    }
    aNodes.push_back(node);
    Engine::Transform* transform = aObject.GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i) {
        Collect(*transform->GetChild(i)->GetGameObject(), aDrawnUi, aNodes);
    }
}

// Asked for on each use instead of being kept, so the driver holds no pointer to an event system
// that has since been replaced.
EventSystem& System()
{
    return *EventSystem::GetOrCreate();
}

} // namespace

// Without this, the frames run by StepFrames would feed the real mouse, touches and keys in
// between the injected events. The switch is shared by the whole UI, not held per driver.
UiDriver::UiDriver()
{
    EventSystem::GetOrCreate();
    UISystem::SetInputEnabled(false);
}

Engine::GameObject* UiDriver::Find(const std::string& aPath)
{
    // For Canvas/Panel/OK the root name is Canvas and the rest, Panel/OK, is looked up below it.
    // Without a slash the whole path is the root's name.
    const std::size_t slash = aPath.find('/');
    const std::string rootName = aPath.substr(0, slash);
    Engine::GameObject* found = nullptr;
    Engine::GameObject::VisitAll(true, [&](Engine::GameObject* aObject) {
        if (aObject->GetParentObject() || aObject->GetName() != rootName) {
            return true;
        }
        if (slash == std::string::npos) {
            found = aObject;
        } else if (Engine::Transform* child = aObject->GetTransform()->Find(aPath.substr(slash + 1))) {
            found = child->GetGameObject();
        }
        // The search goes on until something is found, so when several roots share a name, one
        // that lacks the child does not end it.
        return found == nullptr;
    });
    return found;
}

Engine::Rect UiDriver::ScreenRectOf(const Engine::GameObject& aObject)
{
    return CanvasTraversal::ScreenRectOf(aObject);
}

glm::vec2 UiDriver::CenterOf(const Engine::GameObject& aObject)
{
    return ScreenRectOf(aObject).GetCenter();
}

// On failure the reason is written to aError and null is returned; success clears aError. Only the
// centre is tested, so an object covered there is refused even if its edges are free.
Engine::GameObject* UiDriver::FindTappable(const std::string& aPath, std::string& aError)
{
    // Rectangles and hits are read below, so changes made since the last layout have to be applied
    // first.
    Canvas::ForceUpdateCanvases();
    Engine::GameObject* object = Find(aPath);
    if (!object) {
        aError = "no object at \"" + aPath + "\"";
        return nullptr;
    }
    if (!object->IsActiveInHierarchy()) {
        aError = "\"" + aPath + "\" is not active";
        return nullptr;
    }
    const glm::vec2 centre = CenterOf(*object);
    const auto hits = Raycaster::RaycastAll(centre);
    if (hits.empty()) {
        aError = "nothing takes a tap at the centre of \"" + aPath + "\"";
        return nullptr;
    }
    Engine::GameObject* top = hits.front().gameObject.Get();
    // Climbs from the topmost hit towards the root: a label or icon on a button leads up to the
    // button, which then counts as reached.
    for (Engine::GameObject* hit = top; hit; hit = hit->GetParentObject()) {
        if (hit == object) {
            aError.clear();
            return object;
        }
    }
    // A child of the pressed object that does not take taps passes it on
    // to the object's handlers just the same; anything else covers it.
    aError = "\"" + PathOf(*top) + "\" covers \"" + aPath + "\"";
    return nullptr;
}

bool UiDriver::Check(const std::string& aPath, Engine::GameObject*& aObject)
{
    // Every path-based action passes here, so _lastError holds the reason for the latest refusal
    // and is empty after a success.
    aObject = FindTappable(aPath, _lastError);
    return aObject != nullptr;
}

bool UiDriver::Click(const std::string& aPath)
{
    Engine::GameObject* object = nullptr;
    if (!Check(aPath, object)) {
        return false;
    }
    // The same centre that FindTappable has just tested, so the press lands where the check found
    // the object.
    ClickAt(CenterOf(*object));
    return true;
}

void UiDriver::ClickAt(glm::vec2 aScreenPoint)
{
    PressAt(aScreenPoint);
    ReleaseAt(aScreenPoint);
}

void UiDriver::PressAt(glm::vec2 aScreenPoint, int aPointerId)
{
    // Laid out before each pointer event, so that the hit test sees changes made by earlier
    // handlers, for instance a panel opened by the press before its release.
    Canvas::ForceUpdateCanvases();
    System().InjectPointer(aPointerId, EventSystem::PointerPhase::Down, aScreenPoint);
}

void UiDriver::MoveTo(glm::vec2 aScreenPoint, int aPointerId)
{
    Canvas::ForceUpdateCanvases();
    System().InjectPointer(aPointerId, EventSystem::PointerPhase::Move, aScreenPoint);
}

void UiDriver::ReleaseAt(glm::vec2 aScreenPoint, int aPointerId)
{
    Canvas::ForceUpdateCanvases();
    System().InjectPointer(aPointerId, EventSystem::PointerPhase::Up, aScreenPoint);
}

// Press, evenly spaced moves, then release at the end point. With aStepFrames a frame runs after
// the press and after each move, so per-frame code sees the drag under way.
void UiDriver::Drag(glm::vec2 aFrom, glm::vec2 aTo, int aSteps, bool aStepFrames)
{
    PressAt(aFrom);
    if (aStepFrames) {
        StepFrames(1);
    }
    // Zero or negative counts become one move, which also avoids dividing by zero.
    const int steps = aSteps < 1 ? 1 : aSteps;
    for (int i = 1; i <= steps; ++i) {
        // Counting from 1 skips the start, where the press was, and ends on the target: from 0 to
        // 100 in 4 steps gives 25, 50, 75 and 100.
        MoveTo(aFrom + (aTo - aFrom) * (static_cast<float>(i) / static_cast<float>(steps)));
        if (aStepFrames) {
            StepFrames(1);
        }
    }
    ReleaseAt(aTo);
}

bool UiDriver::DragObject(const std::string& aPath, glm::vec2 aDelta, int aSteps, bool aStepFrames)
{
    Engine::GameObject* object = nullptr;
    if (!Check(aPath, object)) {
        return false;
    }
    // Taken once before the drag, since the object may move along with the pointer.
    const glm::vec2 from = CenterOf(*object);
    Drag(from, from + aDelta, aSteps, aStepFrames);
    return true;
}

bool UiDriver::Type(const std::string& aPath, const std::string& aText)
{
    // The click comes first so that the field can take the focus; if it is refused, no text is
    // sent.
    if (!Click(aPath)) {
        return false;
    }
    TypeText(aText);
    return true;
}

// Takes no path: the text goes to the event system, so a field has to be focused already.
void UiDriver::TypeText(const std::string& aText)
{
    System().InjectText(aText);
}

void UiDriver::PressKey(UI::KeyCode aKey)
{
    System().InjectKey(aKey);
}

void UiDriver::StepFrames(int aFrames)
{
    for (int i = 0; i < aFrames; ++i) {
        Engine::Player::Step();
    }
}

// Runs enough whole frames to cover the time and returns their number; 0 means there was no fixed
// frame time or nothing to wait for.
int UiDriver::StepSeconds(double aSeconds)
{
    const double delta = Engine::Time::GetCaptureDeltaTime();
    if (delta <= 0.0 || aSeconds <= 0.0) {
        return 0;
    }
    // Rounded up, so 1.1 s at 0.25 s a frame is 5 frames. The small subtraction absorbs rounding
    // error: a quotient of 60.0000001 still gives 60, not 61.
    const int frames = static_cast<int>(std::ceil(aSeconds / delta - 1e-6));
    StepFrames(frames);
    return frames;
}

std::vector<UiDriver::Node> UiDriver::Snapshot(const std::string& aRoot)
{
    Canvas::ForceUpdateCanvases();
    // Every graphic as drawn, with the alpha and clipping its parents impose.
    const DrawnUi drawn = CollectDrawn();
    std::vector<Node> nodes;
    // A root that is not found gives an empty list. Cover and blocker data still come from all
    // root canvases, so something outside the root can be reported over it.
    if (!aRoot.empty()) {
        if (Engine::GameObject* root = Find(aRoot)) {
            Collect(*root, drawn, nodes);
        }
        return nodes;
    }
    // Every root canvas, also one held by a plain object (a scene's own UI
    // under its scene object): what is drawn on screen is in the snapshot.
    std::vector<Engine::GameObject*> roots;
    Engine::GameObject::VisitAll(true, [&](Engine::GameObject* aObject) {
        if (!aObject->GetComponent<Canvas>()) {
            return true;
        }
        for (const Engine::GameObject* parent = aObject->GetParentObject(); parent;
             parent = parent->GetParentObject()) {
            // A nested canvas is reached through the one above it; listing it as a root as well
            // would put its objects in the snapshot twice.
            if (parent->GetComponent<Canvas>()) {
                return true;
            }
        }
        roots.push_back(aObject);
        return true;
    });
    for (Engine::GameObject* root : roots) {
        Collect(*root, drawn, nodes);
    }
    return nodes;
}

// One line per node. The words tell an object switched off itself from one that is off only
// through a parent, and alpha is printed only below 1.
std::string UiDriver::Dump(const std::string& aRoot)
{
    std::ostringstream out;
    for (const Node& node : Snapshot(aRoot)) {
        out << node.path
            << (node.activeInHierarchy ? " active" : (node.activeSelf ? " inactive-by-parent" : " inactive"))
            << " rect=(" << node.screenRect.x << "," << node.screenRect.y << "," << node.screenRect.width << ","
            << node.screenRect.height << ")";
        if (node.alpha < 1.0f) {
            out << " alpha=" << node.alpha;
        }
        if (node.hasText) {
            out << " text=\"" << node.text << "\"";
        }
        out << "\n";
    }
    return out.str();
}

// Returns the first match, or null. The pointer refers into aNodes, so the caller must keep that
// list alive and unchanged while using it.
const UiDriver::Node* UiDriver::FindNode(const std::vector<Node>& aNodes, const std::string& aPath)
{
    for (const Node& node : aNodes) {
        if (node.path == aPath) {
            return &node;
        }
    }
    return nullptr;
}

// Each call with a ready device runs one frame, so time and animations advance by it.
std::shared_ptr<Render::Texture2D> UiDriver::Screenshot()
{
    if (!Render::GraphicsDevice::IsReady()) {
        return nullptr;
    }
    if (Render::Renderer::IsInstalled()) {
        std::shared_ptr<Render::Texture2D> captured;
        // Kept apart from the image, since a capture may be delivered with a null image, which is
        // then the result.
        bool delivered = false;
        Render::Renderer::CaptureNextFrame([&](std::shared_ptr<Render::Texture2D> aImage) {
            captured = std::move(aImage);
            delivered = true;
        });
        Engine::Player::Step();
        if (delivered) {
            return captured;
        }
        // The pending callback refers to the two locals above, so it has to be withdrawn before
        // they go out of scope; a later frame would otherwise write to dead memory.
        Render::Renderer::CaptureNextFrame(nullptr);
    } else {
        Engine::Player::Step();
    }
    const int width = Engine::Screen::GetWidth();
    const int height = Engine::Screen::GetHeight();
    // Reached without an installed renderer or when the frame delivered no capture: the pixels are
    // then read back here, and null is returned if that fails.
    auto image = Render::Texture2D::Create(width, height);
    if (!image || !image->ReadPixels(0, 0, width, height, 0, 0)) {
        return nullptr;
    }
    return image;
}

} // namespace UI
