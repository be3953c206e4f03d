/*
 * Maps the sound's state to one of three icons and a ring, and turns a press into a request. A
 * press goes through NextState and SetState and then out through OnClick. The requested states
 * PLAY, PAUSE and UNPAUSE match no icon, so all three stay hidden until SetState is called with
 * PLAYING, PAUSED or a resting state.
 */
#include "src/configurator/components/AudioButtonBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/ui/Image.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"

namespace {

bool IsAtRest(AudioFileState aState)
{
    return aState == AudioFileState::NONE || aState == AudioFileState::READY || aState == AudioFileState::STOPPED ||
           aState == AudioFileState::ENDED || aState == AudioFileState::MUTED;
}

void Show(const Engine::Ref<Engine::GameObject>& aObject, bool aShown)
{
    if (Engine::GameObject* object = aObject.Get()) {
        object->SetActive(aShown);
    }
}

} // namespace

void AudioButtonBehavior::DescribeProperties(Engine::PropertyTable<AudioButtonBehavior> aTable)
{
    aTable.Reference("ButtonObject", &AudioButtonBehavior::ButtonObject)
        .Reference("BackgroundImage", &AudioButtonBehavior::BackgroundImage)
        .Reference("AudioObject", &AudioButtonBehavior::AudioObject)
        .Reference("PlayObject", &AudioButtonBehavior::PlayObject)
        .Reference("PauseObject", &AudioButtonBehavior::PauseObject);
}

void AudioButtonBehavior::Start()
{
    // Brings icons and ring in line with CurrentState, which keeps a state set before Start.
    SetState(CurrentState);
}

void AudioButtonBehavior::SetState(AudioFileState aState)
{
    CurrentState = aState;
    Show(AudioObject, IsAtRest(aState));
    Show(PlayObject, aState == AudioFileState::PAUSED);
    Show(PauseObject, aState == AudioFileState::PLAYING);
    // The ring is refilled at rest only, so pausing leaves it where SetProgress put it.
    if (IsAtRest(aState)) {
        if (UI::Image* ring = BackgroundImage.Get()) {
            ring->SetFillAmount(1.0f);
        }
    }
}

void AudioButtonBehavior::SetProgress(float aProgress)
{
    if (UI::Image* ring = BackgroundImage.Get()) {
        // With 0.25 of the sound played, the ring is filled to 0.75. The value isn't clamped here.
        ring->SetFillAmount(1.0f - aProgress);
    }
}

void AudioButtonBehavior::SetData(const WidgetData& aData)
{
    if (SmallIconButtonBehavior* button = ButtonObject.Get()) {
        button->SetData(aData);
        // Keeps repeated SetData calls from stacking listeners, which would raise OnClick several
        // times per press. It also drops listeners that others added to this button.
        button->OnClick.RemoveAllListeners();
        button->OnClick.AddListener([this](const std::string&) { OnButtonClick(); });
    }
}

AudioFileState AudioButtonBehavior::NextState(AudioFileState aState)
{
    switch (aState) {
    case AudioFileState::NONE:
    case AudioFileState::STOPPED:
    case AudioFileState::ENDED:
    case AudioFileState::MUTED:
        return AudioFileState::PLAY;
    case AudioFileState::PLAYING:
        return AudioFileState::PAUSE;
    case AudioFileState::PAUSED:
        return AudioFileState::UNPAUSE;
    default:
        return aState;
    }
}

void AudioButtonBehavior::OnButtonClick()
{
    // The state changes before the event is raised, so a listener that answers with SetState has
    // the last word on the icon.
    SetState(NextState(CurrentState));
    OnClick.Invoke(CurrentState);
}
