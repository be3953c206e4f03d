// Prints a summary of the product catalogue loaded from the built-in feeds.

#include "tools/cataloguesummary/CatalogueSummary.h"

#include "src/startup/CoreRuntime.h"

#include "platform/runtime/Runtime.h"

#include <iostream>
#include <string>
#include <vector>

int main(int aArgc, char** aArgv)
{
    const std::vector<std::string> arguments(aArgv + 1, aArgv + aArgc);
    Engine::Runtime runtime;
    CoreRuntime::AddLayers(runtime);
    if (!runtime.Start()) {
        std::cerr << "catalogue-summary: the runtime could not start\n";
        return 1;
    }
    return CatalogueSummary::Run(arguments, std::cout, std::cerr);
}
