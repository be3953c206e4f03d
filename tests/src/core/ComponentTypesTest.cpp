/*
 * Checks that the component registry, the property tables behind it and the content on disk agree
 * with one another. The fixture registers the types before each test, and the tests then walk the
 * registry's names. Two tests work on live objects: one copies a small tree and looks at where its
 * references lead, the other sends each type's properties through JSON and back. The other two
 * read sources, templates and scenes as text and compare the names found there with the registry
 * or with the registration listings.
 */
#include "src/startup/ComponentTypes.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "tests/support/EngineLogCapture.h"
#include "tests/support/PlayerTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::Component;
using Engine::ComponentRegistry;
using Engine::GameObject;
using Engine::PropertyEntry;

class ComponentTypesTest : public Engine::Testing::PlayerTest {
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        // The test bodies loop over the registry's names, so it has to be filled before they run;
        // an empty registry would leave those loops nothing to check.
        ComponentTypes::RegisterAll();
    }
};

// Compares the exact dynamic type, so a component of a class derived from aType is not a match.
// The first match in component order wins, and null means there is none. The null test comes
// before typeid because typeid of a dereferenced null pointer throws.
Component* FindOfType(GameObject& aObject, std::type_index aType)
{
    for (int i = 0; i < aObject.GetComponentCount(); ++i) {
        Component* component = aObject.GetComponentAt(i);
        if (component && std::type_index(typeid(*component)) == aType) {
            return component;
        }
    }
    return nullptr;
}

bool IsReference(const PropertyEntry& aEntry)
{
    return aEntry.kind == PropertyEntry::Kind::Reference || aEntry.kind == PropertyEntry::Kind::InternalReference;
}

// Points aEntry of aOwner at a new child of aRoot holding something it takes:
// the child itself, or the first registered component type it accepts.
Engine::Object* MakeTarget(const PropertyEntry& aEntry, Component& aOwner, GameObject& aRoot, const std::string& aName)
{
    // Each attempt gets its own child under aRoot, because only what hangs below the root is
    // copied along with it.
    auto child = [&] {
        GameObject* object = GameObject::Create(aName, aRoot.GetScene());
        object->GetTransform()->SetParent(aRoot.GetTransform(), false);
        return object;
    };
    GameObject* object = child();
    // A successful assign has also set the reference on aOwner, so nothing is left to do but
    // report which object was taken.
    if (aEntry.assign(aOwner, *object)) {
        return object;
    }
    // The refused child must go: the test later finds the target by this name, and a leftover with
    // the same name could be found in its place.
    Engine::DestroyImmediate(object);
    // Tries the registered types in the registry's order, one new child for each, until the entry
    // accepts one. The component itself is returned, not the child that holds it, so the caller
    // can tell the two kinds of target apart.
    for (const std::string& name : ComponentRegistry::GetNames()) {
        object = child();
        Component* candidate = ComponentRegistry::Create(*object, name);
        if (candidate && aEntry.assign(aOwner, *candidate)) {
            return candidate;
        }
        Engine::DestroyImmediate(object);
    }
    // Reached only when the entry refused the game object and every registered type; the caller
    // turns the null into a test failure.
    return nullptr;
}

