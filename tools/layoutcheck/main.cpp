#include "tests/support/LayoutCheck.h"

#include <filesystem>
#include <iostream>
#include <string>

// layoutcheck FOLDER...: every screen an app script dumped and shot in the
// folders, checked; one line per problem, exit 1 when there is any, 2 on bad use.
int main(int aCount, char** aArguments)
{
    if (aCount < 2) {
        std::cerr << "usage: layoutcheck FOLDER...\n";
        return 2;
    }
    std::size_t problems = 0;
    for (int i = 1; i < aCount; ++i) {
        if (!std::filesystem::is_directory(aArguments[i])) {
            std::cerr << "layoutcheck: no folder \"" << aArguments[i] << "\"\n";
            return 2;
        }
        for (const std::string& problem : Testing::CheckLayoutFolder(aArguments[i])) {
            std::cout << problem << "\n";
            ++problems;
        }
    }
    return problems == 0 ? 0 : 1;
}
