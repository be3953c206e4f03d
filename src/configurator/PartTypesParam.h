#pragma once

#include <string>
#include <vector>

// Which category, part types and part the user is on: the body of the edit
// wheel's, the list mode's and the part editor's view notifications, and the
// payload of a step of the configurator's step stack.
class PartTypesParam {
public:
    // aIsAdded is false only when the flow reports a part just removed.
    PartTypesParam(std::string aCategoryKey, std::vector<std::string> aPartTypes, std::string aSelectedPartType,
                   std::string aSelectedPart, bool aIsAdded)
        : categoryKey(std::move(aCategoryKey)), partTypes(std::move(aPartTypes)),
          selectedPartType(std::move(aSelectedPartType)), selectedPart(std::move(aSelectedPart)), isAdded(aIsAdded)
    {}

    std::string categoryKey;
    std::vector<std::string> partTypes;
    // Empty: none chosen.
    std::string selectedPartType;
    std::string selectedPart;
    bool isAdded;

    std::string ToString() const { return categoryKey; }
};
