#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/core/notes/AudioFileParams.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

class SmallIconButtonBehavior;
namespace UI {
class Image;
}

// The play and pause button of a part's preview sound: its icon follows the
// sound's state, a ring shows how much of it is still to play, and a press
// asks for the next state (play, pause, unpause).
class AudioButtonBehavior : public Engine::ComponentT<AudioButtonBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<AudioButtonBehavior> aTable);

    // (the requested state)
    FreshOnCopy<Engine::Event<AudioFileState>> OnClick;
    Engine::Ref<SmallIconButtonBehavior> ButtonObject;
    Engine::Ref<UI::Image> BackgroundImage;
    Engine::Ref<Engine::GameObject> AudioObject;
    Engine::Ref<Engine::GameObject> PlayObject;
    Engine::Ref<Engine::GameObject> PauseObject;
    AudioFileState CurrentState = AudioFileState::NONE;

    void SetState(AudioFileState aState);
    // 0 … 1 played: the ring keeps the rest.
    void SetProgress(float aProgress);
    void SetData(const WidgetData& aData);
    // The state a press asks for from aState (aState itself when a press changes nothing).
    static AudioFileState NextState(AudioFileState aState);
    void OnButtonClick();

    void Start() override;
};
