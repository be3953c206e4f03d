/*
 * Converts JSON values into typed property values and runs a component type's table of entries
 * over a component to read, write, copy or remap it. A document's value goes from the list's Read
 * to the entry's stored function, which for plain fields calls the matching value reader here and
 * hands the result to the member or setter. The value readers share one contract: on success they
 * assign the output and return true, on a mismatch they leave it untouched and describe the
 * problem. The list holds the type-erased entries in declaration order, and reading and copying
 * both follow that order.
 */
#include "platform/engine/PropertyTable.h"

#include "platform/engine/Log.h"

#include <exception>

namespace Engine {

namespace {

template <int N>
bool ReadNumbers(const nlohmann::json& aJson, float (&aOut)[N])
{
    // N is deduced from the caller's array, so the element count must match exactly: three numbers
    // do not pass for a two-component vector.
    if (!aJson.is_array() || aJson.size() != N) {
        return false;
    }
    for (int i = 0; i < N; ++i) {
        // A bad element can leave the array partly filled, which is why callers read into a local
        // and assign their output after success.
        if (!aJson[std::size_t(i)].is_number()) {
            return false;
        }
        aOut[i] = aJson[std::size_t(i)].get<float>();
    }
    return true;
}

int HexDigit(char aChar)
{
    if (aChar >= '0' && aChar <= '9') {
        return aChar - '0';
    }
    if (aChar >= 'a' && aChar <= 'f') {
        return aChar - 'a' + 10;
    }
    if (aChar >= 'A' && aChar <= 'F') {
        return aChar - 'A' + 10;
    }
    return -1;
}

// Stands in as the context when no document surrounds the values. A well-formed object reference
// then sets its member or setter to null, while a single asset's setter is not called, so that
// property keeps its value.
class NoDocument final : public PropertyContext {
public:
    GameObject* ResolveObject(const nlohmann::json&) override { return Refuse(); }
    Component* ResolveComponent(const nlohmann::json&, const std::function<bool(const Component*)>&) override
    {
        return Refuse();
    }
    std::shared_ptr<void> ResolveAsset(const nlohmann::json&, std::type_index) override { return Refuse(); }

private:
    // Returning nullptr_t lets one function serve the raw pointer results and the shared_ptr
    // result.
    static std::nullptr_t Refuse()
    {
        Log::Error("PropertyList: a reference was read outside a template or scene");
        return nullptr;
    }
};

} // namespace

bool PropertyValue<bool>::Read(const nlohmann::json& aJson, bool& aValue, std::string& aProblem)
{
    if (!aJson.is_boolean()) {
        aProblem = "is not true or false";
        return false;
    }
    aValue = aJson.get<bool>();
    return true;
}

bool PropertyValue<int>::Read(const nlohmann::json& aJson, int& aValue, std::string& aProblem)
{
    // A number written with a fraction, such as 1.0, is parsed as floating point and so is
    // refused.
    if (!aJson.is_number_integer()) {
        aProblem = "is not a whole number";
        return false;
    }
    aValue = aJson.get<int>();
    return true;
}

bool PropertyValue<std::uint32_t>::Read(const nlohmann::json& aJson, std::uint32_t& aValue, std::string& aProblem)
{
    if (aJson.is_number_unsigned()) {
        aValue = aJson.get<std::uint32_t>();
        return true;
    }
    // Negative numbers are stored as signed and land here; the cast keeps their bit pattern, so -1
    // becomes 4294967295.
    if (aJson.is_number_integer()) {
        aValue = static_cast<std::uint32_t>(aJson.get<std::int32_t>());
        return true;
    }
    aProblem = "is not a whole number";
    return false;
}

bool PropertyValue<float>::Read(const nlohmann::json& aJson, float& aValue, std::string& aProblem)
{
    if (!aJson.is_number()) {
        aProblem = "is not a number";
        return false;
    }
    aValue = aJson.get<float>();
    return true;
}

bool PropertyValue<std::string>::Read(const nlohmann::json& aJson, std::string& aValue, std::string& aProblem)
{
    if (!aJson.is_string()) {
        aProblem = "is not a text";
        return false;
    }
    aValue = aJson.get<std::string>();
    return true;
}

bool PropertyValue<glm::vec2>::Read(const nlohmann::json& aJson, glm::vec2& aValue, std::string& aProblem)
{
    float v[2];
    if (!ReadNumbers(aJson, v)) {
        aProblem = "is not two numbers";
        return false;
    }
    aValue = {v[0], v[1]};
    return true;
}

bool PropertyValue<glm::vec3>::Read(const nlohmann::json& aJson, glm::vec3& aValue, std::string& aProblem)
{
    float v[3];
    if (!ReadNumbers(aJson, v)) {
        aProblem = "is not three numbers";
        return false;
    }
    aValue = {v[0], v[1], v[2]};
    return true;
}

bool PropertyValue<glm::vec4>::Read(const nlohmann::json& aJson, glm::vec4& aValue, std::string& aProblem)
{
    // Starting at one leaves alpha opaque when the input gives three components.
    glm::vec4 color(1.0f);
    bool valid = false;
    if (aJson.is_string()) {
        const std::string text = aJson.get<std::string>();
        valid = (text.size() == 7 || text.size() == 9) && text[0] == '#';
        // Each step takes one pair of digits, and i / 2 maps positions 1, 3, 5, 7 to components 0
        // to 3. For "#FF8000" the pairs give 255, 128 and 0, so the colour is (1, 0.502, 0, 1).
        for (std::size_t i = 1; valid && i + 1 < text.size(); i += 2) {
            const int high = HexDigit(text[i]);
            const int low = HexDigit(text[i + 1]);
            valid = high >= 0 && low >= 0;
            // With a bad digit this stores a meaningless number, but valid is already false, so
            // the colour is dropped below.
            color[int(i / 2)] = float(high * 16 + low) / 255.0f;
        }
    } else if (aJson.is_array() && (aJson.size() == 3 || aJson.size() == 4)) {
        valid = true;
        for (std::size_t i = 0; valid && i < aJson.size(); ++i) {
            valid = aJson[i].is_number();
            if (valid) {
                color[int(i)] = aJson[i].get<float>();
            }
        }
    }
    if (!valid) {
        aProblem = "is not a colour ([r, g, b, a] or \"#RRGGBBAA\")";
        return false;
    }
    aValue = color;
    return true;
}

bool PropertyValue<Rect>::Read(const nlohmann::json& aJson, Rect& aValue, std::string& aProblem)
{
    float v[4];
    if (!ReadNumbers(aJson, v)) {
        aProblem = "is not four numbers (x, y, width, height)";
        return false;
    }
    aValue = Rect{v[0], v[1], v[2], v[3]};
    return true;
}

namespace detail {

bool IsObjectReference(const nlohmann::json& aValue)
{
    // The test for the key must come before the lookup, since operator[] on a const object
    // requires the key to exist.
    return aValue.is_object() && aValue.contains("ref") && aValue["ref"].is_string();
}

bool IsAssetReference(const nlohmann::json& aValue)
{
    return aValue.is_object() && aValue.contains("asset") && aValue["asset"].is_string();
}

} // namespace detail

void PropertyList::Add(PropertyEntry aEntry)
{
    for (PropertyEntry& entry : _entries) {
        if (entry.name == aEntry.name) {
            // Replacing in place keeps the entry's position, and with it the read and copy order.
            // PropertyTable::SetCopy also relies on this: it adds an entry again under the same
            // name with its copy function filled in.
            entry = std::move(aEntry); // a derived class redeclares a base's property
            return;
        }
    }
    _entries.push_back(std::move(aEntry));
}

const PropertyEntry* PropertyList::Find(const std::string& aName) const
{
    for (const PropertyEntry& entry : _entries) {
        if (entry.name == aName) {
            // The pointer goes into the vector, so a later Add may invalidate it.
            return &entry;
        }
    }
    return nullptr;
}

void PropertyList::Read(Component& aComponent, const nlohmann::json& aProperties, PropertyContext& aContext,
                        const Warn& aWarn) const
{
    if (!aProperties.is_object()) {
        return;
    }
    // Walks the table rather than the JSON, so setters run in declaration order whatever the order
    // of the keys.
    for (const PropertyEntry& entry : _entries) {
        if (!entry.read) {
            continue;
        }
        auto it = aProperties.find(entry.name);
        if (it == aProperties.end()) {
            continue;
        }
        std::string problem;
        bool read = false;
        try {
            // Conversions and setters may throw; catching here limits the failure to one property,
            // and the rest are still read.
            read = entry.read(aComponent, *it, aContext, problem);
        } catch (const std::exception& e) {
            problem = std::string("could not be read: ") + e.what();
        }
        if (!read && aWarn) {
            aWarn(entry.name, problem.empty() ? std::string("could not be read") : problem);
        }
    }
}

void PropertyList::Read(Component& aComponent, const nlohmann::json& aProperties, const Warn& aWarn) const
{
    NoDocument context;
    Read(aComponent, aProperties, context, aWarn);
}

nlohmann::json PropertyList::Write(const Component& aComponent) const
{
    nlohmann::json properties = nlohmann::json::object();
    for (const PropertyEntry& entry : _entries) {
        // Reference and asset entries get no writer from PropertyTable, so they do not appear in
        // the result.
        if (entry.write) {
            entry.write(aComponent, properties);
        }
    }
    return properties;
}

std::vector<std::string> PropertyList::Copy(const Component& aOriginal, Component& aCopy, const ObjectMap& aMap) const
{
    std::vector<std::string> missing;
    for (const PropertyEntry& entry : _entries) {
        if (entry.copy) {
            // A reference entry remaps itself while being copied, so setters copied after it
            // already see the copy's objects.
            entry.copy(aOriginal, aCopy, aMap);
        } else {
            missing.push_back(entry.name);
        }
    }
    return missing;
}

void PropertyList::Remap(Component& aComponent, const ObjectMap& aMap) const
{
    for (const PropertyEntry& entry : _entries) {
        if (entry.remap) {
            entry.remap(aComponent, aMap);
        }
    }
}

} // namespace Engine
