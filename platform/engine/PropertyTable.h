#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/PropertyValue.h"
#include "platform/engine/Ref.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

class GameObject;

// What a property table needs from the reader of a document: references to
// its objects and to assets. A well-formed reference that names nothing fails
// the document in the reader and gives null here.
class PropertyContext {
public:
    virtual GameObject* ResolveObject(const nlohmann::json& aValue) = 0;
    virtual Component* ResolveComponent(const nlohmann::json& aValue,
                                        const std::function<bool(const Component*)>& aAccepts) = 0;
    virtual std::shared_ptr<void> ResolveAsset(const nlohmann::json& aValue, std::type_index aType) = 0;

protected:
    ~PropertyContext() = default;
};

// One property of a component type, type-erased over Component.
struct PropertyEntry {
    enum class Kind { Value, Reference, Asset, InternalReference };

    std::string name;
    Kind kind = Kind::Value;
    // False and a problem for a value it cannot use, leaving the property as it was.
    std::function<bool(Component&, const nlohmann::json&, PropertyContext&, std::string&)> read;
    std::function<void(const Component&, nlohmann::json&)> write;
    // Gives a copy made by Instantiate the original's value; references into
    // the copied tree (aMap: original -> copy) point at the copy's objects.
    std::function<void(const Component& aOriginal, Component& aCopy, const ObjectMap& aMap)> copy;
    // Points references into an instantiated original at the copy's objects.
    std::function<void(Component&, const ObjectMap&)> remap;
    // References only: what they point at, and setting one (false when the
    // object is not of the referenced type).
    std::function<std::vector<const Object*>(const Component&)> targets;
    std::function<bool(Component&, Object&)> assign;
};

// The declared properties of one component type: they read it from
// documents, write it back, and copy it and remap its references on Instantiate.
class PropertyList {
public:
    using Warn = std::function<void(const std::string& aProperty, const std::string& aProblem)>;

    void Add(PropertyEntry aEntry);
    const std::vector<PropertyEntry>& GetEntries() const { return _entries; }
    const PropertyEntry* Find(const std::string& aName) const;
    bool IsEmpty() const { return _entries.empty(); }

    // Keys the table does not know are left alone; a bad value is warned
    // about and leaves the property at its default.
    void Read(Component& aComponent, const nlohmann::json& aProperties, PropertyContext& aContext,
              const Warn& aWarn) const;
    // The same outside any document (settings a caller holds): references
    // resolve to nothing, with an error.
    void Read(Component& aComponent, const nlohmann::json& aProperties, const Warn& aWarn) const;
    nlohmann::json Write(const Component& aComponent) const;
    // Every property of aOriginal into aCopy (of the same type), in the
    // table's order like a reader; the names of the properties that cannot be
    // copied (a Custom one without its member, an asset without a getter).
    std::vector<std::string> Copy(const Component& aOriginal, Component& aCopy, const ObjectMap& aMap) const;
    void Remap(Component& aComponent, const ObjectMap& aMap) const;

private:
    std::vector<PropertyEntry> _entries;
};

namespace detail {

template <class R>
struct RefTarget {};
template <class C>
struct RefTarget<Ref<C>> {
    using Type = C;
    static constexpr bool kList = false;
};
template <class C>
struct RefTarget<std::vector<Ref<C>>> {
    using Type = C;
    static constexpr bool kList = true;
};

bool IsObjectReference(const nlohmann::json& aValue);
bool IsAssetReference(const nlohmann::json& aValue);

template <class C>
C* ResolveReference(const nlohmann::json& aValue, PropertyContext& aContext)
{
    if constexpr (std::is_same_v<C, GameObject>) {
        return aContext.ResolveObject(aValue);
    } else {
        return dynamic_cast<C*>(aContext.ResolveComponent(
            aValue, [](const Component* aComponent) { return dynamic_cast<const C*>(aComponent) != nullptr; }));
    }
}

template <class T, class B, class V>
auto CopyMember(V B::*aMember)
{
    static_assert(std::is_base_of_v<B, T>);
    return [aMember](const Component& aOriginal, Component& aCopy, const ObjectMap&) {
        static_cast<T&>(aCopy).*aMember = static_cast<const T&>(aOriginal).*aMember;
    };
}

template <class T, class G, class S>
auto CopyThrough(G aGetter, S aSetter)
{
    return [aGetter, aSetter](const Component& aOriginal, Component& aCopy, const ObjectMap&) {
        auto value = std::invoke(aGetter, static_cast<const T&>(aOriginal));
        std::invoke(aSetter, static_cast<T&>(aCopy), std::move(value));
    };
}

template <class C>
void RemapOne(Ref<C>& aRef, const ObjectMap& aMap)
{
    if (C* current = aRef.Get()) {
        auto it = aMap.find(static_cast<const Object*>(current));
        if (it != aMap.end()) {
            aRef = Ref<C>(dynamic_cast<C*>(it->second));
        }
    }
}

} // namespace detail

