/*
 * Turns JSON documents into ghosting settings, lighting settings, lighting records and cube maps,
 * and registers a loader for each with the asset types. A loader first has the document's format
 * and version checked, then fills a fresh object through a DocumentReader, which also resolves the
 * names of other assets. The three record loaders share LoadRecord, while cube maps are built by
 * their own loader from six textures, a gradient or one colour. Failures come back as null with
 * the reason in the caller's error string, so a partly filled object is not handed out.
 */
#include "src/toolkit/effects/EffectsAssets.h"

#include "platform/engine/JsonLimited.h"
#include "platform/content/AssetNames.h"
#include "platform/content/AssetResolver.h"
#include "platform/content/AssetTypes.h"
#include "platform/render/Cubemap.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "src/toolkit/effects/ApplyLighting.h"
#include "src/toolkit/effects/EffectsJson.h"
#include "src/toolkit/effects/GhostingSettings.h"
#include "src/toolkit/effects/LightingSettings.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>

namespace {

constexpr int kVersion = 1;

// The parsed document when it is JSON of the expected format and version.
bool ParseDocument(const Engine::AssetSource& aSource, const char* aFormat, nlohmann::json& aDocument,
                   std::string& aError)
{
    aDocument = Engine::ReadJsonLimited(aSource.Bytes, Engine::JsonKind::Asset, "the document", &aError);
    if (aDocument.is_discarded()) {
        return false;
    }
    // The check comes before value() below, which throws on JSON that is not an object, such as a
    // list.
    if (!aDocument.is_object()) {
        aError = "not a JSON object";
        return false;
    }
    if (aDocument.value("format", std::string()) != aFormat) {
        aError = std::string("\"format\" is not \"") + aFormat + "\"";
        return false;
    }
    // Only a JSON integer passes, so 1.0 and "1" are refused as well as a missing key; get<int>()
    // runs after the type is known.
    if (!aDocument.contains("version") || !aDocument["version"].is_number_integer() ||
        aDocument["version"].get<int>() != kVersion) {
        aError = "unsupported \"version\"";
        return false;
    }
    return true;
}

// Reads every value in turn; the first failure stops and keeps its reason.
class DocumentReader {
public:
    // Holds references only, so the document, the source and the error string must outlive the
    // reader. Several readers may share one error string, but each has its own _ok.
    DocumentReader(const nlohmann::json& aDocument, const Engine::AssetSource& aSource, std::string& aError)
        : _document(aDocument), _source(aSource), _error(aError)
    {}

    // After a failure this does nothing, so a long chain of reads needs a single Ok() check at its
    // end and the remaining keys can't overwrite the first reason.
    template <class T>
    DocumentReader& Read(const char* aKey, T& aValue)
    {
        if (_ok) {
            _ok = EffectsJson::Read(_document, aKey, aValue, _error);
        }
        return *this;
    }

    // An absent key or a JSON null leaves aValue as it was, which makes the asset optional; a name
    // that is present but can't be resolved fails the reader.
    template <class T>
    DocumentReader& ReadAsset(const char* aKey, std::shared_ptr<T>& aValue)
    {
        if (!_ok || !_document.contains(aKey) || _document[aKey].is_null()) {
            return *this;
        }
        aValue = Resolve<T>(_document[aKey], aKey);
        return *this;
    }

    // Unlike ReadAsset this has no optional case: a JSON null is not a string and fails. It
    // doesn't look at _ok first, so callers check that themselves to keep an earlier reason.
    template <class T>
    std::shared_ptr<T> Resolve(const nlohmann::json& aName, const char* aKey)
    {
        if (!aName.is_string()) {
            _error = std::string("\"") + aKey + "\" is not an asset name";
            _ok = false;
            return nullptr;
        }
        // The resolver's reason goes to a local string so that the key can be put in front of it.
        std::string error;
        auto asset = _source.Resolver.Resolve<T>(aName.get<std::string>(), error);
        if (!asset) {
            _error = std::string("\"") + aKey + "\": " + error;
            _ok = false;
        }
        return asset;
    }

