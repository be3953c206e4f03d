/*
 * Drives an info panel that opens and closes by animating its size, and ties it to a world object
 * with a marker and a line. Prepare finds the parts and records the open size once, and Open calls
 * it too, so the panel can be opened before Start has run. Open and Close replace any running size
 * animation and begin from the current size. LateUpdate derives the visibility of the marker and
 * line from that size and makes the marker follow the target.
 */
#include "src/worldmap/components/InfoUIComponent.h"

#include "src/utilities/resources/TransformFindRecursiveExtension.h"
#include "src/utilities/formatting/UnicodeText.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace WorldMapView {

namespace {

UI::Text* TextOf(Engine::Transform* aRoot, const std::string& aName)
{
    Engine::Transform* found = TransformFindRecursiveExtension::FindRecursive(aRoot, aName);
    return found ? found->GetGameObject()->GetComponent<UI::Text>() : nullptr;
}

// Looks at direct children only, unlike TextOf, which searches the whole subtree. Returns null
// when no name matches.
Engine::GameObject* ChildNamed(Engine::Transform* aParent, const std::string& aName)
{
    for (int i = 0; i < aParent->GetChildCount(); ++i) {
        if (aParent->GetChild(i)->GetGameObject()->GetName() == aName) {
            return aParent->GetChild(i)->GetGameObject();
        }
    }
    return nullptr;
}

} // namespace

void InfoUIComponent::Start()
{
    Prepare();
}

void InfoUIComponent::Prepare()
{
    if (_prepared) {
        return;
    }
    // Set before the work, so a part that is not found now is not looked for again later.
    _prepared = true;
    auto* own = dynamic_cast<UI::RectTransform*>(GetTransform());
    rect = Engine::Ref<UI::RectTransform>(own);
    closedSize = glm::vec2(0.0f);
    if (own) {
        // The laid-out size has to be read before the panel is collapsed below, since it is the
        // size Open animates to.
        openedSize = own->GetSize();
    }
    SetSize(closedSize);
    if (Engine::GameObject* child = ChildNamed(GetTransform(), "Button")) {
        button = Engine::Ref<UI::Button>(child->GetComponent<UI::Button>());
    }
    if (Engine::GameObject* spot = Engine::GameObject::Find("Connecting Spot")) {
        connectorBall = Engine::Ref<UI::RectTransform>(dynamic_cast<UI::RectTransform*>(spot->GetTransform()));
    }
    if (Engine::GameObject* line = Engine::GameObject::Find("Connecting Line")) {
        connectorLine = Engine::Ref<UI::LineRenderer>(line->GetComponent<UI::LineRenderer>());
    }
    if (UI::LineRenderer* line = connectorLine.Get()) {
        // Two points are set up here: the first stays at LINE_START, and LateUpdate moves the
        // second.
        line->SetPoints({LINE_START, glm::vec2(0.0f)});
    }
    if (UI::Button* clickable = button.Get()) {
        _clickListener = clickable->GetOnClick().AddListener([this] { OnClick(); });
    }
}

glm::vec2 InfoUIComponent::GetSize() const
{
    const UI::RectTransform* own = rect.Get();
    return own ? own->GetSizeDelta() : glm::vec2(0.0f);
}

void InfoUIComponent::SetSize(glm::vec2 aSize)
{
    if (UI::RectTransform* own = rect.Get()) {
        // The panel is anchored at one point: its size is its size delta.
        own->SetSizeDelta(aSize);
    }
}

void InfoUIComponent::Open(const Render::Color32& aColour)
{
    Prepare();
    // The panel starts from its closed size even if it was open, so each call plays the full
    // opening.
    SetSize(closedSize);
    // A closing animation still running would set the size as well and fight with the opening one.
    StopAllCoroutines();
    const Render::Color colour = aColour.ToColor();
    if (auto* image = GetComponent<UI::Image>()) {
        image->SetColor(colour);
    }
    if (Engine::GameObject* child = ChildNamed(GetTransform(), "Button")) {
        if (auto* image = child->GetComponent<UI::Image>()) {
            image->SetColor(colour);
        }
    }
    for (const char* path : {"Segment Panel/Border", "Button/Border", "Connector"}) {
        if (Engine::Transform* part = GetTransform()->Find(path)) {
            for (UI::Image* image : part->GetGameObject()->GetComponentsInChildren<UI::Image>()) {
                image->SetColor(colour);
            }
        }
    }
    if (UI::LineRenderer* line = connectorLine.Get()) {
        line->SetColor(colour);
    }
    StartCoroutine(AnimateSize(GetSize(), openedSize, OPEN_TIME, 0.0f));
}

