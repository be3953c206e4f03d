/*
 * Hands out the transform of one inactive, persistent object, which it creates on first use and
 * again whenever the stored reference no longer yields an object.
 */
#include "platform/content/AssetHolder.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Engine {

namespace {

Ref<GameObject> gHolder;

} // namespace

Transform* AssetHolder::GetParent()
{
    if (GameObject* holder = gHolder.Get())
        return holder->GetTransform();
    GameObject* holder = GameObject::Create(kObjectName);
    holder->SetActive(false);
    DontDestroyOnLoad(holder);
    gHolder = Ref<GameObject>(holder);
    return holder->GetTransform();
}

} // namespace Engine
