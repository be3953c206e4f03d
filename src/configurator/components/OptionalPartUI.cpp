/*
 * Drives the panel around a part list: Init looks up the fixed child objects and wires their
 * buttons, then AttachCarousel and DetachCarousel bracket the life of the list. Clicks from the
 * hit area and from the list leave through the same OnClick, told apart by their string. Init
 * comes first, since it fills the refs that the sound button and alpha calls test; with an empty
 * ref those calls do nothing.
 */
#include "src/configurator/components/OptionalPartUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "src/catalogue/PartVO.h"
#include "src/configurator/components/AudioButtonBehavior.h"
#include "src/configurator/components/PartsCarousel2DVertical.h"

void OptionalPartUI::DescribeProperties(Engine::PropertyTable<OptionalPartUI> aTable)
{
    aTable.Field("currentColorTheme", &OptionalPartUI::currentColorTheme)
        .InternalReference("_alphaGroup", &OptionalPartUI::_alphaGroup)
        .InternalReference("_audioButton", &OptionalPartUI::_audioButton)
        .InternalReference("_audioButtonCmp", &OptionalPartUI::_audioButtonCmp)
        .InternalReference("_colorWheel", &OptionalPartUI::_colorWheel)
        .InternalReference("_colorWheelTransform", &OptionalPartUI::_colorWheelTransform);
}

// Each child is optional: a path that is not found leaves its ref as it was and skips its wiring.
// Listeners are added without removing earlier ones, so a second call would make one tap fire
// twice.
void OptionalPartUI::Init()
{
    Engine::Transform* root = GetTransform();
    _alphaGroup = Engine::Ref<UI::CanvasGroup>(GetGameObject()->GetComponent<UI::CanvasGroup>());
    if (Engine::Transform* audio = root->Find("Details/Buttons/AudioButton")) {
        _audioButton = Engine::Ref<Engine::GameObject>(audio->GetGameObject());
        _audioButtonCmp = Engine::Ref<AudioButtonBehavior>(audio->GetGameObject()->GetComponent<AudioButtonBehavior>());
        // Raised while Init runs, so whoever themes the controls has to be listening before Init
        // is called.
        OnAddedThemeableUIControl.Invoke(audio->GetGameObject());
        if (AudioButtonBehavior* button = _audioButtonCmp.Get()) {
            button->OnClick.AddListener([this](AudioFileState aState) { OnAudioButtonClick.Invoke(aState); });
        }
    }
    if (Engine::Transform* hit = root->Find("Details/Buttons/PartHitArea")) {
        if (auto* button = hit->GetGameObject()->GetComponent<UI::Button>()) {
            button->GetOnClick().AddListener([this] { OnClick.Invoke("part_hit"); });
        }
    }
    if (Engine::Transform* wheel = root->Find("ColorWheelTransform")) {
        _colorWheel = Engine::Ref<Engine::GameObject>(wheel->GetGameObject());
        _colorWheelTransform =
            Engine::Ref<UI::RectTransform>(wheel->GetGameObject()->GetComponent<UI::RectTransform>());
    }
}

void OptionalPartUI::SetUIData(const std::map<std::string, WidgetData>& aData)
{
    // Other keys in the map are ignored. Data passed before Init has found the button is dropped,
    // not kept for later.
    if (const auto found = aData.find("audioButton"); found != aData.end() && _audioButtonCmp) {
        _audioButtonCmp->SetData(found->second);
    }
}

void OptionalPartUI::AttachCarousel(Engine::GameObject* aParent, Engine::GameObject* aTemplate,
                                    const std::vector<std::shared_ptr<PartVO>>& aParts, int aStartIndex)
{
    if (!aTemplate) {
        return;
    }
    Engine::GameObject* object = Engine::Instantiate(aTemplate);
    if (!object) {
        return;
    }
    // Stored before the component is checked, so DetachCarousel can still destroy an object that
    // turns out to have no list on it.
    _carousel = Engine::Ref<Engine::GameObject>(object);
    if (aParent) {
        // Behind the view's other elements.
        object->GetTransform()->SetParent(aParent->GetTransform(), false);
        object->GetTransform()->SetSiblingIndex(0);
    }
    PartsCarousel2DVertical* list = object->GetComponent<PartsCarousel2DVertical>();
    _carouselCmp = Engine::Ref<PartsCarousel2DVertical>(list);
    if (!list) {
        return;
    }
    // The listeners go on before Populate because Populate highlights the start row and reports
    // it: OnPartSelectionChanged therefore fires with aStartIndex before this method returns.
    list->OnClick.AddListener([this](const std::string& aId) { OnClick.Invoke(aId); });
    list->OnSelectionChanged.AddListener([this](int aIndex) { OnPartSelectionChanged.Invoke(aIndex); });
    list->OnUINeedsUpdate.AddListener([this](float aAlpha) { OnUpdateUIAnimation.Invoke(aAlpha); });
    // The theme colour is read here once; a later SetColorTheme only changes the stored value, not
    // the rows already made.
    list->Populate(aParts, currentColorTheme, aStartIndex);
}

void OptionalPartUI::DetachCarousel()
{
    Engine::GameObject* object = _carousel.Get();
    if (!object) {
        return;
    }
    if (PartsCarousel2DVertical* list = _carouselCmp.Get()) {
        list->Cleanup();
    }
    // Both refs are cleared along with the object, so GetSelectedIndex falls back to 0,
    // SetItemInUse does nothing and a second detach returns early.
    Engine::Destroy(object);
    _carousel.Reset();
    _carouselCmp.Reset();
}

// Without a list the answer is 0, the same as for the first row, so a caller that must tell the
// two apart has to check GetCarousel.
int OptionalPartUI::GetSelectedIndex() const
{
    const PartsCarousel2DVertical* list = _carouselCmp.Get();
    return list ? list->GetDisplayedSelected() : 0;
}

void OptionalPartUI::UpdateUI(const std::shared_ptr<PartVO>& aPart)
{
    // A null part counts as one without sound and hides the button. The reset to NONE drops the
    // state left by the part shown before.
    if (Engine::GameObject* audio = _audioButton.Get()) {
        const bool sound = aPart && !aPart->AudioFile.empty();
        audio->SetActive(sound && _audioButtonCmp);
        if (sound && _audioButtonCmp) {
            _audioButtonCmp->SetState(AudioFileState::NONE);
        }
    }
}

void OptionalPartUI::SetActive(bool aActive)
{
    GetGameObject()->SetActive(aActive);
}

void OptionalPartUI::SetAlphaGroup(float aAlpha)
{
    if (UI::CanvasGroup* group = _alphaGroup.Get()) {
        group->SetAlpha(aAlpha);
    }
}

void OptionalPartUI::SetPartAudioState(AudioFileState aState)
{
    if (AudioButtonBehavior* button = _audioButtonCmp.Get()) {
        button->SetState(aState);
    }
}

void OptionalPartUI::SetPartAudioProgress(float aProgress)
{
    if (AudioButtonBehavior* button = _audioButtonCmp.Get()) {
        button->SetProgress(aProgress);
    }
}

void OptionalPartUI::SetItemInUse(int aIndex, bool aInUse)
{
    if (PartsCarousel2DVertical* list = _carouselCmp.Get()) {
        list->SetItemInUse(aIndex, aInUse);
    }
}
