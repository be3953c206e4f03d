/*
 * Decides, whenever a bundle or scene note arrives, whether the preload is finished, by checking
 * the whole state again instead of counting notes. AllModelsAndScenesLoaded walks the segments and
 * answers false at the first bundle or scene still outstanding, so an early note just ends the
 * command and a later one tries again. Once all is in, Execute prepares the shaders, marks the
 * ServerProxy as ready and unbinds both notes.
 */
#include "src/renderserver/commands/RenderServerReadyCommand.h"

#include "src/catalogue/AssetMappingProxy.h"
#include "src/assets/ModelLoaderProxy.h"
#include "src/catalogue/ProductDataProxy.h"
#include "src/core/notes/ModelNotes.h"
#include "src/renderserver/BikeloftServerNotes.h"
#include "src/renderserver/commands/ModelBundleProbeCommand.h"
#include "src/renderserver/commands/PreloadScope.h"
#include "src/renderserver/proxies/ServerProxy.h"
#include "src/utilities/logging/AppLogger.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/mvc/Facade.h"
#include "platform/render/EdgeSmoothingEffect.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"

#include <string>

namespace {

// Has to give the same year as PreloadScope::Of, including 0 for a model without details, or the
// mapping would be asked for a different bike.
int ModelYearOf(const ModelVO& aModel)
{
    return aModel.ModelDetails ? aModel.ModelDetails->ProductModelYear : 0;
}

bool AllModelsAndScenesLoaded(Mvc::Facade& aFacade)
{
    const auto* server = aFacade.Retrieve<ServerProxy>();
    auto* productData = aFacade.Retrieve<ProductDataProxy>();
    auto* mapping = aFacade.Retrieve<AssetMappingProxy>();
    auto* modelLoader = aFacade.Retrieve<ModelLoaderProxy>();
    if (!productData || !mapping || !modelLoader) {
        return false;
    }
    // Held by value, because a one-shot run replaces the list below.
    ProductDataProxy::SegmentList segments = productData->GetSegments();
    // The check has to use the same scope as the preload: a one-shot run requests only its own
    // bike and scene, so waiting for the whole catalogue would never end.
    if (const std::optional<Server::PreloadScope> scope = Server::PreloadScope::Of(aFacade)) {
        // One segment holding only the one bike: the scene it is shown in and its bundles.
        auto only = std::make_shared<SegmentVO>();
        // NONE makes the loop below check the bundles and skip the scene.
        only->SegmentID = scope->Segment ? scope->Segment->SegmentID : Segments::NONE;
        only->Name = scope->Segment ? scope->Segment->Name : std::string();
        only->Models = {scope->Model};
        segments = {only};
    }
    for (const auto& segment : segments) {
        if (!segment) {
            AppLogger::LogWarning("SegmentVO data is unknown!");
            return false;
        }
        for (const auto& model : segment->Models) {
            if (!model) {
                AppLogger::LogWarning("ModelVO data is unknown!");
                return false;
            }
            const std::string bikeId = Server::ModelBundleProbeCommand::BikeIdOf(model->Code, ModelYearOf(*model));
            if (server && server->GetUnavailableReason(bikeId)) {
                // Known to be missing for good: the others are served without it.
                continue;
            }
            const auto map = mapping->GetAssetMapOfBike(model->Code, ModelYearOf(*model));
            // A model without a mapping has no bundles to wait for, so it does not hold the server
            // back, unlike a null segment or model, which does.
            if (!map) {
                AppLogger::LogWarning("No Bike mapping data for model: {0} is unknown!", model->Code);
                continue;
            }
            for (const std::string& bundle : map->AssetBundles) {
                // One missing bundle is enough: with 39 of 40 cached the answer is still false.
                if (!modelLoader->IsAssetBundleCached(bundle)) {
                    return false;
                }
            }
        }
        // This test has to stay after the model loop: the bikes of a NONE segment still need their
        // bundles, there is just no scene to wait for.
        if (segment->SegmentID == Segments::NONE) {
            continue;
        }
        bool found = false;
        for (int i = 0; i < Engine::SceneManager::GetSceneCount(); ++i) {
            const Engine::Scene scene = Engine::SceneManager::GetSceneAt(i);
            // Scenes are matched by name, so a segment's Name must equal that of its scene. A
            // scene that is listed but still loading does not count.
            if (scene.IsLoaded() && scene.GetName() == segment->Name) {
                AppLogger::Log("Scene {0} is loaded", scene.GetName());
                found = true;
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

} // namespace

void RenderServerReadyCommand::Execute()
{
    const std::string& name = GetNotification().GetName();
    if (name != ModelNotes::ASSET_BUNDLES_CACHED && name != BikeloftServerNotes::SEGMENT_SCENE_LOADED) {
        return;
    }
    Mvc::Facade* facade = GetFacade();
    if (!facade || !AllModelsAndScenesLoaded(*facade)) {
        return;
    }
    AppLogger::Log("AllModelsAndScenesLoaded ---- Everything loaded, we can continue!");
    // Every program the preloaded showrooms and bikes draw with is compiled
    // before the first request, so the first render is as quick as the rest.
    if (Render::GraphicsDevice::IsReady()) {
        // Skipped while there is no ready graphics device; the server is then declared ready all
        // the same.
        Render::EdgeSmoothingEffect::PrepareShader();
        Render::Renderer::PrepareLoadedScenes();
        if (auto* modelLoader = facade->Retrieve<ModelLoaderProxy>()) {
            modelLoader->PrepareShaders();
        }
    }
    auto* server = facade->Retrieve<ServerProxy>();
    if (server) {
        // Set only after the shader work, since from here on the server counts as ready for
        // requests.
        server->SetServerReady(true);
        AppLogger::LogWarning("ServerProxy -> IsServerReady : {0} ", server->IsServerReady());
    }
    // Bundles cached or scenes loaded later no longer run this check or declare the server ready
    // again.
    facade->RemoveCommand(ModelNotes::ASSET_BUNDLES_CACHED);
    facade->RemoveCommand(BikeloftServerNotes::SEGMENT_SCENE_LOADED);
}