// Declares the properties of the component type T, as its static
// DescribeProperties(PropertyTable<T>) does next to the class:
//     aTable.Field("TextureSize", &MirrorReflection::TextureSize)
//           .Field("alpha", &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha)
//           .Enum("type", &Image::GetType, &Image::SetType, kImageTypes)
//           .Reference("rotAsset", &rotateAsset::rotAsset)
//           .Asset("BlurShader", &MirrorReflection::BlurShader);
// A derived class starts with its base's: Selectable::DescribeProperties(aTable).
template <class T>
class PropertyTable {
public:
    explicit PropertyTable(PropertyList& aList) : _list(aList) {}

    PropertyList& GetList() const { return _list; }

    // A base class's DescribeProperties declares its part into the same table.
    template <class B, class = std::enable_if_t<std::is_base_of_v<B, T> && !std::is_same_v<B, T>>>
    operator PropertyTable<B>() const
    {
        return PropertyTable<B>(_list);
    }

    // A plain member value.
    template <class B, class V>
    PropertyTable& Field(const char* aName, V B::*aMember)
    {
        static_assert(std::is_base_of_v<B, T>);
        return Field(
            aName, [aMember](const T& aObject) -> const V& { return aObject.*aMember; },
            [aMember](T& aObject, V aValue) { aObject.*aMember = std::move(aValue); });
    }

    // A value behind a getter and a setter (member functions or callables);
    // a copy gets the original's value through them.

    template <class G, class S>
    PropertyTable& Field(const char* aName, G aGetter, S aSetter)
    {
        using V = std::decay_t<std::invoke_result_t<G, const T&>>;
        PropertyEntry entry;
        entry.name = aName;
        entry.copy = detail::CopyThrough<T>(aGetter, aSetter);
        entry.read = [aGetter, aSetter](Component& aComponent, const nlohmann::json& aJson, PropertyContext&,
                                        std::string& aProblem) {
            T& object = static_cast<T&>(aComponent);
            V value = std::invoke(aGetter, std::as_const(object));
            if (!PropertyValue<V>::Read(aJson, value, aProblem)) {
                return false;
            }
            std::invoke(aSetter, object, std::move(value));
            return true;
        };
        entry.write = [aGetter, name = entry.name](const Component& aComponent, nlohmann::json& aJson) {
            aJson[name] = PropertyValue<V>::Write(std::invoke(aGetter, static_cast<const T&>(aComponent)));
        };
        _list.Add(std::move(entry));
        return *this;
    }

    // An enumeration written by the names of its values; aNames is a list
    // of {name, value} pairs that outlives nothing (it is copied).
    template <class B, class E, class Names>
    PropertyTable& Enum(const char* aName, E B::*aMember, const Names& aNames)
    {
        static_assert(std::is_base_of_v<B, T>);
        return Enum(
            aName, [aMember](const T& aObject) { return aObject.*aMember; },
            [aMember](T& aObject, E aValue) { aObject.*aMember = aValue; }, aNames);
    }

    template <class G, class S, class Names>
    PropertyTable& Enum(const char* aName, G aGetter, S aSetter, const Names& aNames)
    {
        using E = std::decay_t<decltype(std::begin(aNames)->second)>;
        std::vector<std::pair<std::string, E>> names;
        std::string expected;
        for (const auto& [text, value] : aNames) {
            names.emplace_back(text, value);
            expected += std::string(expected.empty() ? "is not one of \"" : ", \"") + text + "\"";
        }
        PropertyEntry entry;
        entry.name = aName;
        entry.copy = detail::CopyThrough<T>(aGetter, aSetter);
        entry.read = [aSetter, names, expected](Component& aComponent, const nlohmann::json& aJson, PropertyContext&,
                                                std::string& aProblem) {
            if (aJson.is_string()) {
                for (const auto& [text, value] : names) {
                    if (aJson.get<std::string>() == text) {
                        std::invoke(aSetter, static_cast<T&>(aComponent), value);
                        return true;
                    }
                }
            }
            aProblem = expected;
            return false;
        };
        entry.write = [aGetter, names, name = entry.name](const Component& aComponent, nlohmann::json& aJson) {
            const E current = std::invoke(aGetter, static_cast<const T&>(aComponent));
            for (const auto& [text, value] : names) {
                if (value == current) {
                    aJson[name] = text;
                    return;
                }
            }
        };
        _list.Add(std::move(entry));
        return *this;
    }