// Every reference every registered type declares is pointed into the
// original's tree; the instantiated copy must point into its own.
TEST_F(ComponentTypesTest, EveryReferenceOfACopyPointsAtTheCopysObjects)
{
    Engine::Testing::EngineLogCapture log;
    std::set<std::string> covered;
    for (const std::string& typeName : ComponentRegistry::GetNames()) {
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(typeName);
        ASSERT_TRUE(entry);
        const auto& entries = entry->properties->GetEntries();
        // Types without references are skipped and never enter covered, which the check after the
        // loop relies on.
        if (std::none_of(entries.begin(), entries.end(), IsReference)) {
            continue;
        }
        // Inactive, so nothing wakes and replaces what the test sets.
        GameObject* root = GameObject::Create("Root " + typeName);
        root->SetActive(false);
        Component* owner = ComponentRegistry::Create(*root, typeName);
        ASSERT_TRUE(owner) << typeName;
        struct Expected {
            std::string property;
            std::string child;
            Engine::Object* original;
        };
        std::vector<Expected> expected;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!IsReference(entries[i])) {
                continue;
            }
            // The number is the entry's place in the whole table, so names stay unique within one
            // root: if entries 0 and 2 are references, the children are "Target 0" and "Target 2".
            const std::string child = "Target " + std::to_string(i);
            Engine::Object* target = MakeTarget(entries[i], *owner, *root, child);
            ASSERT_TRUE(target) << typeName << "." << entries[i].name << ": no registered type fits the reference";
            expected.push_back({entries[i].name, child, target});
        }

        GameObject* copy = Engine::Instantiate(root);
        ASSERT_TRUE(copy) << typeName;
        // Looked up by the type stored in the registry entry, as the copy's components are new
        // objects and the original pointer is of no use here.
        Component* copied = FindOfType(*copy, entry->type);
        ASSERT_TRUE(copied) << typeName << " was left out of the copy";
        for (const Expected& item : expected) {
            const PropertyEntry* property = entry->properties->Find(item.property);
            Engine::Transform* copiedChild = copy->GetTransform()->Find(item.child);
            ASSERT_TRUE(copiedChild) << typeName;
            // Works out the counterpart in the copy. If the original target was the child object
            // itself, the copied child is wanted; otherwise it was a component on that child, and
            // the component of the same exact type on the copied child is wanted. The static_cast
            // gives both branches of the conditional a common pointer type.
            const Engine::Object* want = dynamic_cast<GameObject*>(item.original)
                                             ? static_cast<const Engine::Object*>(copiedChild->GetGameObject())
                                             : FindOfType(*copiedChild->GetGameObject(), typeid(*item.original));
            const auto targets = property->targets(*copied);
            // An entry can yield several targets, so finding the right one does not rule out the
            // wrong one. The first check wants the copy's object among them, the second wants the
            // original's object absent.
            EXPECT_NE(std::find(targets.begin(), targets.end(), want), targets.end())
                << typeName << "." << item.property << " does not point into the copy";
            EXPECT_EQ(std::find(targets.begin(), targets.end(), item.original), targets.end())
                << typeName << "." << item.property << " still points at the original";
        }
        covered.insert(typeName);
        Engine::DestroyImmediate(copy);
        Engine::DestroyImmediate(root);
    }
    // Guards against an empty success: if these types stopped declaring references, the loop above
    // would skip them without a word, and this is where it would show.
    for (const char* name :
         {"rotateAsset", "ScreenShotScript", "Toggle", "Button", "CoreViewBehavior", "PaginatorBehavior"}) {
        EXPECT_EQ(covered.count(name), 1u) << name;
    }
}

// Reading and writing come from one table: what a type writes reads back
// without a warning and writes the same again.
TEST_F(ComponentTypesTest, EveryRegisteredTypeReadsBackWhatItWrites)
{
    Engine::Testing::EngineLogCapture log;
    for (const std::string& typeName : ComponentRegistry::GetNames()) {
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(typeName);
        GameObject* first = GameObject::Create("First");
        first->SetActive(false);
        GameObject* second = GameObject::Create("Second");
        second->SetActive(false);
        Component* original = ComponentRegistry::Create(*first, typeName);
        Component* copy = ComponentRegistry::Create(*second, typeName);
        ASSERT_TRUE(original && copy) << typeName;
        // The values written are those a newly created component holds, since nothing is set on it
        // beforehand.
        const nlohmann::json written = entry->properties->Write(*original);
        std::vector<std::string> warnings;
        entry->properties->Read(*copy, written, [&](const std::string& aName, const std::string& aProblem) {
            warnings.push_back(aName + " " + aProblem);
        });
        // The streamed message is evaluated only when the expectation fails, and then warnings has
        // at least one element, so front() is valid.
        EXPECT_TRUE(warnings.empty()) << typeName << ": " << warnings.front();
        EXPECT_EQ(entry->properties->Write(*copy), written) << typeName;
        Engine::DestroyImmediate(first);
        Engine::DestroyImmediate(second);
    }
    // The round trip cannot notice a property that is absent from the table, because both writes
    // would lack it alike. This names one property that has to be there.
    const nlohmann::json image = ComponentRegistry::Find("Image")->properties->Write(
        *ComponentRegistry::Create(*GameObject::Create("Image"), "Image"));
    EXPECT_TRUE(image.contains("pixelsPerUnitMultiplier")) << image.dump();
}

