// Renders a .glb or .gltf model headless to a PNG or JPEG image.

#include "tools/modelpreview/ModelPreview.h"

#include <iostream>
#include <string>
#include <vector>

int main(int aArgc, char** aArgv)
{
    const std::vector<std::string> arguments(aArgv + 1, aArgv + aArgc);
    return ModelPreview::Run(arguments, std::cout, std::cerr);
}
