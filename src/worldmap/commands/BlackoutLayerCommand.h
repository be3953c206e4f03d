#pragma once

#include "platform/engine/Routine.h"
#include "platform/mvc/SimpleCommand.h"

#include <string>

// The black full-screen fade that hides every scene change: "showBlackout"
// fades it in (and announces "blackoutIsOpaque"), "hideBlackout" fades it
// out and removes it. A fade started while another runs is not queued: both
// run, each from the alpha it found.
class BlackoutLayerCommand : public Mvc::SimpleCommand {
public:
    static constexpr const char* PREFAB_PATH = "Prefabs/Components/BlackOutCanvas";
    static constexpr const char* OBJECT_NAME = "BlackOutCanvas";
    static constexpr float DURATION = 0.5f;

    void Execute(const Mvc::Notification& aNotification) override;

private:
    static Engine::Routine DoBlackout(std::string aFacadeKey, float aAlphaTarget);
};
