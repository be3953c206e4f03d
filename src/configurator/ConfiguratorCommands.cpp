#include "src/configurator/ConfiguratorCommands.h"

#include "src/configurator/BikeloftModelLoadCommand.h"
#include "src/configurator/ChangePartCommand.h"
#include "src/configurator/ColorChangeCommand.h"
#include "src/configurator/ConfiguratorNoteNames.h"
#include "src/configurator/ConfiguratorProxy.h"
#include "src/configurator/NonVisiblePartMesageCommand.h"
#include "src/configurator/StartConfiguratorCommand.h"

#include "platform/mvc/Facade.h"

void ConfiguratorCommands::Register(Mvc::Facade& aFacade)
{
    using Notes = BikeloftNotes;
    aFacade.RegisterCommand<StartConfiguratorCommand>(Notes::CONFIG_REQUEST_START_CONFIGURATOR);
    aFacade.RegisterCommand(Notes::CONFIG_REQUEST_ADD_PART, &ChangePartCommand::OnRequestAddPart);
    aFacade.RegisterCommand(Notes::CONFIG_REQUEST_ADD_PART_DONE, &ChangePartCommand::OnRequestAddPartDone);
    aFacade.RegisterCommand(Notes::CONFIG_REQUEST_ADD_PART_BACK, &ChangePartCommand::OnRequestAddPartBack);
    aFacade.RegisterCommand(Notes::CONFIG_REQUEST_REMOVE_PART, &ChangePartCommand::OnRequestRemovePart);
    aFacade.RegisterCommand(Notes::CONFIG_CONFIRM_CHANGE_PART, &ChangePartCommand::HandleChange);
    aFacade.RegisterCommand(Notes::CONFIG_CONFIRM_SELECTABLE_PART, &ChangePartCommand::HandleSelectablePart);
    aFacade.RegisterCommand(Notes::CONFIG_CANCEL_CHANGE_PART, &ChangePartCommand::HandleCancel);
    aFacade.RegisterCommand(Notes::CONFIG_REQUEST_ADD_ACCESSORY_BUNDLE,
                            &ChangePartCommand::HandleAddAccessoryBundleRequest);
    aFacade.RegisterCommand(Notes::CONFIG_REQUEST_REMOVE_ACCESSORY_BUNDLE,
                            &ChangePartCommand::HandleRemoveAccessoryBundleRequest);
    aFacade.RegisterCommand(Notes::CONFIG_REQUEST_LOAD, &BikeloftModelLoadCommand::OnRequestLoad);
    aFacade.RegisterCommand(Notes::CONFIG_REQUEST_LOAD_FOR_SCREENSHOT,
                            &BikeloftModelLoadCommand::OnRequestLoadForScreenshot);
    aFacade.RegisterCommand(Notes::CONFIG_REQUEST_BIKE_COLOR_CHANGE, &ColorChangeCommand::OnBikeColorChange);
    aFacade.RegisterCommand(Notes::CONFIG_REQUEST_PART_COLOR_CHANGE, &ColorChangeCommand::OnPartColorChange);
    aFacade.RegisterCommand(Notes::CONFIG_REQUEST_PART_COLOR_CHANGE_OK, &ColorChangeCommand::OnPartColorChange);
    aFacade.RegisterCommand<NonVisiblePartMesageCommand>(Notes::CONFIG_REQUEST_NON_VISIBLE_PART_MESSAGE);
}

void ConfiguratorCommands::RegisterModelLoadCompletion(Mvc::Facade& aFacade)
{
    aFacade.RegisterCommand(ModelNotes::REQUEST_UPDATE_CONFIGURATION, &BikeloftModelLoadCommand::OnConfigurationLoaded);
}

void ConfiguratorCommands::RegisterProxy(Mvc::Facade& aFacade)
{
    if (!aFacade.HasProxy(ConfiguratorProxy::NAME)) {
        aFacade.RegisterProxy(std::make_shared<ConfiguratorProxy>());
    }
}