    // An object or component of the same document ({"ref": path}, with an
    // optional "component"): a Ref<C> or a list of them. Read into the member,
    // or through aSetter (taking C*) where setting it has to do more.
    template <class B, class R>
    PropertyTable& Reference(const char* aName, R B::*aMember)
    {
        return AddReference(aName, aMember, PropertyEntry::Kind::Reference, nullptr);
    }
    template <class B, class C, class S>
    PropertyTable& Reference(const char* aName, Ref<C> B::*aMember, S aSetter)
    {
        return AddReference(
            aName, aMember, PropertyEntry::Kind::Reference,
            std::function<void(T&, C*)>([aSetter](T& aObject, C* aTarget) { std::invoke(aSetter, aObject, aTarget); }));
    }

    // A reference the component sets itself (not in documents); kept pointing
    // into the copy on Instantiate.
    template <class B, class R>
    PropertyTable& InternalReference(const char* aName, R B::*aMember)
    {
        return AddReference(aName, aMember, PropertyEntry::Kind::InternalReference, nullptr);
    }

    // An asset ({"asset": name}) held by a std::shared_ptr member or behind a
    // getter and a setter. Assets are shared, so copies keep the same one.
    template <class B, class A>
    PropertyTable& Asset(const char* aName, std::shared_ptr<A> B::*aMember)
    {
        static_assert(std::is_base_of_v<B, T>);
        return Asset<A>(
            aName, [aMember](const T& aObject) { return aObject.*aMember; },
            [aMember](T& aObject, std::shared_ptr<A> aAsset) { aObject.*aMember = std::move(aAsset); });
    }
    template <class A, class G, class S>
    PropertyTable& Asset(const char* aName, G aGetter, S aSetter)
    {
        Asset<A>(aName, aSetter);
        SetCopy(aName, detail::CopyThrough<T>(aGetter, aSetter));
        return *this;
    }
    // Behind a setter only: a copy cannot take it over (Copy names it).
    template <class A, class S>
    PropertyTable& Asset(const char* aName, S aSetter)
    {
        PropertyEntry entry;
        entry.name = aName;
        entry.kind = PropertyEntry::Kind::Asset;
        entry.read = [aSetter](Component& aComponent, const nlohmann::json& aJson, PropertyContext& aContext,
                               std::string& aProblem) {
            std::shared_ptr<A> asset;
            if (!aJson.is_null()) {
                if (!detail::IsAssetReference(aJson)) {
                    aProblem = "is not an asset reference {\"asset\": name}";
                    return false;
                }
                asset = std::static_pointer_cast<A>(aContext.ResolveAsset(aJson, typeid(A)));
                if (!asset) {
                    return true; // the reader has failed the document
                }
            }
            std::invoke(aSetter, static_cast<T&>(aComponent), std::move(asset));
            return true;
        };
        _list.Add(std::move(entry));
        return *this;
    }

    // A list of assets ([{"asset": name}, ...]) behind a getter and a setter,
    // or a setter only (which a copy cannot take over).
    template <class A, class G, class S>
    PropertyTable& AssetList(const char* aName, G aGetter, S aSetter)
    {
        AssetList<A>(aName, aSetter);
        SetCopy(aName, detail::CopyThrough<T>(aGetter, aSetter));
        return *this;
    }
    template <class A, class S>
    PropertyTable& AssetList(const char* aName, S aSetter)
    {
        PropertyEntry entry;
        entry.name = aName;
        entry.kind = PropertyEntry::Kind::Asset;
        entry.read = [aSetter](Component& aComponent, const nlohmann::json& aJson, PropertyContext& aContext,
                               std::string& aProblem) {
            if (!aJson.is_array()) {
                aProblem = "is not a list of asset references";
                return false;
            }
            std::vector<std::shared_ptr<A>> assets;
            for (const auto& item : aJson) {
                if (!item.is_null() && !detail::IsAssetReference(item)) {
                    aProblem = "has an item that is not an asset reference {\"asset\": name}";
                    return false;
                }
                assets.push_back(item.is_null() ? nullptr
                                                : std::static_pointer_cast<A>(aContext.ResolveAsset(item, typeid(A))));
            }
            std::invoke(aSetter, static_cast<T&>(aComponent), std::move(assets));
            return true;
        };
        _list.Add(std::move(entry));
        return *this;
    }

