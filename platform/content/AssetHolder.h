#pragma once

namespace Engine {

class Transform;

// Where template assets live: below an inactive root object of the
// "DontDestroyOnLoad" scene, so nothing in them wakes (no Awake, no OnEnable),
// scene loads leave them alone and GameObject::Find does not see them.
// Instantiate copies them into real scenes.
class AssetHolder {
public:
    static constexpr const char* kObjectName = "#TemplateAssets";

    // Made again after the engine was reset.
    static Transform* GetParent();
};

} // namespace Engine
