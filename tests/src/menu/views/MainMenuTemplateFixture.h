#pragma once

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "tests/src/shared/SharedFixture.h"

namespace MenuTest {

// The shared fixture with the built-in "MainMenu" template at hand.
class MainMenuTemplateFixture : public SharedTest::SharedFixture {
protected:
    // A copy of the template under a fresh UI root; null when it cannot be loaded.
    Engine::GameObject* InstantiateMainMenu()
    {
        Engine::GameObject* ui = MakeUiRoot();
        Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>("Prefabs/Components/MainMenu");
        return original ? Engine::Instantiate(original, ui->GetTransform()) : nullptr;
    }
};

} // namespace MenuTest
