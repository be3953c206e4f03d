#pragma once

#include "platform/content/AssetResolver.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Transform;

// Builds object trees from template and scene documents
// (docs/formats/templates.md) in two passes: first every object with its
// transform and components, then the components' properties, so references
// may point anywhere in the document. Objects are built where nothing wakes
// them (an asset holder or a scene being loaded); on any error everything
// built so far is destroyed.
class TemplateReader final : private PropertyContext {
public:
    static constexpr const char* kTemplateFormat = "bikeloft-template";
    static constexpr const char* kSceneFormat = "bikeloft-scene";
    static constexpr int kFormatVersion = 1;
    // Object levels below a root; deeper documents are refused.
    static constexpr int kMaxObjectDepth = 100;

    TemplateReader(const AssetResolver& aResolver, std::string aDocumentName);
    ~TemplateReader();
    TemplateReader(const TemplateReader&) = delete;
    TemplateReader& operator=(const TemplateReader&) = delete;

    // Checks "format" and "version" and gives the root object (template) or
    // the root list (scene); null with the error set otherwise.
    const nlohmann::json* OpenTemplate(const nlohmann::json& aDocument);
    const nlohmann::json* OpenScene(const nlohmann::json& aDocument);

    // Pass one for one object document and its subtree, as a root of aScene
    // or below aParent.
    GameObject* BuildObject(const nlohmann::json& aObject, const Scene& aScene, Transform* aParent);
    // Pass two, over everything built so far.
    bool ApplyProperties();
    // Destroys everything built (after an error, or to give up).
    void DestroyBuilt();
    // Hands the built objects over; DestroyBuilt no longer touches them.
    void Release();

    bool HasError() const { return !_error.empty(); }
    const std::string& GetError() const { return _error; }
    int GetBuiltObjectCount() const { return _objectCount; }

private:
    friend class TemplateReferences;

    struct Pending {
        Ref<Component> component;
        const ComponentRegistry::Entry* entry = nullptr;
        const nlohmann::json* properties = nullptr;
        const nlohmann::json* enabled = nullptr;
        std::string where;
    };

    bool Fail(const std::string& aMessage);
    bool CheckFormat(const nlohmann::json& aDocument, const char* aFormat);
    bool BuildInto(const nlohmann::json& aObject, GameObject& aTarget, const std::string& aPath);
    bool BuildOne(const nlohmann::json& aObject, GameObject& aTarget, const std::string& aPath);
    bool ApplyTransform(const nlohmann::json& aTransform, Transform& aTarget, const std::string& aPath);
    bool AddComponents(const nlohmann::json& aList, GameObject& aTarget, const std::string& aPath);

    GameObject* FindByPath(const std::string& aPath) const;
    GameObject* ResolveObject(const nlohmann::json& aValue) override;
    Component* ResolveComponent(const nlohmann::json& aValue,
                                const std::function<bool(const Component*)>& aAccepts) override;
    std::shared_ptr<void> ResolveAsset(const nlohmann::json& aValue, std::type_index aType) override;
    GameObject* ResolveTemplate(const nlohmann::json& aValue);

    const AssetResolver& _resolver;
    std::string _documentName;
    std::string _error;
    std::string _currentWhere;
    std::vector<Ref<GameObject>> _roots;
    std::vector<Pending> _pending;
    int _objectCount = 0;
    bool _sceneMode = false;
    TemplateReader* _outer = nullptr;
};

} // namespace Engine
