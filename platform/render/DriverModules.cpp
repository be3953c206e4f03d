/*
 * Lists the shared objects in the process by name, and pins those that an earlier list lacks.
 */
#include "platform/render/DriverModules.h"

#include <dlfcn.h>
#include <link.h>

namespace Render {

std::set<std::string> DriverModules::Loaded()
{
    std::set<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* aInfo, std::size_t, void* aNames) {
            if (aInfo->dlpi_name && *aInfo->dlpi_name)
                static_cast<std::set<std::string>*>(aNames)->insert(aInfo->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

void DriverModules::KeepLoadedSince(const std::set<std::string>& aBefore)
{
    for (const std::string& name : Loaded()) {
        if (aBefore.count(name))
            continue;
        // RTLD_NOLOAD finds only a library that is still loaded and RTLD_NODELETE makes it stay,
        // so dlclose drops just this reference.
        if (void* handle = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE))
            dlclose(handle);
    }
}

} // namespace Render
