/*
 * Declares the notification constants through which the configurator's commands and views talk to
 * each other without direct calls. Each constant ties a name to the type of its body, and a note
 * without a type argument carries none. StartConfiguratorCommand, for example, sends
 * REQUEST_APPLICATION_STATE_CHANGE with an AppStateVO. The bodies are shared pointers, so sender
 * and receivers work on the same object.
 */
#pragma once

// Stand-in for the consumer notification tables until they land; only the
// names the configurator sends or is bound to.

#include "platform/mvc/Note.h"

#include <memory>
#include <string>
#include <vector>

// Declarations are enough here, as the notes only name shared pointers to these types. Code that
// creates or reads a body needs the full header.
class ColorChangeParams;
class ModelAccessoryBundleVO;
class ModelConfigVO;
class PartChangeParams;
class PartVO;

namespace Bikeloft {

// Body of the request for another application state: a main state and the state within it, both
// given as strings.
class AppStateVO {
public:
    AppStateVO(std::string aState, std::string aSubState) : State(std::move(aState)), SubState(std::move(aSubState)) {}
    std::string State;
    std::string SubState;
    // The slash stays even when SubState is empty: "A" and "" give "A/".
    std::string ToString() const { return State + "/" + SubState; }
};

class ViewNotes {
public:
    // Both editor notes go without a body, so a receiver has to know from elsewhere which part is
    // being edited.
    static constexpr Mvc::Note<> EDITOR_GO_BACK{"ViewNotes.EditorGoBack"};
    static constexpr Mvc::Note<> EDITOR_DONE_EDIT_PARTS{"ViewNotes.EditorDoneEditParts"};
};

} // namespace Bikeloft

// The aliases fix one body type for each group of notes; changing an alias changes every note
// declared with it, along with its senders and receivers.
class BikeloftNotes {
public:
    using Part = std::shared_ptr<PartVO>;
    using Change = std::shared_ptr<PartChangeParams>;
    using Bundle = std::shared_ptr<ModelAccessoryBundleVO>;
    using Config = std::shared_ptr<ModelConfigVO>;
    using Color = std::shared_ptr<ColorChangeParams>;

    static constexpr Mvc::Note<std::shared_ptr<Bikeloft::AppStateVO>> REQUEST_APPLICATION_STATE_CHANGE{
        "Bikeloft.RequestApplicationStateChange"};
    static constexpr Mvc::Note<std::shared_ptr<std::vector<std::string>>> SELECTED_PARTTYPES_UPDATED{
        "Bikeloft.SelectedPartTypesUpdated"};
    static constexpr Mvc::Note<Config> CONFIG_REQUEST_START_CONFIGURATOR{"Bikeloft.ConfigRequestStartConfigurator"};
    // NonVisiblePartMesageCommand puts this note in its message box, to be sent with the part on
    // OK.
    static constexpr Mvc::Note<Part> CONFIG_REQUEST_ADD_PART{"Bikeloft.ConfigRequestAddPart"};
    static constexpr Mvc::Note<Part> CONFIG_REQUEST_ADD_PART_DONE{"Bikeloft.ConfigRequestAddPartDone"};
    static constexpr Mvc::Note<Part> CONFIG_REQUEST_ADD_PART_BACK{"Bikeloft.ConfigRequestAddPartBack"};
    static constexpr Mvc::Note<Part> CONFIG_REQUEST_REMOVE_PART{"Bikeloft.ConfigRequestRemovePart"};
    // The confirm and cancel notes share one body type, so the same change object can be sent back
    // with either answer.
    static constexpr Mvc::Note<Change> CONFIG_CONFIRM_CHANGE_PART{"Bikeloft.ConfigConfirmChangePart"};
    static constexpr Mvc::Note<Change> CONFIG_CONFIRM_SELECTABLE_PART{"Bikeloft.ConfigConfirmSelectablePart"};
    static constexpr Mvc::Note<Change> CONFIG_CANCEL_CHANGE_PART{"Bikeloft.ConfigCancelChangePart"};
    static constexpr Mvc::Note<Change> CONFIG_CANCEL_REMOVE_PART{"Bikeloft.ConfigCancelRemovePart"};
    static constexpr Mvc::Note<Config> CONFIG_CHANGED{"Bikeloft.ConfigChanged"};
    static constexpr Mvc::Note<Part> CONFIG_CHANGED_PART_ADDED{"Bikeloft.ConfigChangedPartAdded"};
    static constexpr Mvc::Note<Part> CONFIG_CHANGED_PART_REMOVED{"Bikeloft.ConfigChangedPartRemoved"};
    static constexpr Mvc::Note<Config> CONFIG_REQUEST_LOAD{"Bikeloft.ConfigRequestLoad"};
    static constexpr Mvc::Note<Config> CONFIG_REQUEST_LOAD_FOR_SCREENSHOT{"Bikeloft.ConfigRequestLoadForScreenShot"};
    static constexpr Mvc::Note<Color> CONFIG_REQUEST_PART_COLOR_CHANGE_OK{"Bikeloft.ConfigRequestPartColorChangeOK"};
    static constexpr Mvc::Note<Color> CONFIG_REQUEST_PART_COLOR_CHANGE{"Bikeloft.ConfigRequestPartColorChange"};
    static constexpr Mvc::Note<Color> CONFIG_REQUEST_BIKE_COLOR_CHANGE{"Bikeloft.ConfigRequestBikeColorChange"};
    static constexpr Mvc::Note<Bundle> CONFIG_REQUEST_ADD_ACCESSORY_BUNDLE{"Bikeloft.ConfigRequestAddAccessoryBundle"};
    static constexpr Mvc::Note<Bundle> CONFIG_REQUEST_REMOVE_ACCESSORY_BUNDLE{
        "Bikeloft.ConfigRequestRemoveAccessoryBundle"};
    static constexpr Mvc::Note<Part> CONFIG_REQUEST_NON_VISIBLE_PART_MESSAGE{
        "Bikeloft.ConfigRequestNonVisiblePartMessage"};
};
