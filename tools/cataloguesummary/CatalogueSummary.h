#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class AssetMappingProxy;
class CameraDataProxy;
class ProductDataProxy;

// Loads the catalogue headless from the built-in feed copies through the
// core start-up, as an application does offline, and prints what it holds.
class CatalogueSummary {
public:
    // The command line without the program name. 0: printed; 1: the catalogue
    // did not complete; 2: bad arguments.
    static int Run(const std::vector<std::string>& aArguments, std::ostream& aOut, std::ostream& aErr);

    // The summary of a completed catalogue.
    static void Write(const ProductDataProxy& aCatalogue, const AssetMappingProxy& aMapping,
                      const CameraDataProxy& aCameras, std::ostream& aOut);
};