    bool Ok() const { return _ok; }
    // Keeps an earlier reason: a second failure changes nothing.
    void Fail(const std::string& aError)
    {
        if (_ok) {
            _error = aError;
            _ok = false;
        }
    }

private:
    const nlohmann::json& _document;
    const Engine::AssetSource& _source;
    std::string& _error;
    bool _ok = true;
};

// A record of type T from a document of aFormat: aFill(reader, document,
// record) reads its values and answers false where it has failed with aError
// set; null (aError set) on any failure.
template <class T, class Fill>
std::shared_ptr<void> LoadRecord(const Engine::AssetSource& aSource, const char* aFormat, std::string& aError,
                                 Fill aFill)
{
    nlohmann::json document;
    if (!ParseDocument(aSource, aFormat, document, aError)) {
        return nullptr;
    }
    // Values the document doesn't set through the reader stay as T's constructor left them. The
    // shared pointer to void still destroys the record as a T.
    auto record = std::make_shared<T>();
    DocumentReader reader(document, aSource, aError);
    // Two ways to fail: aFill answers false when it has set aError without the reader knowing, and
    // Ok() below catches what the reader itself recorded.
    if (!aFill(reader, document, *record)) {
        return nullptr;
    }
    return reader.Ok() ? record : nullptr;
}

std::shared_ptr<void> LoadGhostingSettings(const Engine::AssetSource& aSource, std::string& aError)
{
    return LoadRecord<GhostingSettings>(
        aSource, "bikeloft-ghosting-settings", aError,
        [](DocumentReader& aReader, const nlohmann::json&, GhostingSettings& aSettings) {
            // Read through an int, starting from the record's own mode, so that the number can be
            // range-checked before it counts as a Render::FogMode.
            int fogMode = static_cast<int>(aSettings.FogMode);
            aReader.Read("GreyScaleAmount", aSettings.GreyScaleAmount)
                .Read("MetallicMultiplier", aSettings.MetallicMultiplier)
                .Read("AlbedoTint", aSettings.AlbedoTint)
                .Read("LightingTint", aSettings.LightingTint)
                .ReadAsset("LightingCube", aSettings.LightingCube)
                .Read("RimTint", aSettings.RimTint)
                .Read("RimStrength", aSettings.RimStrength)
                .Read("RimStrengthAO", aSettings.RimStrengthAO)
                .Read("RimPower", aSettings.RimPower)
                .Read("RimCounterPower", aSettings.RimCounterPower)
                .Read("FogMode", fogMode)
                .Read("DefaultFogColor", aSettings.DefaultFogColor)
                .Read("DefaultFogDensity", aSettings.DefaultFogDensity)
                .Read("GhostingFogColor", aSettings.GhostingFogColor)
                .Read("GhostingFogDensity", aSettings.GhostingFogDensity)
                .Read("MaxShaderGhostingAmount", aSettings.MaxShaderGhostingAmount)
                .ReadAsset("EnvironmentSkyBox", aSettings.EnvironmentSkyBox)
                .Read("EnvironmentSkyBoxColor", aSettings.EnvironmentSkyBoxColor)
                .Read("HasFog", aSettings.HasFog);
            if (aReader.Ok() && (fogMode < 1 || fogMode > 3)) {
                aReader.Fail("\"FogMode\" is not 1 (linear), 2 (exponential) or 3 (exponential squared)");
            }
            // Also runs after a failure, with a value that may be out of range; LoadRecord then
            // drops the record because the reader is not Ok().
            aSettings.FogMode = static_cast<Render::FogMode>(fogMode);
            return true;
        });
}

std::shared_ptr<void> LoadLightingSettings(const Engine::AssetSource& aSource, std::string& aError)
{
    return LoadRecord<LightingSettings>(
        aSource, "bikeloft-lighting-settings", aError,
        [&aSource, &aError](DocumentReader& aReader, const nlohmann::json& aDocument, LightingSettings& aSettings) {
            aReader.ReadAsset("LightingMap", aSettings.LightingMap);
            // Skipped once LightingMap has failed: the entry readers below write to the same error
            // string and would replace its reason.
            if (aReader.Ok() && aDocument.contains("ReflectionMaps")) {
                const nlohmann::json& maps = aDocument["ReflectionMaps"];
                if (!maps.is_array()) {
                    aReader.Fail("\"ReflectionMaps\" is not a list");
                }
                // Testing Ok() each time also keeps the loop from running when the value was not a
                // list.
                for (std::size_t i = 0; aReader.Ok() && i < maps.size(); ++i) {
                    LightingSettings::ReflectionMap map;
                    // Each entry is an object of its own and needs its own reader, since a reader
                    // looks keys up in one document.
                    DocumentReader entry(maps[i], aSource, aError);
                    entry.ReadAsset("Cubemap", map.Cubemap).Read("Threshold", map.Threshold);
                    if (!entry.Ok()) {
                        // Puts the entry's zero-based index before the reason already in aError,
                        // so a bad third entry reads "ReflectionMaps" entry 2: and then the
                        // reason. The outer reader is still Ok() here, so only the false below
                        // makes LoadRecord give up.
                        aError = "\"ReflectionMaps\" entry " + std::to_string(i) + ": " + aError;
                        return false;
                    }
                    // Entries keep the document's order; they are not sorted by Threshold.
                    aSettings.ReflectionMaps.push_back(std::move(map));
                }
            }
            return true;
        });
}

std::shared_ptr<void> LoadApplyLighting(const Engine::AssetSource& aSource, std::string& aError)
{
    return LoadRecord<ApplyLighting>(aSource, "bikeloft-apply-lighting", aError,
                                     [](DocumentReader& aReader, const nlohmann::json&, ApplyLighting& aRecord) {
                                         // The settings are optional: without the key the record
                                         // still loads, with a null pointer.
                                         aReader.ReadAsset("LightingSettings", aRecord.LightingSettings);
                                         return true;
                                     });
}

// Pairs each cube face with its key under "faces"; LoadCubemap goes through them in this order, so
// PositiveX is the face that sets the size.
constexpr std::array<std::pair<Render::CubemapFace, const char*>, 6> kFaces{{
    {Render::CubemapFace::PositiveX, "PositiveX"},
    {Render::CubemapFace::NegativeX, "NegativeX"},
    {Render::CubemapFace::PositiveY, "PositiveY"},
    {Render::CubemapFace::NegativeY, "NegativeY"},
    {Render::CubemapFace::PositiveZ, "PositiveZ"},
    {Render::CubemapFace::NegativeZ, "NegativeZ"},
}};

// Chooses the source by key: "faces" wins over "gradient", and with neither the cube is one
// colour. It doesn't use LoadRecord because the cube map comes from a factory function that may
// return null, not from a default constructor.
std::shared_ptr<void> LoadCubemap(const Engine::AssetSource& aSource, std::string& aError)
{
    nlohmann::json document;
    if (!ParseDocument(aSource, "bikeloft-cubemap", document, aError)) {
        return nullptr;
    }
    DocumentReader reader(document, aSource, aError);
    // Used by the gradient and the single colour only; with "faces" the size comes from the
    // textures.
    int size = 16;
    reader.Read("size", size);
    if (!reader.Ok()) {
        return nullptr;
    }
    std::shared_ptr<Render::Cubemap> cubemap;
    if (document.contains("faces")) {
        const nlohmann::json& faces = document["faces"];
        if (!faces.is_object()) {
            aError = "\"faces\" is not an object of six texture names";
            return nullptr;
        }
        // All six faces are required. A failure part way returns null, and the cube map filled so
        // far is released with its pointer.
        for (const auto& [face, name] : kFaces) {
            if (!faces.contains(name)) {
                aError = std::string("\"faces\" has no \"") + name + "\"";
                return nullptr;
            }
            auto image = reader.Resolve<Render::Texture2D>(faces[name], name);
            if (!image) {
                return nullptr;
            }
            // The first face only has to be square; later ones must also match the cube made from
            // it. After a 256 by 256 PositiveX, a 128 by 128 NegativeX is refused.
            if (image->GetWidth() != image->GetHeight() || (cubemap && cubemap->GetWidth() != image->GetWidth())) {
                aError = "the faces are not squares of one size";
                return nullptr;
            }
            // Created once, on the first face, when the side length is known.
            if (!cubemap && !(cubemap = Render::Cubemap::Create(image->GetWidth()))) {
                aError = "no cube map of that size";
                return nullptr;
            }
            // Texture rows run bottom-up, a face's rows from its top.
            const int side = image->GetWidth();
            // Flips the rows: with a side of 4, face row 0 takes texture row 3 and face row 3
            // takes texture row 0. Columns are not mirrored.
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    cubemap->SetPixel(face, x, y, image->GetPixel(x, side - 1 - y));
                }
            }
        }
    } else if (document.contains("gradient")) {
        Render::Color top{1.0f}, horizon{1.0f}, bottom{1.0f};
        // The three colours sit in a nested object, so they get a reader over that object; its
        // failure has to be checked here because the outer reader doesn't see it.
        DocumentReader gradient(document["gradient"], aSource, aError);
        gradient.Read("top", top).Read("horizon", horizon).Read("bottom", bottom);
        if (!gradient.Ok()) {
            return nullptr;
        }
        cubemap = Render::Cubemap::CreateGradient(size, top, horizon, bottom);
    } else {
        // Opaque black is the starting colour.
        Render::Color color{0.0f, 0.0f, 0.0f, 1.0f};
        reader.Read("color", color);
        if (!reader.Ok()) {
            return nullptr;
        }
        cubemap = Render::Cubemap::CreateSolid(size, color);
    }
    // Reached with null only from the gradient or the single colour, as the faces branch returns
    // on its own failures; so the size in the message is the one that was asked for.
    if (!cubemap) {
        aError = "no cube map could be made (size " + std::to_string(size) + ")";
        return nullptr;
    }
    // Named after the source asset's stem, whichever way it was built.
    cubemap->SetName(std::string(Engine::AssetNames::Stem(aSource.Name)));
    return cubemap;
}

} // namespace

// Makes the four types loadable by name. All of them use the same kind and the .json extension, so
// neither tells them apart: the type asked for picks the loader, and its "format" check refuses a
// document written for another type.
void EffectsAssets::Register()
{
    using Engine::AssetKind;
    using Engine::AssetTypes;
    AssetTypes::Register<GhostingSettings>("ghosting settings", {AssetKind::Json}, {".json"}, LoadGhostingSettings);
    AssetTypes::Register<LightingSettings>("lighting settings", {AssetKind::Json}, {".json"}, LoadLightingSettings);
    AssetTypes::Register<ApplyLighting>("lighting record", {AssetKind::Json}, {".json"}, LoadApplyLighting);
    AssetTypes::Register<Render::Cubemap>("cube map", {AssetKind::Json}, {".json"}, LoadCubemap);
}
