// Prints each demo sound's level per window of a WAV file (tools/audiolevels/AudioLevels.h).

#include "tools/audiolevels/AudioLevels.h"

#include <iostream>
#include <string>
#include <vector>

int main(int aArgc, char** aArgv)
{
    return AudioLevels::Run(std::vector<std::string>(aArgv + 1, aArgv + aArgc), std::cout, std::cerr);
}
