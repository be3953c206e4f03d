#pragma once

#include <memory>
#include <string>

// The envelope of every reply: "200" is success.
template <class R>
struct APIResponseVO {
    std::string status;
    std::shared_ptr<R> result;
};
