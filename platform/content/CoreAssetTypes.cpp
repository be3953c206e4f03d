/*
 * Supplies the loaders that turn an AssetSource into a text, JSON document, audio clip, font or
 * bundle manifest, and registers them with AssetTypes. Each loader takes the stored bytes and,
 * where it matters, the file they came from, and returns the new asset as an untyped shared
 * pointer. LoadText always succeeds; the others return null when the content is refused.
 */
#include "platform/content/AssetBundleManifest.h"
#include "platform/content/AssetNames.h"
#include "platform/content/AssetTypes.h"
#include "platform/content/AudioClip.h"
#include "platform/content/Font.h"
#include "platform/content/JsonAsset.h"
#include "platform/content/TextAsset.h"

#include "platform/engine/JsonLimited.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <system_error>

#ifndef BIKELOFT_FONT_DIR
// Used when neither the build nor the environment names a font folder.
#define BIKELOFT_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace Engine {

namespace {

std::string DisplayName(const AssetSource& aSource)
{
    return std::string(AssetNames::Stem(aSource.Name));
}

std::shared_ptr<void> LoadText(const AssetSource& aSource, std::string&)
{
    return std::make_shared<TextAsset>(DisplayName(aSource), aSource.Bytes);
}

std::shared_ptr<void> LoadJson(const AssetSource& aSource, std::string& aError)
{
    std::string error;
    nlohmann::json doc = ReadJsonLimited(aSource.Bytes, JsonKind::Asset, "the document", &error);
    // ReadJsonLimited reports failure through a discarded value rather than an exception, so this
    // test must come before the document is used.
    if (doc.is_discarded()) {
        aError = error;
        return nullptr;
    }
    return std::make_shared<JsonAsset>(DisplayName(aSource), std::move(doc));
}

std::shared_ptr<void> LoadAudioClip(const AssetSource& aSource, std::string& aError)
{
    auto clip = AudioClip::FromBytes(DisplayName(aSource), aSource.Bytes, aError);
    if (clip)
        clip->SetPath(aSource.File);
    return clip;
}

std::filesystem::path FontFolder()
{
    // Read on each call; a variable set to an empty text counts as unset.
    const char* env = std::getenv("BIKELOFT_FONT_DIR");
    return env && *env ? std::filesystem::path(env) : std::filesystem::path(BIKELOFT_FONT_DIR);
}

// A font file in the resources, or a ".font" document {"file": "DejaVuSans.ttf"}
// naming a file beside it or in the system font folder.
std::shared_ptr<void> LoadFont(const AssetSource& aSource, std::string& aError)
{
    // A Font keeps a path and not the bytes, so a source without a file has nothing to give it.
    if (aSource.File.empty()) {
        aError = "fonts load from the built-in resources only";
        return nullptr;
    }
    if (aSource.File.extension() != ".font")
        return std::make_shared<Font>(DisplayName(aSource), aSource.File);
    nlohmann::json doc = ReadJsonLimited(aSource.Bytes, JsonKind::Asset, "font document");
    // The order matters: contains and the [] lookup are only meaningful once the document is known
    // to be an object.
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("file") || !doc["file"].is_string()) {
        aError = "font document without a \"file\" text";
        return nullptr;
    }
    const std::string file = doc["file"].get<std::string>();
    // Joining a folder with an absolute path would drop the folder, so such a name must be refused
    // before the search below.
    if (!AssetNames::IsSafeRelativePath(file)) {
        aError = "font file \"" + file + "\" must be a relative path";
        return nullptr;
    }
    std::error_code ec;
    // The document's own folder comes first, so a font beside it wins over a system font of the
    // same name. A folder that cannot be examined counts as not having the file.
    for (const auto& folder : {aSource.File.parent_path(), FontFolder()}) {
        const auto candidate = folder / file;
        if (std::filesystem::is_regular_file(candidate, ec))
            return std::make_shared<Font>(DisplayName(aSource), candidate);
    }
    aError = "font file \"" + file + "\" found neither beside the document nor in " + FontFolder().string();
    return nullptr;
}

std::shared_ptr<void> LoadManifest(const AssetSource& aSource, std::string& aError)
{
    auto manifest = AssetBundleManifest::Parse(aSource.Bytes, aError);
    return manifest ? std::make_shared<AssetBundleManifest>(std::move(*manifest)) : nullptr;
}

} // namespace

void RegisterCoreAssetTypes()
{
    // The .json extension and kind are listed for both TextAsset and JsonAsset, so the type a
    // caller asks for decides whether it gets raw text or a parsed document.
    AssetTypes::Register<TextAsset>("text", {AssetKind::Text, AssetKind::Json},
                                    {".txt", ".json", ".bytes", ".csv", ".xml"}, LoadText);
    AssetTypes::Register<JsonAsset>("JSON document", {AssetKind::Json}, {".json"}, LoadJson);
    AssetTypes::Register<AudioClip>("audio clip", {AssetKind::AudioClip}, {".wav", ".ogg"}, LoadAudioClip);
    AssetTypes::Register<Font>("font", {AssetKind::Font}, {".ttf", ".otf", ".font"}, LoadFont);
    // With no extensions listed, Resources::FindFile finds no file for this type.
    AssetTypes::Register<AssetBundleManifest>("bundle manifest", {AssetKind::Manifest}, {}, LoadManifest);
}

} // namespace Engine
