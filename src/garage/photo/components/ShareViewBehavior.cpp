/*
 * Fills the share popup and reports what the user picks in it. OnAwake finds the widgets by path
 * and links the buttons to two events: OnResult carries a result code for closing and sharing,
 * OnClick carries the id of the button leading back to the garage. SetData builds a sprite from
 * the finished picture and keeps it in _sprite, and Cleanup takes it off the image and drops it
 * again. OnAwake has to run before the setters, which pass over widgets that were not found.
 */
#include "src/garage/photo/components/ShareViewBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"

namespace {

// Returns null when no child lies at the path, and the callers store or test that result before
// using it.
template <class T>
T* ComponentAt(Engine::Transform* aRoot, const char* aPath)
{
    Engine::Transform* found = aRoot->Find(aPath);
    return found ? found->GetGameObject()->GetComponent<T>() : nullptr;
}

// A missing entry and an entry without "label" both give an empty string, so a text that is absent
// from the data clears the widget rather than leaving the old words there.
std::string Label(const std::map<std::string, WidgetData>& aData, const char* aKey)
{
    const auto found = aData.find(aKey);
    if (found == aData.end()) {
        return {};
    }
    const auto label = found->second.find("label");
    return label == found->second.end() ? std::string() : label->second;
}

} // namespace

void ShareViewBehavior::DescribeProperties(Engine::PropertyTable<ShareViewBehavior> aTable)
{
    // OnAwake assigns all of these references from fixed paths, so a value set earlier is
    // overwritten there.
    aTable.InternalReference("_title", &ShareViewBehavior::_title)
        .InternalReference("_subtitle", &ShareViewBehavior::_subtitle)
        .InternalReference("_sharedImage", &ShareViewBehavior::_sharedImage)
        .InternalReference("_caption", &ShareViewBehavior::_caption)
        .InternalReference("_closeButton", &ShareViewBehavior::_closeButton)
        .InternalReference("_backToBikeloftButton", &ShareViewBehavior::_backToBikeloftButton);
}

const char* ShareViewBehavior::ResultName(int aResult)
{
    // Takes a plain int because OnResult carries one. A number outside SHARE_RESULT gives
    // "UNKNOWN" instead of failing.
    switch (aResult) {
    case CLOSE:
        return "CLOSE";
    case FACEBOOK:
        return "FACEBOOK";
    case TWITTER:
        return "TWITTER";
    case EMAIL:
        return "EMAIL";
    case DOWNLOAD:
        return "DOWNLOAD";
    default:
        return "UNKNOWN";
    }
}

void ShareViewBehavior::OnAwake()
{
    Engine::Transform* root = GetTransform();
    _title = Engine::Ref<UI::Text>(ComponentAt<UI::Text>(root, "ContentPanel/Title"));
    _subtitle = Engine::Ref<UI::Text>(ComponentAt<UI::Text>(root, "ContentPanel/Subtitle"));
    _sharedImage =
        Engine::Ref<UI::Image>(ComponentAt<UI::Image>(root, "ContentPanel/SharedImageContainer/SharedImage"));
    _caption = Engine::Ref<UI::Text>(ComponentAt<UI::Text>(root, "ContentPanel/Caption"));
    _closeButton = Engine::Ref<SmallIconButtonBehavior>(ComponentAt<SmallIconButtonBehavior>(root, "CloseButton"));
    _backToBikeloftButton = Engine::Ref<BigIconButtonBehavior>(ComponentAt<BigIconButtonBehavior>(
        root, "ContentPanel/ButtonArea/GarageButtonBackground/BackToBikeloftButton"));
    if (SmallIconButtonBehavior* close = _closeButton.Get()) {
        // The button's id is dropped, since closing is reported as a result code like the share
        // choices.
        close->OnClick.AddListener([this](const std::string&) { OnResult.Invoke(CLOSE); });
    }
    if (BigIconButtonBehavior* back = _backToBikeloftButton.Get()) {
        // Going back to the garage is not a share result: it leaves through OnClick with the
        // button's own id, which comes from the data given in SetUIData.
        back->OnClick.AddListener([this](const std::string& aId) { OnClick.Invoke(aId); });
    }
    // The share buttons are plain buttons whose click brings no id, so each path is paired with
    // the code it must report.
    const std::pair<const char*, int> shares[] = {{"ContentPanel/ButtonArea/FacebookButton", FACEBOOK},
                                                  {"ContentPanel/ButtonArea/TwitterButton", TWITTER},
                                                  {"ContentPanel/ButtonArea/EMailButton", EMAIL},
                                                  {"ContentPanel/ButtonArea/DownloadButton", DOWNLOAD}};
    for (const auto& [path, result] : shares) {
        if (auto* button = ComponentAt<UI::Button>(root, path)) {
            // The code is copied into the listener because the table is local to OnAwake and is
            // gone by the time anyone clicks. A button missing from the layout is skipped and the
            // others still work.
            button->GetOnClick().AddListener([this, code = result] { OnResult.Invoke(code); });
        }
    }
}

void ShareViewBehavior::Start()
{
    // The base class starts first, so the animator flag and the input settings below are applied
    // after whatever it sets up.
    CoreViewBehavior::Start();
    if (UI::Animator* animator = GetAnimator()) {
        animator->SetBool("Show", false);
    }
    if (UI::CanvasGroup* group = GetCanvasGroup()) {
        // Both settings are needed for a usable popup: one lets its controls respond, the other
        // makes it catch pointer hits instead of letting them through to what lies behind.
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

void ShareViewBehavior::SetUIData(const std::map<std::string, WidgetData>& aData)
{
    if (UI::Text* title = _title.Get()) {
        title->SetText(Label(aData, "title"));
    }
    if (UI::Text* subtitle = _subtitle.Get()) {
        subtitle->SetText(Label(aData, "subTitle"));
    }
    if (BigIconButtonBehavior* back = _backToBikeloftButton.Get()) {
        // Without an entry the button keeps the data it has, unlike the two texts above, which are
        // emptied.
        if (const auto found = aData.find("backToBikeloftButton"); found != aData.end()) {
            back->SetData(found->second);
        }
    }
}

void ShareViewBehavior::SetData(const SHARE_VIEW_PARAMS& aParams)
{
    if (UI::Text* caption = _caption.Get()) {
        caption->SetText(aParams.caption);
    }
    // The new sprite replaces the previous one even if the image widget is missing. A null picture
    // gives a null sprite, which hides the image below while the caption is still shown.
    _sprite = aParams.img ? Render::Sprite::Create(aParams.img) : nullptr;
    if (UI::Image* image = _sharedImage.Get()) {
        image->SetSprite(_sprite);
        // Without a sprite the image would draw as a white box.
        image->SetEnabled(_sprite != nullptr);
    }
}

void ShareViewBehavior::Cleanup()
{
    if (UI::Image* image = _sharedImage.Get()) {
        // The image lets go of the sprite before the view drops its own reference, so the widget
        // is not left showing a picture the view has given up. Calling this twice is harmless, and
        // a later SetData enables the image again.
        image->SetSprite(nullptr);
        image->SetEnabled(false);
    }
    _sprite.reset();
}

bool ShareViewBehavior::HasImage() const
{
    // Asks the widget and not _sprite, so the answer is false when the image was not found, even
    // if SetData did create a sprite.
    const UI::Image* image = _sharedImage.Get();
    return image && image->GetSprite();
}
