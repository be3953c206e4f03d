#pragma once

#include "tests/src/garage/photo/PhotoScratch.h"
#include "tests/src/shared/MediatorFixture.h"

#include "src/shell/model/AppStateVO.h"
#include "src/shell/model/BikeloftNotes.h"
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
// with RegisterMediatorUnderTest().
template <class Mediator>
class PhotoStepFixture : public MediatorFixture<Mediator> {
protected:
    explicit PhotoStepFixture(std::string aTag) : _tag(std::move(aTag)) {}

    void SetUp() override
    {
        MediatorFixture<Mediator>::SetUp();
        scratch = std::make_unique<PhotoTest::ScratchFolders>(_tag);
        this->MakeUiRoot();
    }

    void TearDown() override
    {
        MediatorFixture<Mediator>::TearDown();
        scratch.reset();
    }

    // The configurator's proxy with an empty configuration, and the user's
    // profile over the scratch folders.
    void AddConfiguratorAndProfile()
    {
        ConfiguratorCommands::RegisterProxy(*this->facade);
        this->facade->template RetrieveProxy<ConfiguratorProxy>(ConfiguratorProxy::NAME)
            ->SetCurrentConfig(std::make_shared<ModelConfigVO>());
        // Its folders are read on registration: the scratch ones.
        this->facade->RemoveProxy(UserProfileProxy::NAME);
        this->facade->RegisterProxy(std::make_shared<UserProfileProxy>());
    }

    void State(const std::string& aState)
    {
        this->facade->SendNotification(BikeloftNotes::APPLICATION_STATE_UPDATED,
                                       std::make_shared<Bikeloft::AppStateVO>(aState, "default"));
        this->Step(2);
    }

    std::unique_ptr<PhotoTest::ScratchFolders> scratch;

private:
    std::string _tag;
};

} // namespace SharedTest
