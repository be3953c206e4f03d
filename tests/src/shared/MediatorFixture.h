#pragma once

#include "tests/src/shared/SharedFixture.h"

#include <memory>

namespace SharedTest {

// SharedFixture for one mediator under test: the derived fixture adds its
// proxies and views, then registers the mediator with RegisterMediatorUnderTest();
// tear-down lets go of the recorder and the mediator before the engine.
template <class Mediator>
class MediatorFixture : public SharedFixture {
protected:
    using SharedFixture::SharedFixture;

    void TearDown() override
    {
        recorder.reset();
        mediator.reset();
        SharedFixture::TearDown();
    }

    // The mediator, registered, and a recorder of every notification from then on.
    void RegisterMediatorUnderTest()
    {
        mediator = std::make_shared<Mediator>();
        facade->RegisterMediator(mediator);
        recorder = std::make_unique<NotificationRecorder>(*facade);
    }

    std::shared_ptr<Mediator> mediator;
    std::unique_ptr<NotificationRecorder> recorder;
};

} // namespace SharedTest
