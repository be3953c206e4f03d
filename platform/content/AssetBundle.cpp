/*
 * Reads bundle files, keeps the loaded bundles in one global list and serves their assets by name.
 * Reading and checking yields a plain result that touches no bundle state, so it can run on a
 * worker thread or in place; Register then turns that result into a bundle owned by gBundles. Name
 * lookups end in a table index, and the same index picks a slot in _loaded, where finished assets
 * are cached and cycles are noticed. Requests do their work in Advance, which returns true once
 * they are done.
 */
#include "platform/content/AssetBundle.h"

#include "platform/content/AssetBundleCreateRequest.h"
#include "platform/content/AssetNames.h"
#include "platform/content/AssetTypes.h"
#include "platform/content/BundleArchive.h"
#include "platform/content/BundleResolver.h"
#include "platform/content/ContentDriver.h"
#include "platform/content/TemplateAsset.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/text/Ascii.h"

#include <algorithm>
#include <system_error>

namespace Engine {

// Everything the worker thread makes of a bundle file.
struct BundleReadResult {
    // Null marks a failed read: error then holds the reason and table stays empty. Callers test
    // this pointer, not the error text.
    std::unique_ptr<BundleArchive> archive;
    AssetTable table;
    std::string error;
};

namespace {

// Owns the loaded bundles, in load order. It has no lock, so the worker thread must not touch it;
// registering is left to Advance.
std::vector<std::unique_ptr<AssetBundle>> gBundles;

const std::vector<AssetKind> kTemplateKinds{AssetKind::Template};

// Logs nothing itself: the reason travels in the result, and whoever takes the result logs it.
// Each failure after the archive was opened also resets it, since a remaining archive would count
// as success.
std::unique_ptr<BundleReadResult> ReadBundleChecked(const std::filesystem::path& aPath)
{
    auto result = std::make_unique<BundleReadResult>();
    std::string error;
    result->archive = BundleArchive::ReadFile(aPath, error);
    if (!result->archive) {
        result->error = error;
        return result;
    }
    const std::string* tableText = result->archive->Find(AssetTable::kEntryName);
    if (!tableText) {
        result->error = "no " + std::string(AssetTable::kEntryName) + " in the archive";
        result->archive.reset();
        return result;
    }
    auto table = AssetTable::Parse(*tableText, error);
    if (!table) {
        result->error = error;
        result->archive.reset();
        return result;
    }
    // Checking each table entry against the archive here is what lets the loaders later
    // dereference Find without a test.
    for (const auto& entry : table->GetEntries()) {
        if (!result->archive->Find(entry.Entry)) {
            result->error = "asset " + entry.Name + ": archive entry " + entry.Entry + " is missing";
            result->archive.reset();
            return result;
        }
    }
    result->table = std::move(*table);
    return result;
}

// Runs on the worker thread: nothing may escape it.
std::unique_ptr<BundleReadResult> ReadBundle(const std::filesystem::path& aPath)
{
    // An exception left in the future would come out of get() in Advance; as a result with a null
    // archive it takes the normal error path.
    try {
        return ReadBundleChecked(aPath);
    } catch (const std::exception& e) {
        auto result = std::make_unique<BundleReadResult>();
        result->error = std::string("cannot read the archive: ") + e.what();
        return result;
    }
}

} // namespace

// Loading

AssetBundleCreateRequest::AssetBundleCreateRequest(std::filesystem::path aPath) : _path(std::move(aPath))
{
    // The path is copied into the lambda, so the reading thread shares nothing with this object.
    auto read = [path = _path] { return ReadBundle(path); };
    try {
        _reading = std::async(std::launch::async, read);
    } catch (const std::system_error&) {
        // No thread to be had: the file is read in the first step instead.
        _reading = std::async(std::launch::deferred, read);
    }
}

AssetBundleCreateRequest::~AssetBundleCreateRequest()
{
    // Destruction waits for a read still under way. Once Advance has called get(), the future is
    // no longer valid and there is nothing to wait for.
    if (_reading.valid())
        _reading.wait();
}

bool AssetBundleCreateRequest::Advance()
{
    // get() may be called only once on a future, so a finished request has to answer here.
    if (_done)
        return true;
    // A zero wait polls without holding up the frame. A deferred read reports deferred, not
    // timeout, so it passes this test and runs inside get() below.
    if (_reading.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        return false;
    std::unique_ptr<BundleReadResult> result = _reading.get();
    _done = true;
    if (!result->archive) {
        _error = result->error;
        Log::Error("AssetBundle: cannot load " + _path.string() + ": " + _error);
        return true;
    }
    // Register changes gBundles, which is why it is called here and not on the worker. When it
    // returns null it has already logged the clash, so only the error text is set.
    AssetBundle* bundle = AssetBundle::Register(_path, std::move(result->archive), std::move(result->table));
    if (!bundle)
        _error = "a bundle of that name is already loaded";
    _bundle = Ref<AssetBundle>(bundle);
    return true;
}

AssetBundleRequest::AssetBundleRequest(AssetBundle* aBundle, std::string aName, std::type_index aType)
    : _bundle(aBundle), _name(std::move(aName)), _type(aType)
{}

bool AssetBundleRequest::Advance()
{
    // With no bundle left to ask, the request still completes, just without an asset.
    if (AssetBundle* bundle = _bundle.Get()) {
        // Templates are game objects and are held by Ref; other types are shared records and go to
        // _asset.
        if (_type == std::type_index(typeid(GameObject)))
            _prefab = Ref<GameObject>(bundle->LoadTemplate(_name));
        else
            _asset = bundle->LoadShared(_name, _type);
    }
    _done = true;
    return true;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& aPath)
{
    auto request = std::make_shared<AssetBundleCreateRequest>(aPath);
    ContentDriver::AddOperation(request);
    return request;
}

AssetBundle* AssetBundle::LoadFromFile(const std::filesystem::path& aPath)
{
    // Blocks the caller for the whole read, with the same checks as the asynchronous way.
    std::unique_ptr<BundleReadResult> result = ReadBundle(aPath);
    if (!result->archive) {
        Log::Error("AssetBundle: cannot load " + aPath.string() + ": " + result->error);
        return nullptr;
    }
    return Register(aPath, std::move(result->archive), std::move(result->table));
}

AssetBundle* AssetBundle::Register(std::filesystem::path aFile, std::unique_ptr<BundleArchive> aArchive,
                                   AssetTable aTable)
{
    std::string name = aTable.GetBundleName();
    // A table without a bundle name falls back to the file name, extension included:
    // levels/town.bundle is registered as town.bundle.
    if (name.empty())
        name = aFile.filename().string();
    for (const auto& loaded : gBundles) {
        // Names are compared exactly, unlike asset names: Town and town can be loaded side by
        // side.
        if (loaded->GetName() == name) {
            Log::Error("AssetBundle: cannot load " + aFile.string() + ": another bundle named \"" + name +
                       "\" is already loaded");
            return nullptr;
        }
    }
    // make_unique cannot reach the private constructor, hence the plain new.
    gBundles.push_back(std::unique_ptr<AssetBundle>(
        new AssetBundle(std::move(name), std::move(aFile), std::move(aArchive), std::move(aTable))));
    // The pointer stays valid when the vector grows, since only the unique_ptr moves.
    return gBundles.back().get();
}

AssetBundle::AssetBundle(std::string aName, std::filesystem::path aFile, std::unique_ptr<BundleArchive> aArchive,
                         AssetTable aTable)
    : Object(std::move(aName)), _file(std::move(aFile)), _archive(std::move(aArchive)), _table(std::move(aTable))
{
    // One slot per table entry, under the same index. The size is fixed from here on, so the
    // loaders can index it without a check.
    _loaded.resize(_table.GetEntries().size());
}

// Defined here because the header only declares BundleArchive, and unique_ptr needs the complete
// type to delete it.
AssetBundle::~AssetBundle() = default;

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles()
{
    std::vector<AssetBundle*> out;
    for (const auto& bundle : gBundles)
        out.push_back(bundle.get());
    return out;
}

void AssetBundle::UnloadAllAssetBundles(bool aUnloadAllLoadedObjects)
{
    // Unload erases the bundle from gBundles, which is what ends this loop.
    while (!gBundles.empty())
        gBundles.back()->Unload(aUnloadAllLoadedObjects);
}

// Names

std::vector<std::string> AssetBundle::GetAllAssetNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : _table.GetEntries())
        if (entry.Kind != AssetKind::Scene)
            names.push_back(Text::ToLowerAscii(entry.Name));
    return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const
{
    std::vector<std::string> paths;
    for (const auto& entry : _table.GetEntries())
        if (entry.Kind == AssetKind::Scene)
            paths.push_back(entry.Name);
    return paths;
}

bool AssetBundle::IsStreamedSceneAssetBundle() const
{
    return !GetAllScenePaths().empty();
}

bool AssetBundle::Contains(std::string_view aName) const
{
    // Null accepts all kinds, so scenes are found too.
    return FindEntry(aName, nullptr) >= 0;
}

// Returns a table index, or -1. The kind filter lets a template and another asset share a name.
// Within a pass the earlier entry wins: if ui/box.png and fx/box.png are listed in that order,
// asking for box gives the first.
int AssetBundle::FindEntry(std::string_view aName, const std::vector<AssetKind>* aKinds) const
{
    const auto& entries = _table.GetEntries();
    auto accepted = [&](const AssetTable::Entry& aEntry) {
        return !aKinds || std::find(aKinds->begin(), aKinds->end(), aEntry.Kind) != aKinds->end();
    };
    // A full name wins over a shorter form of another name.
    for (size_t i = 0; i < entries.size(); ++i)
        if (accepted(entries[i]) && Text::EqualsIgnoringAsciiCase(entries[i].Name, aName))
            return int(i);
    for (size_t i = 0; i < entries.size(); ++i)
        if (accepted(entries[i]) && AssetNames::Matches(entries[i].Name, aName))
            return int(i);
    return -1;
}

const std::string* AssetBundle::FindSceneDocument(std::string_view aNameOrPath, std::string& aPath) const
{
    static const std::vector<AssetKind> kScene{AssetKind::Scene};
    const int index = FindEntry(aNameOrPath, &kScene);
    if (index < 0)
        return nullptr;
    const auto& entry = _table.GetEntries()[size_t(index)];
    // Set only on success; for an unknown scene aPath keeps its old value.
    aPath = entry.Name;
    return _archive->Find(entry.Entry);
}

// Assets

GameObject* AssetBundle::LoadTemplate(std::string_view aName)
{
    const int index = FindEntry(aName, &kTemplateKinds);
    return index < 0 ? nullptr : LoadTemplateAt(index);
}

GameObject* AssetBundle::LoadTemplateAt(int aIndex)
{
    Loaded& loaded = _loaded[size_t(aIndex)];
    // The cache holds a Ref, so a prefab destroyed in the meantime reads as null and is built
    // anew.
    if (GameObject* prefab = loaded.prefab.Get())
        return prefab;
    const auto& entry = _table.GetEntries()[size_t(aIndex)];
    // Still set means this template is being built further up the call stack, for example when it
    // refers to a second one that refers back. Without the test that would recurse without end.
    if (loaded.loading) {
        Log::Error("AssetBundle " + GetName() + ": template " + entry.Name + " refers to itself");
        return nullptr;
    }
    // Cleared once the build returns, with or without a prefab, so a failed template can be asked
    // for again.
    loaded.loading = true;
    BundleResolver resolver(this);
    std::string error;
    GameObject* prefab = BuildTemplateAsset(*_archive->Find(entry.Entry), std::string(AssetNames::Stem(entry.Name)),
                                            "bundle " + GetName() + ", template " + entry.Name, resolver, error);
    // The resolver may have looked in other bundles; this one is still here
    // because nothing unloads bundles while a template is read.
    _loaded[size_t(aIndex)].loading = false;
    if (!prefab) {
        Log::Error("AssetBundle: " + error);
        return nullptr;
    }
    _loaded[size_t(aIndex)].prefab = Ref<GameObject>(prefab);
    return prefab;
}

// The asked type selects the loader, and the loader's kinds narrow the name search. A type without
// a loader is logged, while a name that is not found returns null quietly.
std::shared_ptr<void> AssetBundle::LoadShared(std::string_view aName, std::type_index aType)
{
    const AssetTypes::Type* type = AssetTypes::Find(aType);
    if (!type) {
        Log::Error("AssetBundle " + GetName() + ": \"" + std::string(aName) + "\": no loader for the asked type");
        return nullptr;
    }
    const int index = FindEntry(aName, &type->Kinds);
    return index < 0 ? nullptr : LoadSharedAt(index, aType);
}

std::shared_ptr<void> AssetBundle::LoadSharedAt(int aIndex, std::type_index aType)
{
    Loaded& loaded = _loaded[size_t(aIndex)];
    // Cached per asked type: an entry loaded as two types has two records, and repeated loads of
    // one type share the same record.
    if (auto it = loaded.shared.find(aType); it != loaded.shared.end())
        return it->second;
    // Not tested for null, because both callers have already looked up the same type. A new caller
    // must do so too.
    const AssetTypes::Type* type = AssetTypes::Find(aType);
    const auto& entry = _table.GetEntries()[size_t(aIndex)];
    // The flag belongs to the entry, not the type, so a cycle is caught even if it comes back
    // asking for another type.
    if (loaded.loading) {
        Log::Error("AssetBundle " + GetName() + ": " + entry.Name + " refers to itself");
        return nullptr;
    }
    loaded.loading = true;
    BundleResolver resolver(this);
    AssetSource source{entry.Name, *_archive->Find(entry.Entry), {}, resolver};
    std::string error;
    std::shared_ptr<void> asset = type->Load(source, error);
    _loaded[size_t(aIndex)].loading = false;
    if (!asset) {
        Log::Error("AssetBundle " + GetName() + ": " + type->Label + " " + entry.Name + ": " +
                   (error.empty() ? "cannot be loaded" : error));
        return nullptr;
    }
    // Only successes are stored: a malformed asset is tried, and its error logged, on each
    // request.
    _loaded[size_t(aIndex)].shared[aType] = asset;
    return asset;
}

std::vector<GameObject*> AssetBundle::LoadAllTemplates()
{
    std::vector<GameObject*> out;
    const auto& entries = _table.GetEntries();
    // Loads by index, not name, so entries whose short names clash are all reached. Those that
    // fail are logged and left out.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Kind == AssetKind::Template)
            if (GameObject* prefab = LoadTemplateAt(int(i)))
                out.push_back(prefab);
    return out;
}

std::vector<std::shared_ptr<void>> AssetBundle::LoadAllShared(std::type_index aType)
{
    std::vector<std::shared_ptr<void>> out;
    const AssetTypes::Type* type = AssetTypes::Find(aType);
    // Unlike LoadShared, an unknown type is not logged here and gives an empty list.
    if (!type)
        return out;
    const auto& entries = _table.GetEntries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (AssetTypes::Accepts(*type, entries[i].Kind))
            if (auto asset = LoadSharedAt(int(i), aType))
                out.push_back(std::move(asset));
    return out;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view aName, std::type_index aType)
{
    // The name is copied because the view may be gone by the time the request runs. Nothing is
    // looked up until then.
    auto request = std::make_shared<AssetBundleRequest>(this, std::string(aName), aType);
    ContentDriver::AddOperation(request);
    return request;
}

void AssetBundle::Unload(bool aUnloadAllLoadedObjects)
{
    // Must come before the bundle is destroyed, as _loaded goes with it. Prefabs already destroyed
    // elsewhere read as null and are skipped.
    if (aUnloadAllLoadedObjects)
        for (auto& loaded : _loaded)
            if (GameObject* prefab = loaded.prefab.Get())
                DestroyImmediate(prefab);
    auto it =
        std::find_if(gBundles.begin(), gBundles.end(), [this](const auto& aOwned) { return aOwned.get() == this; });
    if (it == gBundles.end())
        return;
    // Ownership moves out first, so the destructor runs after the list is in order again, not in
    // the middle of erase.
    std::unique_ptr<AssetBundle> self = std::move(*it);
    gBundles.erase(it);
    // self goes out of scope here and destroys this bundle.
}

} // namespace Engine
