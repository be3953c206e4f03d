/*
 * Fills the facade's table from notification names to the commands that handle them. Rows that
 * name only a class leave the entry point to that class, while the others bind one method, so a
 * single command class serves several notes. The four functions are separate because different
 * parts of the start-up call them; the handlers look up ConfiguratorProxy when they run, so it has
 * to be registered before the notes are sent, not before these rows are made.
 */
#include "src/configurator/ConfiguratorCommands.h"

#include "src/configurator/BikeloftModelLoadCommand.h"
#include "src/configurator/ChangePartCommand.h"
#include "src/configurator/ColorChangeCommand.h"
#include "src/configurator/ConfiguratorFlowCommand.h"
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
    // The Yes button of the removal box sends this note with the parts to add and remove in its
    // body, so a confirmed change comes back through HandleChange.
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
    // The plain request and its OK variant share one handler; a second note with the same key
    // finds it recorded already and only renews the preview.
    aFacade.RegisterCommand(Notes::CONFIG_REQUEST_PART_COLOR_CHANGE_OK, &ColorChangeCommand::OnPartColorChange);
    aFacade.RegisterCommand<NonVisiblePartMesageCommand>(Notes::CONFIG_REQUEST_NON_VISIBLE_PART_MESSAGE);
    // These two lead from the part rules back to the editor flow, so that camera and ghosting
    // follow a part that was added or removed.
    aFacade.RegisterCommand(Notes::CONFIG_CHANGED_PART_ADDED, &ConfiguratorFlowCommand::OnPartAdded);
    aFacade.RegisterCommand(Notes::CONFIG_CHANGED_PART_REMOVED, &ConfiguratorFlowCommand::OnPartRemoved);
}

void ConfiguratorCommands::RegisterViewNotes(Mvc::Facade& aFacade)
{
    using Flow = ConfiguratorFlowCommand;
    using Notes = Bikeloft::ViewNotes;
    aFacade.RegisterCommand(Notes::EDIT_WHEEL_CATEGORY_CHANGE, &Flow::OnCategoryChange);
    aFacade.RegisterCommand(Notes::EDIT_WHEEL_CATEGORY_CHANGE_LIMITS, &Flow::OnCategoryChangeLimits);
    aFacade.RegisterCommand(Notes::EDIT_WHEEL_CATEGORY_SELECTED, &Flow::OnCategorySelected);
    aFacade.RegisterCommand(Notes::EDITOR_PART_TYPE_CHANGE, &Flow::OnPartTypeChange);
    aFacade.RegisterCommand(Notes::EDITOR_PART_TYPE_SELECTED, &Flow::OnPartTypeSelected);
    // HandleGoBack and HandleDone take no body; what they act on is the step history in the proxy.
    aFacade.RegisterCommand(Notes::EDITOR_GO_BACK, &Flow::HandleGoBack);
    aFacade.RegisterCommand(Notes::EDITOR_DONE_EDIT_PARTS, &Flow::HandleDone);
    aFacade.RegisterCommand(Notes::EDIT_WHEEL_ACCESSORY_BUNDLE_SELECTED, &Flow::OnAccessoryBundleSelected);
    // An empty category in list mode is handled like a category change on the edit wheel,
    // including its ghosting, and not by the list mode handler below.
    aFacade.RegisterCommand(Notes::LIST_MODE_EMPTY_CATEGORY_CHANGED, &Flow::OnCategoryChange);
    aFacade.RegisterCommand(Notes::LIST_MODE_CATEGORY_CHANGED, &Flow::OnListModeCategoryChange);
    aFacade.RegisterCommand(Notes::LIST_MODE_PART_TYPE_CHANGED, &Flow::OnListModePartTypeChange);
}

void ConfiguratorCommands::RegisterModelLoadCompletion(Mvc::Facade& aFacade)
{
    aFacade.RegisterCommand(ModelNotes::REQUEST_UPDATE_CONFIGURATION, &BikeloftModelLoadCommand::OnConfigurationLoaded);
}

void ConfiguratorCommands::RegisterProxy(Mvc::Facade& aFacade)
{
    // Keeps a proxy that is already there, with its current configuration and steps, when this is
    // called a second time.
    if (!aFacade.HasProxy(ConfiguratorProxy::NAME)) {
        aFacade.RegisterProxy(std::make_shared<ConfiguratorProxy>());
    }
}
