// Prints a summary of the product catalogue loaded from the built-in feeds.

#include "tools/cataloguesummary/CatalogueSummary.h"

#include <iostream>
#include <string>
#include <vector>

int main(int aArgc, char** aArgv)
{
    const std::vector<std::string> arguments(aArgv + 1, aArgv + aArgc);
    return CatalogueSummary::Run(arguments, std::cout, std::cerr);
}
