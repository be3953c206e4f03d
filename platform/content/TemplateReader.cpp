/*
 * Builds engine objects from a parsed template or scene document in two passes. The first creates
 * the objects and components and queues each component's properties; the second, ApplyProperties,
 * fills them in once the whole tree exists, so a reference may name an object that comes later in
 * the document. A caller opens the document, builds its roots, applies the properties and then
 * calls Release, or DestroyBuilt after a failure. The queue points into the JSON, which must stay
 * alive and in place until then. While properties are read, the static TemplateReferences
 * functions reach the running reader through a thread-local pointer.
 */
#include "platform/content/TemplateReader.h"

#include "platform/content/AssetTypes.h"
#include "platform/content/TemplateReferences.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

#include <exception>
#include <string>
#include <vector>

namespace Engine {

namespace {

// The reader whose ApplyProperties runs on this thread, or null. Readers can nest, so each keeps
// the one it displaced in _outer and puts it back.
thread_local TemplateReader* tCurrent = nullptr;

// Writes aOut as it goes, so [1, 2, "x"] returns false with x and y already changed. Use the value
// only after true.
bool ReadVec3(const nlohmann::json& aValue, glm::vec3& aOut)
{
    if (!aValue.is_array() || aValue.size() != 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (!aValue[size_t(i)].is_number())
            return false;
        aOut[i] = aValue[size_t(i)].get<float>();
    }
    return true;
}

// Collects the four numbers first, so aOut is untouched on failure. The glm constructor takes w
// first: the document's [0, 0, 0, 1] becomes quat(1, 0, 0, 0), no rotation.
bool ReadQuat(const nlohmann::json& aValue, glm::quat& aOut)
{
    if (!aValue.is_array() || aValue.size() != 4)
        return false;
    float v[4];
    for (int i = 0; i < 4; ++i) {
        if (!aValue[size_t(i)].is_number())
            return false;
        v[i] = aValue[size_t(i)].get<float>();
    }
    aOut = glm::quat(v[3], v[0], v[1], v[2]); // documents write x, y, z, w
    return true;
}

std::string Join(const std::string& aPath, const std::string& aName)
{
    return aPath.empty() ? aName : aPath + "/" + aName;
}

} // namespace

TemplateReader::TemplateReader(const AssetResolver& aResolver, std::string aDocumentName)
    : _resolver(aResolver), _documentName(std::move(aDocumentName))
{
    AssetTypes::RegisterBuiltIns();
}

// An exception out of ApplyProperties skips the restore at its end. This puts the outer reader
// back, so that tCurrent does not point at a destroyed reader.
TemplateReader::~TemplateReader()
{
    if (tCurrent == this)
        tCurrent = _outer;
}

// Keeps the first error only, as later ones are often its consequences. Returns false so that a
// check can report and leave in one statement.
bool TemplateReader::Fail(const std::string& aMessage)
{
    if (_error.empty())
        _error = _documentName + ": " + aMessage;
    return false;
}

// Each key is tested with contains before it is indexed, because operator[] on a const JSON object
// requires the key to exist.
bool TemplateReader::CheckFormat(const nlohmann::json& aDocument, const char* aFormat)
{
    if (!aDocument.is_object())
        return Fail("not a JSON object");
    if (!aDocument.contains("format") || aDocument["format"] != aFormat)
        return Fail(std::string("no \"format\": \"") + aFormat + "\"");
    if (!aDocument.contains("version") || !aDocument["version"].is_number_integer() ||
        aDocument["version"].get<int>() != kFormatVersion)
        return Fail("\"version\" is not " + std::to_string(kFormatVersion));
    return true;
}

// The result points into aDocument. The caller may change values inside the root before building,
// as BuildTemplateAsset does with the name, but must not move or free the document.
const nlohmann::json* TemplateReader::OpenTemplate(const nlohmann::json& aDocument)
{
    if (!CheckFormat(aDocument, kTemplateFormat))
        return nullptr;
    if (!aDocument.contains("root") || !aDocument["root"].is_object()) {
        Fail("no \"root\" object");
        return nullptr;
    }
    return &aDocument["root"];
}

// Scene mode changes how FindByPath reads a reference: the first segment then names one of several
// roots.
const nlohmann::json* TemplateReader::OpenScene(const nlohmann::json& aDocument)
{
    _sceneMode = true;
    if (!CheckFormat(aDocument, kSceneFormat))
        return nullptr;
    if (!aDocument.contains("roots") || !aDocument["roots"].is_array()) {
        Fail("no \"roots\" list");
        return nullptr;
    }
    return &aDocument["roots"];
}

// Builds one root with everything below it. With a parent, the object goes into the parent's scene
// and aScene is ignored. After an error the reader builds nothing more, and what was already
// created stays until DestroyBuilt.
GameObject* TemplateReader::BuildObject(const nlohmann::json& aObject, const Scene& aScene, Transform* aParent)
{
    if (HasError())
        return nullptr;
    if (!aObject.is_object() || !aObject.contains("name") || !aObject["name"].is_string()) {
        Fail("an object without a \"name\"");
        return nullptr;
    }
    const std::string name = aObject["name"].get<std::string>();
    GameObject* object = GameObject::Create(name, aParent ? aParent->GetGameObject()->GetScene() : aScene);
    if (!object) {
        Fail("object \"" + name + "\" could not be created");
        return nullptr;
    }
    // Recorded before the children are built, so that DestroyBuilt also reaches a tree that failed
    // halfway.
    _roots.push_back(Ref<GameObject>(object));
    if (aParent)
        object->GetTransform()->SetParent(aParent, false);
    if (!BuildInto(aObject, *object, name))
        return nullptr;
    return object;
}

// Depth first without recursion: documents come from outside and may nest
// objects as deeply as they like. Children are created when they are reached,
// so objects, components and sibling order come out as a recursive walk would
// make them.
bool TemplateReader::BuildInto(const nlohmann::json& aObject, GameObject& aTarget, const std::string& aPath)
{
    struct Step {
        const nlohmann::json* object;
        GameObject* target; // null: create it below parent
        Transform* parent;
        std::string path;
        int depth;
    };
    std::vector<Step> stack;
    stack.push_back({&aObject, &aTarget, nullptr, aPath, 0});
    while (!stack.empty()) {
        // Moved out before the pop: the children pushed below may reallocate the vector, and a
        // reference into it would dangle.
        Step step = std::move(stack.back());
        stack.pop_back();
        const nlohmann::json& object = *step.object;
        GameObject* target = step.target;
        if (!target) {
            if (!object.is_object() || !object.contains("name") || !object["name"].is_string())
                return Fail("object \"" + step.path + "\": a child without a \"name\"");
            const std::string name = object["name"].get<std::string>();
            step.path = Join(step.path, name);
            target = GameObject::Create(name, step.parent->GetGameObject()->GetScene());
            if (!target)
                return Fail("object \"" + step.path + "\" could not be created");
            target->GetTransform()->SetParent(step.parent, false);
        }
        if (!BuildOne(object, *target, step.path))
            return false;
        if (!object.contains("children"))
            continue;
        const auto& children = object["children"];
        if (!children.is_array())
            return Fail("object \"" + step.path + "\": \"children\" is not a list");
        if (children.empty())
            continue;
        // The root has depth 0. An object at depth kMaxObjectDepth is still accepted if it has no
        // children; an empty list has already been passed over above.
        if (step.depth >= kMaxObjectDepth)
            return Fail("object \"" + step.path + "\": objects nest deeper than " + std::to_string(kMaxObjectDepth) +
                        " levels");
        // Pushed last child first, so the first child is built next; a child's
        // path holds its parent's until the child is created.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back({&*it, nullptr, target->GetTransform(), step.path, step.depth + 1});
    }
    return true;
}

// Applies what belongs to the object itself; BuildInto handles the children. The count goes up
// before any check, and SceneLoadOperation uses it to limit the work of a frame.
bool TemplateReader::BuildOne(const nlohmann::json& aObject, GameObject& aTarget, const std::string& aPath)
{
    ++_objectCount;
    if (aObject.contains("active")) {
        if (!aObject["active"].is_boolean())
            return Fail("object \"" + aPath + "\": \"active\" is not true or false");
        aTarget.SetActive(aObject["active"].get<bool>());
    }
    if (aObject.contains("layer")) {
        const auto& layer = aObject["layer"];
        if (!layer.is_number_integer() || layer.get<int>() < 0 || layer.get<int>() > 31)
            return Fail("object \"" + aPath + "\": \"layer\" is not a whole number from 0 to 31");
        aTarget.SetLayer(layer.get<int>());
    }
    // An object with both keys uses "rectTransform" and ignores "transform". Position, rotation
    // and scale are set at once from the same JSON object that is queued for the component's
    // registered properties. It is queued ahead of the object's other components, so its
    // properties are applied before theirs.
    if (aObject.contains("rectTransform")) {
        const auto& rect = aObject["rectTransform"];
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find("RectTransform");
        if (!entry)
            return Fail("object \"" + aPath + "\": \"rectTransform\" needs the registered component \"RectTransform\"");
        if (!rect.is_object())
            return Fail("object \"" + aPath + "\": \"rectTransform\" is not an object");
        Component* component = ComponentRegistry::Create(aTarget, "RectTransform");
        auto* transform = dynamic_cast<Transform*>(component);
        if (!transform)
            return Fail("object \"" + aPath + "\": the rect transform could not be added");
        if (!ApplyTransform(rect, *transform, aPath))
            return false;
        _pending.push_back(
            {Ref<Component>(component), entry, &rect, nullptr, "object \"" + aPath + "\", RectTransform"});
    } else if (aObject.contains("transform")) {
        if (!aObject["transform"].is_object())
            return Fail("object \"" + aPath + "\": \"transform\" is not an object");
        if (!ApplyTransform(aObject["transform"], *aTarget.GetTransform(), aPath))
            return false;
    }
    if (aObject.contains("components") && !AddComponents(aObject["components"], aTarget, aPath))
        return false;
    return true;
}

// Absent keys leave the target's value alone. "rotation" wins over "euler" when both are given,
// and then "euler" is not even checked.
bool TemplateReader::ApplyTransform(const nlohmann::json& aTransform, Transform& aTarget, const std::string& aPath)
{
    glm::vec3 vector{0.0f};
    if (aTransform.contains("position")) {
        if (!ReadVec3(aTransform["position"], vector))
            return Fail("object \"" + aPath + "\": \"position\" is not three numbers");
        aTarget.SetLocalPosition(vector);
    }
    if (aTransform.contains("rotation")) {
        glm::quat rotation;
        if (!ReadQuat(aTransform["rotation"], rotation))
            return Fail("object \"" + aPath + "\": \"rotation\" is not four numbers (x, y, z, w)");
        // Documents may hold quaternions that are not of unit length: (0, 0, 0, 2) is stored as
        // (0, 0, 0, 1).
        aTarget.SetLocalRotation(glm::normalize(rotation));
    } else if (aTransform.contains("euler")) {
        if (!ReadVec3(aTransform["euler"], vector))
            return Fail("object \"" + aPath + "\": \"euler\" is not three numbers");
        aTarget.SetLocalEulerAngles(vector);
    }
    if (aTransform.contains("scale")) {
        if (!ReadVec3(aTransform["scale"], vector))
            return Fail("object \"" + aPath + "\": \"scale\" is not three numbers");
        aTarget.SetLocalScale(vector);
    }
    return true;
}

// Creates the components in list order but only checks the outer shape of their properties. An
// entry is checked completely before its component is created, so a malformed entry adds nothing,
// though the entries before it stay.
bool TemplateReader::AddComponents(const nlohmann::json& aList, GameObject& aTarget, const std::string& aPath)
{
    if (!aList.is_array())
        return Fail("object \"" + aPath + "\": \"components\" is not a list");
    for (const auto& item : aList) {
        if (!item.is_object() || !item.contains("type") || !item["type"].is_string())
            return Fail("object \"" + aPath + "\": a component without a \"type\"");
        const std::string type = item["type"].get<std::string>();
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
        if (!entry)
            return Fail("object \"" + aPath + "\": unknown component type \"" + type + "\"");
        const nlohmann::json* properties = nullptr;
        if (item.contains("properties")) {
            if (!item["properties"].is_object())
                return Fail("object \"" + aPath + "\", " + type + ": \"properties\" is not an object");
            properties = &item["properties"];
        }
        const nlohmann::json* enabled = nullptr;
        if (item.contains("enabled")) {
            if (!item["enabled"].is_boolean())
                return Fail("object \"" + aPath + "\", " + type + ": \"enabled\" is not true or false");
            enabled = &item["enabled"];
        }
        Component* component = ComponentRegistry::Create(aTarget, type);
        if (!component)
            return Fail("object \"" + aPath + "\": component \"" + type + "\" could not be added");
        // A transform type without registered properties has nothing that could read them later,
        // so its values are applied here and nothing is queued. "enabled" has no effect on such an
        // entry.
        if (auto* transform = dynamic_cast<Transform*>(component);
            transform && entry->properties->IsEmpty() && properties) {
            if (!ApplyTransform(*properties, *transform, aPath))
                return false;
            continue;
        }
        // entry, properties and enabled are plain pointers, the last two into the document. Either
        // may be null, which means that the document does not give that part.
        _pending.push_back(
            {Ref<Component>(component), entry, properties, enabled, "object \"" + aPath + "\", " + type});
    }
    return true;
}

// Call it once, after all roots are built. Errors leave the loop with break instead of returning,
// so that tCurrent is restored below.
bool TemplateReader::ApplyProperties()
{
    if (HasError())
        return false;
    _outer = tCurrent;
    tCurrent = this;
    for (const Pending& pending : _pending) {
        // The Ref yields null when the component is gone, for instance because reading an earlier
        // component's properties removed it.
        Component* component = pending.component.Get();
        if (!component) {
            Fail(pending.where + ": the component was destroyed while the document was read");
            break;
        }
        // The Resolve methods and ReportError put this in front of their messages, so an error
        // names the object and component being read.
        _currentWhere = pending.where;
        if (pending.entry && pending.properties) {
            // A value of the wrong kind costs that property only: the default stays.
            pending.entry->properties->Read(*component, *pending.properties, *this,
                                            [this, &pending](const std::string& aName, const std::string& aProblem) {
                                                Log::Warning(_documentName + ": " + pending.where + ": property \"" +
                                                             aName + "\" " + aProblem + "; the default is kept");
                                            });
        }
        // Unlike a value of the wrong kind, an unresolved reference or a reported error fails the
        // whole document, so no further component is filled.
        if (HasError())
            break;
        // Set after the properties, so a component is switched on or off with its values in place.
        // On a component that is no Behaviour the key is ignored.
        if (pending.enabled)
            if (auto* behaviour = dynamic_cast<Behaviour*>(component))
                behaviour->SetEnabled(pending.enabled->get<bool>());
    }
    tCurrent = _outer;
    _outer = nullptr;
    _currentWhere.clear();
    return !HasError();
}

// Newest root first. Roots that are already gone are skipped, and the objects below a root go with
// it, which is why only roots are recorded.
void TemplateReader::DestroyBuilt()
{
    for (auto it = _roots.rbegin(); it != _roots.rend(); ++it)
        if (GameObject* object = it->Get())
            DestroyImmediate(object);
    Release();
}

// Lets go of the objects without destroying them; they now belong to their scene or parent.
// Afterwards the document may be freed, and FindByPath finds nothing.
void TemplateReader::Release()
{
    _roots.clear();
    _pending.clear();
}

GameObject* TemplateReader::FindByPath(const std::string& aPath) const
{
    if (_roots.empty())
        return nullptr;
    // A template's paths start below its root; a scene's first segment names a root.
    if (!_sceneMode) {
        GameObject* root = _roots.front().Get();
        if (!root)
            return nullptr;
        if (aPath.empty() || aPath == ".")
            return root;
        Transform* found = root->GetTransform()->Find(aPath);
        return found ? found->GetGameObject() : nullptr;
    }
    // "City/Tower/Door" splits into the root name "City" and the rest "Tower/Door". Without a
    // slash, substr takes the whole path and the first root of that name is the result.
    const size_t slash = aPath.find('/');
    const std::string first = aPath.substr(0, slash);
    for (const auto& ref : _roots) {
        GameObject* root = ref.Get();
        if (!root || root->GetName() != first)
            continue;
        if (slash == std::string::npos)
            return root;
        Transform* found = root->GetTransform()->Find(aPath.substr(slash + 1));
        // Root names may repeat: when the rest is not found below this root, the search goes on
        // with the next one of the same name.
        if (found)
            return found->GetGameObject();
    }
    return nullptr;
}

// A JSON null is a deliberately empty reference and gives null without an error. Null for any
// other value means that Fail was called.
GameObject* TemplateReader::ResolveObject(const nlohmann::json& aValue)
{
    if (aValue.is_null())
        return nullptr;
    if (!TemplateReferences::IsObjectReference(aValue)) {
        Fail(_currentWhere + ": expected an object reference {\"ref\": path}");
        return nullptr;
    }
    const std::string path = aValue["ref"].get<std::string>();
    GameObject* object = FindByPath(path);
    if (!object)
        Fail(_currentWhere + ": reference \"" + path + "\" names no object of the document");
    return object;
}

Component* TemplateReader::ResolveComponent(const nlohmann::json& aValue,
                                            const std::function<bool(const Component*)>& aAccepts)
{
    if (aValue.is_null())
        return nullptr;
    // ResolveObject has already recorded why it failed, so no second message is needed.
    GameObject* object = ResolveObject(aValue);
    if (!object)
        return nullptr;
    const std::string path = aValue["ref"].get<std::string>();
    std::string typeName;
    if (aValue.contains("component")) {
        if (!aValue["component"].is_string()) {
            Fail(_currentWhere + ": reference \"" + path + "\": \"component\" is not a text");
            return nullptr;
        }
        typeName = aValue["component"].get<std::string>();
    }
    // The first component that passes both filters wins, in the object's component order. An empty
    // aAccepts admits every type, and without "component" the name is not compared, so {"ref":
    // "Body"} takes the first acceptable component of Body.
    for (int i = 0; i < object->GetComponentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        if (!component || (aAccepts && !aAccepts(component)))
            continue;
        if (typeName.empty() || ComponentRegistry::GetName(*component) == typeName)
            return component;
    }
    Fail(_currentWhere + ": reference \"" + path + "\" has no component " +
         (typeName.empty() ? std::string("of the wanted type") : "\"" + typeName + "\" of the wanted type"));
    return nullptr;
}

// The type is part of the request, so the resolver can tell assets of different types apart under
// one name. Its own error text is preferred; "not found" stands in when it gives none.
std::shared_ptr<void> TemplateReader::ResolveAsset(const nlohmann::json& aValue, std::type_index aType)
{
    if (aValue.is_null())
        return nullptr;
    if (!TemplateReferences::IsAssetReference(aValue)) {
        Fail(_currentWhere + ": expected an asset reference {\"asset\": name}");
        return nullptr;
    }
    const std::string name = aValue["asset"].get<std::string>();
    std::string error;
    auto asset = _resolver.ResolveShared(aType, name, error);
    if (!asset)
        Fail(_currentWhere + ": asset \"" + name + "\": " + (error.empty() ? "not found" : error));
    return asset;
}

// Goes through the resolver like an asset, but yields a plain pointer to a template object instead
// of a shared record.
GameObject* TemplateReader::ResolveTemplate(const nlohmann::json& aValue)
{
    if (aValue.is_null())
        return nullptr;
    if (!TemplateReferences::IsAssetReference(aValue)) {
        Fail(_currentWhere + ": expected a template reference {\"asset\": name}");
        return nullptr;
    }
    const std::string name = aValue["asset"].get<std::string>();
    std::string error;
    GameObject* prefab = _resolver.ResolveTemplate(name, error);
    if (!prefab)
        Fail(_currentWhere + ": template \"" + name + "\": " + (error.empty() ? "not found" : error));
    return prefab;
}

// TemplateReferences: the hooks' view of the reader that runs them.

bool TemplateReferences::IsReading()
{
    // True only while ApplyProperties runs on this thread; during the building of objects it is
    // still false.
    return tCurrent != nullptr;
}

bool TemplateReferences::IsObjectReference(const nlohmann::json& aValue)
{
    return aValue.is_object() && aValue.contains("ref") && aValue["ref"].is_string();
}

bool TemplateReferences::IsAssetReference(const nlohmann::json& aValue)
{
    return aValue.is_object() && aValue.contains("asset") && aValue["asset"].is_string();
}

namespace {

// Guards the functions below, which would otherwise use a null tCurrent. It logs and returns true
// outside a reading, so they answer null or do nothing.
bool NotReading(const char* aWhat)
{
    if (tCurrent)
        return false;
    Log::Error(std::string("TemplateReferences::") + aWhat + " called outside the reading of a template or scene");
    return true;
}

} // namespace

GameObject* TemplateReferences::GetObject(const nlohmann::json& aValue)
{
    return NotReading("GetObject") ? nullptr : tCurrent->ResolveObject(aValue);
}

Component* TemplateReferences::GetComponent(const nlohmann::json& aValue,
                                            const std::function<bool(const Component*)>& aAccepts)
{
    return NotReading("GetComponent") ? nullptr : tCurrent->ResolveComponent(aValue, aAccepts);
}

std::shared_ptr<void> TemplateReferences::GetAsset(const nlohmann::json& aValue, std::type_index aType)
{
    return NotReading("GetAsset") ? nullptr : tCurrent->ResolveAsset(aValue, aType);
}

GameObject* TemplateReferences::GetTemplate(const nlohmann::json& aValue)
{
    return NotReading("GetTemplate") ? nullptr : tCurrent->ResolveTemplate(aValue);
}

// Lets a property hook fail the document for a reason of its own. The hook itself runs on;
// ApplyProperties stops once the current component has been read.
void TemplateReferences::ReportError(const std::string& aMessage)
{
    if (!NotReading("ReportError"))
        tCurrent->Fail(tCurrent->_currentWhere + ": " + aMessage);
}

} // namespace Engine
