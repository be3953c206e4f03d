// Runs the consumer app's service proxies headless and prints what they hold.

#include "tools/servicecheck/ServiceCheck.h"

#include "src/services/ServicesRuntime.h"

#include "platform/runtime/Runtime.h"

#include <iostream>
#include <string>
#include <vector>

int main(int aArgc, char** aArgv)
{
    const std::vector<std::string> arguments(aArgv + 1, aArgv + aArgc);
    Engine::Runtime runtime;
    ServicesRuntime::AddLayers(runtime);
    if (!runtime.Start()) {
        std::cerr << "bikeloft-services: the runtime could not start\n";
        return 1;
    }
    return ServiceCheck::Run(arguments, std::cout, std::cerr);
}