void InfoUIComponent::Close()
{
    StopAllCoroutines();
    // Before Prepare there is no rect and so no size to change.
    if (!rect) {
        return;
    }
    if (GetGameObject()->IsActiveInHierarchy()) {
        StartCoroutine(AnimateSize(GetSize(), closedSize, CLOSE_TIME, 0.0f));
    } else {
        // An inactive panel gets its closed size at once instead of through a coroutine.
        SetSize(closedSize);
    }
}

Engine::Routine InfoUIComponent::AnimateSize(glm::vec2 aFrom, glm::vec2 aTo, float aTime, float aDelay)
{
    if (aDelay > 0.0f) {
        co_await Engine::WaitForSeconds{aDelay};
    }
    float elapsed = 0.0f;
    while (elapsed < aTime) {
        // Progress advances by one fixed step per rendered frame, so the number of frames is set
        // by aTime and the fixed step: 0.5 s at a step of 0.02 takes about 25.
        elapsed += Engine::Time::GetFixedDeltaTime();
        SetSize(aFrom + (aTo - aFrom) * std::clamp(elapsed / aTime, 0.0f, 1.0f));
        co_await Engine::WaitForEndOfFrame{};
    }
    // Sets the exact end size, which also covers an aTime of zero, where the loop does not run.
    SetSize(aTo);
}

void InfoUIComponent::SetTarget(const std::string& aWorldMapName)
{
    // If no object has this name, the target becomes null and LateUpdate leaves the marker where
    // it is.
    target = Engine::Ref<Engine::GameObject>(Engine::GameObject::Find(aWorldMapName + TARGET_SUFFIX));
}

void InfoUIComponent::SetTitle(const std::optional<std::string>& aTitle)
{
    // A title without a value clears the label instead of keeping the previous text.
    const std::string upper = aTitle ? UnicodeText::ToUpper(*aTitle) : std::string();
    if (UI::Text* label = TextOf(GetTransform(), "Title")) {
        label->SetText(upper);
    }
}

void InfoUIComponent::SetMessage(const std::string& aMessage)
{
    if (UI::Text* label = TextOf(GetTransform(), "Message")) {
        label->SetText(aMessage);
    }
}

void InfoUIComponent::SetButtonLabel(const std::string& aLabel)
{
    Engine::GameObject* child = ChildNamed(GetTransform(), "Button");
    if (!child) {
        return;
    }
    // The label is the first text found in the button's subtree; GetText reads the same one for
    // "Button".
    const std::vector<UI::Text*> texts = child->GetComponentsInChildren<UI::Text>(true);
    if (!texts.empty()) {
        texts.front()->SetText(aLabel);
    }
}

void InfoUIComponent::SetDownloadSizeLabel(const std::string& aLabel)
{
    if (UI::Text* label = TextOf(GetTransform(), "DownloadSizeLabel")) {
        label->SetText(aLabel);
    }
}

std::string InfoUIComponent::GetText(const std::string& aDescendant) const
{
    if (aDescendant == "Button") {
        Engine::GameObject* child = ChildNamed(GetTransform(), "Button");
        const std::vector<UI::Text*> texts =
            child ? child->GetComponentsInChildren<UI::Text>(true) : std::vector<UI::Text*>{};
        return texts.empty() ? std::string() : texts.front()->GetText();
    }
    const UI::Text* label = TextOf(GetTransform(), aDescendant);
    return label ? label->GetText() : std::string();
}

void InfoUIComponent::OnClick()
{
    // Closing comes first, so a handler that calls Open again stops the closing animation and is
    // not undone by it.
    Close();
    OnEnterButtonClick.Invoke();
}

void InfoUIComponent::LateUpdate()
{
    // The line and its marker belong to the panel: gone while it is closed.
    const glm::vec2 size = GetSize();
    const bool shown = size.x > 0.0f && size.y > 0.0f;
    for (Engine::Component* part :
         {static_cast<Engine::Component*>(connectorBall.Get()), static_cast<Engine::Component*>(connectorLine.Get())}) {
        // SetActive is called only when the state really changes, not on every frame.
        if (part && part->GetGameObject()->IsActiveSelf() != shown) {
            part->GetGameObject()->SetActive(shown);
        }
    }
    Engine::GameObject* followed = target.Get();
    UI::RectTransform* ball = connectorBall.Get();
    Render::Camera* camera = Render::Camera::GetMain();
    if (!followed || !ball || !camera) {
        return;
    }
    // On the screen-space canvas world positions are screen pixels.
    ball->SetPosition(camera->WorldToScreenPoint(followed->GetTransform()->GetPosition()));
    if (UI::LineRenderer* line = connectorLine.Get()) {
        // Read after SetPosition, because the line needs the marker's new place in local
        // coordinates.
        const glm::vec3 at = ball->GetLocalPosition();
        line->SetPoint(1, {at.x + lineOffset.x, at.y - lineOffset.y});
        line->SetVerticesDirty();
    }
}

} // namespace WorldMapView