    // Anything else: its own reader (false and a problem for a value it cannot
    // use) and, where it has them, its writer and remapping. The member that
    // holds the value is what a copy takes over.
    template <class B, class V>
    PropertyTable& Custom(const char* aName, V B::*aMember,
                          std::function<bool(T&, const nlohmann::json&, std::string&)> aRead,
                          std::function<void(const T&, nlohmann::json&)> aWrite = {},
                          std::function<void(T&, const ObjectMap&)> aRemap = {})
    {
        Custom(aName, std::move(aRead), std::move(aWrite), std::move(aRemap));
        SetCopy(aName, detail::CopyMember<T>(aMember));
        return *this;
    }
    // Without a member: a value a copy cannot take over (Copy names it).
    PropertyTable& Custom(const char* aName, std::function<bool(T&, const nlohmann::json&, std::string&)> aRead,
                          std::function<void(const T&, nlohmann::json&)> aWrite = {},
                          std::function<void(T&, const ObjectMap&)> aRemap = {})
    {
        PropertyEntry entry;
        entry.name = aName;
        if (aRead) {
            entry.read = [aRead](Component& aComponent, const nlohmann::json& aJson, PropertyContext&,
                                 std::string& aProblem) { return aRead(static_cast<T&>(aComponent), aJson, aProblem); };
        }
        if (aWrite) {
            entry.write = [aWrite](const Component& aComponent, nlohmann::json& aJson) {
                aWrite(static_cast<const T&>(aComponent), aJson);
            };
        }
        if (aRemap) {
            entry.remap = [aRemap](Component& aComponent, const ObjectMap& aMap) {
                aRemap(static_cast<T&>(aComponent), aMap);
            };
        }
        _list.Add(std::move(entry));
        return *this;
    }

private:
    void SetCopy(const char* aName, std::function<void(const Component&, Component&, const ObjectMap&)> aCopy)
    {
        for (const PropertyEntry& entry : _list.GetEntries()) {
            if (entry.name == aName) {
                PropertyEntry changed = entry;
                changed.copy = std::move(aCopy);
                _list.Add(std::move(changed));
                return;
            }
        }
    }

    template <class B, class R, class S>
    PropertyTable& AddReference(const char* aName, R B::*aMember, PropertyEntry::Kind aKind, S aSetter)
    {
        static_assert(std::is_base_of_v<B, T>);
        using C = typename detail::RefTarget<R>::Type;
        constexpr bool kList = detail::RefTarget<R>::kList;
        PropertyEntry entry;
        entry.name = aName;
        entry.kind = aKind;

        if (aKind == PropertyEntry::Kind::Reference) {
            // By copy: which of the member and the setter is used depends on S.
            entry.read = [=](Component& aComponent, const nlohmann::json& aJson, PropertyContext& aContext,
                             std::string& aProblem) {
                T& object = static_cast<T&>(aComponent);
                auto resolve = [&](const nlohmann::json& aValue, C*& aOut) {
                    aOut = nullptr;
                    if (aValue.is_null()) {
                        return true;
                    }
                    if (!detail::IsObjectReference(aValue)) {
                        aProblem = "is not a reference {\"ref\": path}";
                        return false;
                    }
                    aOut = detail::ResolveReference<C>(aValue, aContext);
                    return true;
                };
                if constexpr (kList) {
                    if (!aJson.is_array()) {
                        aProblem = "is not a list of references";
                        return false;
                    }
                    R list;
                    for (const auto& item : aJson) {
                        C* target = nullptr;
                        if (!resolve(item, target)) {
                            return false;
                        }
                        list.emplace_back(target);
                    }
                    object.*aMember = std::move(list);
                } else {
                    C* target = nullptr;
                    if (!resolve(aJson, target)) {
                        return false;
                    }
                    if constexpr (std::is_same_v<S, std::nullptr_t>) {
                        object.*aMember = Ref<C>(target);
                    } else {
                        aSetter(object, target);
                    }
                }
                return true;
            };
        }
        entry.remap = [aMember](Component& aComponent, const ObjectMap& aMap) {
            T& object = static_cast<T&>(aComponent);
            if constexpr (kList) {
                for (auto& ref : object.*aMember) {
                    detail::RemapOne(ref, aMap);
                }
            } else {
                detail::RemapOne(object.*aMember, aMap);
            }
        };
        // The member itself, not the setter (which may act on its target),
        // already pointing into the copy for the setters copied after it.
        entry.copy = [aMember, remap = entry.remap](const Component& aOriginal, Component& aCopy,
                                                    const ObjectMap& aMap) {
            static_cast<T&>(aCopy).*aMember = static_cast<const T&>(aOriginal).*aMember;
            remap(aCopy, aMap);
        };
        entry.targets = [aMember](const Component& aComponent) {
            const T& object = static_cast<const T&>(aComponent);
            std::vector<const Object*> targets;
            if constexpr (kList) {
                for (const auto& ref : object.*aMember) {
                    targets.push_back(ref.Get());
                }
            } else {
                targets.push_back((object.*aMember).Get());
            }
            return targets;
        };
        entry.assign = [aMember](Component& aComponent, Object& aTarget) {
            C* target = dynamic_cast<C*>(&aTarget);
            if (!target) {
                return false;
            }
            T& object = static_cast<T&>(aComponent);
            if constexpr (kList) {
                (object.*aMember).emplace_back(target);
            } else {
                object.*aMember = Ref<C>(target);
            }
            return true;
        };
        _list.Add(std::move(entry));
        return *this;
    }

    PropertyList& _list;
};

} // namespace Engine
