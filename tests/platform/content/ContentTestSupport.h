#pragma once

#include "tests/support/RuntimeTest.h"
#include "platform/content/TextAsset.h"

#include "platform/engine/ComponentT.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Log.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ContentTest {

// A component with one property of every reference kind a template can hold.
class Marker : public Engine::ComponentT<Marker> {
public:
    int value = 0;
    std::string label;
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Marker> peer;
    std::shared_ptr<Engine::TextAsset> note;
    Engine::Ref<Engine::GameObject> item;
    bool awake = false;

    static inline int sAwakeCount = 0;

    void Awake() override
    {
        awake = true;
        ++sAwakeCount;
    }
    static void DescribeProperties(Engine::PropertyTable<Marker> aTable);
};

void RegisterTestComponents();

std::filesystem::path BundleDir();
std::filesystem::path BundleFile(const std::string& aBundleName);
std::filesystem::path ResourceDir();
std::filesystem::path BuilderPath();

// Every test starts from an empty engine, no loaded bundles, an empty
// resource cache rooted at the test resources, and captured log lines.
class Fixture : public Engine::Testing::RuntimeTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps frames until the predicate holds; false after aMaxFrames.
    bool StepUntil(const std::function<bool()>& aDone, int aMaxFrames = 100);
    void StepFrames(int aFrames);
    // For work on other threads: steps with a short pause between frames,
    // for at most aSeconds of real time.
    bool StepUntilDone(const std::function<bool()>& aDone, double aSeconds = 20.0);
    bool ErrorsContain(const std::string& aText) const;
    // Objects the template holder and the scenes hold, inactive ones too.
    static int CountMarkers();

    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

} // namespace ContentTest
