#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ModelAccessoryBundleVO;
class PartVO;

// Carries one proposed part change through a message box and back: the body
// of the confirmation and cancellation notifications. A "choose one" box
// writes the chosen option into OptionId before it sends its Yes answer.
class PartChangeParams {
public:
    enum class ACTION : int { ADD = 0, REMOVE = 1 };
    enum class VIEW_STATE : int { NONE = 0, BACK = 1, DONE = 2 };

    using PartList = std::vector<std::shared_ptr<PartVO>>;

    // Null lists become empty ones; given lists are kept as they are.
    PartChangeParams(std::shared_ptr<PartVO> aInitialPart, ACTION aAction, VIEW_STATE aViewState,
                     std::shared_ptr<PartList> aAdded = nullptr, std::shared_ptr<PartList> aRemoved = nullptr,
                     std::shared_ptr<ModelAccessoryBundleVO> aBundle = nullptr,
                     std::shared_ptr<PartList> aSelectable = nullptr)
        : Bundle(std::move(aBundle)), InitialPart(std::move(aInitialPart)), Action(aAction), ViewState(aViewState),
          AddedParts(aAdded ? std::move(aAdded) : std::make_shared<PartList>()),
          RemovedParts(aRemoved ? std::move(aRemoved) : std::make_shared<PartList>()),
          SelectableParts(aSelectable ? std::move(aSelectable) : std::make_shared<PartList>())
    {}

    std::shared_ptr<ModelAccessoryBundleVO> Bundle;
    std::shared_ptr<PartVO> InitialPart;
    ACTION Action;
    VIEW_STATE ViewState;
    std::shared_ptr<PartList> AddedParts;
    std::shared_ptr<PartList> RemovedParts;
    std::shared_ptr<PartList> SelectableParts;
    // None until a "choose one" box fills it.
    std::optional<std::string> OptionId;

    std::string ToString() const { return "option " + OptionId.value_or("none"); }
};
