#pragma once

#include <string>

// Free text of an item, shown in the item list (the service's lower-case keys).
class SessionItemDataMetaVO {
public:
    std::string modelcode;
    std::string partcode;
    std::string colorcode;
};
