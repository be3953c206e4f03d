#pragma once

#include "tests/src/garage/photo/PhotoScratch.h"
#include "tests/src/shared/SharedFixture.h"

#include "src/app/model/AppStateVO.h"
#include "src/app/model/BikeloftNotes.h"
#include "src/catalogue/ModelConfigVO.h"
#include "src/configurator/ConfiguratorCommands.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/services/UserProfileProxy.h"

#include <memory>
#include <string>

namespace SharedTest {

// One step of the photo mode on its view template, in folders of the test's
// own. SetUp makes the scratch folders (named by the tag) and the UI root;
// the derived fixture adds its texts and proxies, the configurator's and the
// profile's with AddConfiguratorAndProfile(), and registers the step last
// with RegisterStep().
template <class Mediator>
class PhotoStepFixture : public SharedFixture {
protected:
    explicit PhotoStepFixture(std::string aTag) : _tag(std::move(aTag)) {}

    void SetUp() override
    {
        SharedFixture::SetUp();
        scratch = std::make_unique<PhotoTest::ScratchFolders>(_tag);
        MakeUiRoot();
    }

    void TearDown() override
    {
        recorder.reset();
        mediator.reset();
        SharedFixture::TearDown();
        scratch.reset();
    }

    // The configurator's proxy with an empty configuration, and the user's
    // profile over the scratch folders.
    void AddConfiguratorAndProfile()
    {
        ConfiguratorCommands::RegisterProxy(*facade);
        facade->RetrieveProxy<ConfiguratorProxy>(ConfiguratorProxy::NAME)
            ->SetCurrentConfig(std::make_shared<ModelConfigVO>());
        // Its folders are read on registration: the scratch ones.
        facade->RemoveProxy(UserProfileProxy::NAME);
        facade->RegisterProxy(std::make_shared<UserProfileProxy>());
    }

    // The step's mediator, and a recorder of every notification from then on.
    void RegisterStep()
    {
        mediator = std::make_shared<Mediator>();
        facade->RegisterMediator(mediator);
        recorder = std::make_unique<NotificationRecorder>(*facade);
    }

    void State(const std::string& aState)
    {
        facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                                 std::make_shared<Bikeloft::AppStateVO>(aState, "default"));
        Step(2);
    }

    std::shared_ptr<Mediator> mediator;
    std::unique_ptr<NotificationRecorder> recorder;
    std::unique_ptr<PhotoTest::ScratchFolders> scratch;

private:
    std::string _tag;
};

} // namespace SharedTest