// Gives the readable name of a type, or the raw type_info name if demangling fails. __cxa_demangle
// allocates its result with malloc, so it is copied into a string and then released with free,
// which accepts null as well.
std::string Demangled(std::type_index aType)
{
    int status = 0;
    char* name = abi::__cxa_demangle(aType.name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : aType.name();
    std::free(name);
    return text;
}

// A file that cannot be opened yields an empty text and no error. The JSON callers notice, because
// empty input does not parse; the source scans would merely find no matches, which is one use of
// their minimum counts.
std::string ReadText(const fs::path& aPath)
{
    std::ifstream in(aPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Libraries are static: a module's listing is the only thing that registers
// a type, so every component class and every class that describes properties
// must be listed, and every type a built-in template or scene names known.
// The review tool registers its view types on top of the core's, and its
// own tests check them (tests/src/reviewtool).
bool IsApplicationOwn(const fs::path& aFile)
{
    // generic_string gives forward slashes whatever the platform. The slashes at both ends of the
    // pattern make it match a whole folder: "/src/reviewtool/A.cpp" is excluded,
    // "/src/reviewtools/A.cpp" is not.
    const std::string path = aFile.generic_string();
    return path.find("/src/reviewtool/") != std::string::npos || path.find("/content/ReviewTool/") != std::string::npos;
}

TEST_F(ComponentTypesTest, TheOneCallRegistersEveryDescribedTypeAndEveryTypeTheContentNames)
{
    std::set<std::string> registered;
    for (const std::string& name : ComponentRegistry::GetNames()) {
        std::string type = Demangled(ComponentRegistry::Find(name)->type);
        // Keeps what follows the last colon, because the source scans below capture class names
        // without a namespace: in "Engine::Transform" the last colon is at index 7, so the text
        // from index 8, "Transform", is stored.
        registered.insert(type.substr(type.rfind(':') == std::string::npos ? 0 : type.rfind(':') + 1));
    }
    const fs::path source = BIKELOFT_SOURCE_DIR;
    // Matches definitions only: "void " must stand directly before the class name, which a call
    // does not have. The group captures the one name before "::DescribeProperties(".
    const std::regex described(R"(void (\w+)::DescribeProperties\()");
    int classes = 0;
    for (const char* folder : {"platform", "src"}) {
        for (const auto& file : fs::recursive_directory_iterator(source / folder)) {
            if (file.path().extension() != ".cpp" || IsApplicationOwn(file.path())) {
                continue;
            }
            const std::string text = ReadText(file.path());
            for (std::sregex_iterator it(text.begin(), text.end(), described), end; it != end; ++it) {
                // Counted before the exempt bases are skipped, so they add to the total checked at
                // the end.
                ++classes;
                const std::string name = (*it)[1];
                // Bases that describe a part of their derived types' tables.
                if (name == "Graphic" || name == "Selectable" || name == "HorizontalOrVerticalLayoutGroup" ||
                    name == "BaseThemer") {
                    continue;
                }
                EXPECT_EQ(registered.count(name), 1u) << name << " (" << file.path() << ") is not registered";
            }
        }
    }
    // Without a lower bound, a pattern or folder that no longer fits the sources would match
    // nothing and the test would still pass. The counts of components and documents below serve
    // the same purpose.
    EXPECT_GT(classes, 50);

    // Every copyable component class is one a document may name.
    const std::regex component(R"(\nclass (\w+)(?: final)? : public (?:Engine::)?ComponentT<)");
    int components = 0;
    for (const char* folder : {"platform", "src"}) {
        for (const auto& file : fs::recursive_directory_iterator(source / folder)) {
            if (file.path().extension() != ".h" || IsApplicationOwn(file.path())) {
                continue;
            }
            const std::string text = ReadText(file.path());
            for (std::sregex_iterator it(text.begin(), text.end(), component), end; it != end; ++it) {
                ++components;
                EXPECT_EQ(registered.count((*it)[1]), 1u) << (*it)[1] << " (" << file.path() << ") is not registered";
            }
        }
    }
    EXPECT_GT(components, 50);

    int documents = 0;
    for (const auto& file : fs::recursive_directory_iterator(source / "content")) {
        if ((file.path().extension() != ".prefab" && file.path().extension() != ".scene") ||
            IsApplicationOwn(file.path())) {
            continue;
        }
        ++documents;
        // With exceptions turned off, malformed text gives a discarded value, and the assertion
        // can then name the file.
        const nlohmann::json document = nlohmann::json::parse(ReadText(file.path()), nullptr, false);
        ASSERT_FALSE(document.is_discarded()) << file.path();
        // Walks the document with an explicit stack, so "components" arrays are found at any
        // depth. The pointers stay valid because document is const and outlives the loop.
        std::vector<const nlohmann::json*> pending{&document};
        while (!pending.empty()) {
            const nlohmann::json* value = pending.back();
            pending.pop_back();
            if (value->is_object() && value->contains("components") && (*value)["components"].is_array()) {
                for (const auto& component : (*value)["components"]) {
                    const std::string name = component.value("type", std::string());
                    if (name == "TestClickTarget") {
                        continue; // the UI tests register it with their own templates
                    }
                    // An expectation, not an assertion, so one run lists every unknown name in the
                    // content.
                    EXPECT_TRUE(ComponentRegistry::IsRegistered(name)) << name << " in " << file.path();
                }
            }
            // Objects and arrays are both descended into, including the component entries just
            // checked, since their values may hold further objects.
            if (value->is_structured()) {
                for (const auto& item : *value) {
                    pending.push_back(&item);
                }
            }
        }
    }
    EXPECT_GT(documents, 0);
}

// The scenes that prove the applications load every effect and scene script
// (the headless app's and the render server's fixtures) follow the listings.
TEST_F(ComponentTypesTest, TheSceneScriptFixturesHoldEveryEffectAndDevToolType)
{
    const fs::path source = BIKELOFT_SOURCE_DIR;
    std::set<std::string> listed;
    // The "re" delimiter is needed because the pattern itself contains a parenthesis followed by a
    // quote, which would end a plain raw string. The group captures the registered name, not the
    // C++ type.
    const std::regex registered(R"re(Register<[^>]+>\("([^"]+)"\))re");
    for (const char* listing :
         {"src/toolkit/effects/EffectsComponents.cpp", "src/startup/devtools/DevToolsComponents.cpp"}) {
        const std::string text = ReadText(source / listing);
        for (std::sregex_iterator it(text.begin(), text.end(), registered), end; it != end; ++it) {
            listed.insert((*it)[1]);
        }
    }
    EXPECT_GT(listed.size(), 15u);
    for (const char* fixture : {"tests/src/core/fixtures/headless/Scenes/SceneScripts.scene",
                                "tests/src/renderserver/fixtures/bundles/circuita/Circuita.scene"}) {
        const nlohmann::json scene = nlohmann::json::parse(ReadText(source / fixture), nullptr, false);
        ASSERT_TRUE(scene.is_object()) << fixture;
        std::set<std::string> placed;
        // On a const json, operator[] cannot add a missing key, so a fixture has to hold "roots",
        // and its SceneScripts root has to hold "components".
        for (const auto& root : scene["roots"]) {
            if (root.value("name", std::string()) == "SceneScripts") {
                for (const auto& component : root["components"]) {
                    placed.insert(component.value("type", std::string()));
                }
            }
        }
        // Set equality works both ways: a listed type missing from the scene fails, and so does a
        // placed type that is not listed. Order and repeats do not matter. A type added to either
        // listing therefore has to be added to both fixtures.
        EXPECT_EQ(placed, listed) << fixture;
    }
}

} // namespace
