#pragma once

namespace Engine {
class Runtime;
}

// The consumer app's layers: every subsystem's (browsing, handover, menu and
// the ones they stand on, down to the services' and the core's), then the
// shell's own process-wide state: the manifest step's skip of a second update
// (Bikeloft::LoadManifestDataCommand::skipUpdate), the start-up sign-in flag
// (Bikeloft::LoginMediator::StartupLogin), the in-store kiosk switch and
// interval (Bikeloft::InStoreKiosk) and the deep links held for the campaign
// mode (DeepLinkService). The app, its tools and its tests add them
// once; a second call changes nothing.
class ConsumerRuntime {
public:
    static void AddLayers(Engine::Runtime& aRuntime);
};
