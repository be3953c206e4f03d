/*
 * Builds the world map overlay by hand and runs it in an engine whose clock advances by a fixed
 * step, so tests see the same positions and delays on every run. SetUp prepares the screen, clock,
 * storage folder and proxies; AddSegment and Texts then fill the catalogue and the localization.
 * Overlay creates the scene objects, registers the three mediators and announces the loaded UI,
 * and must come before OpenCarousel or Settle, which use the carousel mediator. OpenCarousel walks
 * through the states as a user would and steps frames until the list is at rest.
 */
#pragma once

#include "tests/src/worldmap/WorldMapFixture.h"

#include "src/catalogue/LocalizationProxy.h"
#include "src/catalogue/ModelDetailsVO.h"
#include "src/catalogue/ModelVO.h"
#include "src/catalogue/SegmentVO.h"
#include "src/core/ApplicationProxy.h"
#include "src/core/CoreBehaviour.h"
#include "src/services/UserProfileProxy.h"
#include "src/shell/worldmap/notes/CameraNote.h"
#include "src/shell/worldmap/notes/WorldMapViewNote.h"
#include "src/worldmap/views/CarouselUIMediator.h"
#include "src/worldmap/views/IconUIMediator.h"
#include "src/worldmap/views/InfoUIMediator.h"

#include "platform/content/Resources.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Player.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "src/worldmap/components/CarouselUIComponent.h"
#include "src/worldmap/components/InfiniteVerticalScroll.h"

#include <unistd.h>

#include <filesystem>
#include <map>

// The carousel, info panel and icon mediators over an overlay built as the
// demo content builds it, on a 1920 x 1080 screen, with a segment of our
// own in the catalogue.
class CarouselOverlayFixture : public WorldMapFixture {
protected:
    // Seconds per frame. Tests count time in frames with it: 50 frames are 1 s and 10 frames are
    // 0.2 s.
    static constexpr float kStep = 0.02f;

    // A behaviour with empty start-up hooks, which gives ApplicationProxy a component to work
    // with.
    class QueueBehaviour : public CoreBehaviour {
    protected:
        void InitializeLogger() override {}
        void OnStart() override {}
    };

    void SetUp() override
    {
        // The base comes first, because the facade and catalogue used below are inherited from it.
        WorldMapFixture::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name make the folder unique, so tests running side by side do not
        // read each other's stored configurations.
        folder = std::filesystem::temp_directory_path() /
                 ("bikeloft-carousel-" + std::to_string(::getpid()) + "-" + info->name());
        std::error_code ignored;
        // The form with an error code does not throw when there is nothing to delete. Creating the
        // folder does throw on failure, which ends the test before anything is stored elsewhere.
        std::filesystem::remove_all(folder, ignored);
        std::filesystem::create_directories(folder);
        Engine::Application::SetPersistentDataPath(folder.string());
        Engine::Screen::SetSize(1920, 1080);
        // Rebuilds the layout in each frame before the end of the frame, so code that reads card
        // positions there finds current values.
        Engine::Player::AddHook(Engine::Player::Phase::PreRender, [] { UI::Canvas::ForceUpdateCanvases(); });
        // A fixed step cuts the tie to the real clock, so a slow machine steps through the same
        // times.
        Engine::Time::SetCaptureDeltaTime(kStep);
        Engine::Time::SetFixedDeltaTime(kStep);
        // Empties the inherited catalogue. From here on a segment exists only if the test adds it.
        catalogue->GetSegments().clear();
        Engine::GameObject* application = Engine::GameObject::Create("Application");
        facade->RegisterProxy(std::make_shared<ApplicationProxy>(application->AddComponent<QueueBehaviour>()));
        profile = std::make_shared<UserProfileProxy>();
        facade->RegisterProxy(profile);
        localization = std::make_shared<LocalizationProxy>();
        facade->RegisterProxy(localization);
    }

    void TearDown() override
    {
        for (const char* name : {WorldMapView::CarouselUIMediator::NAME, WorldMapView::InfoUIMediator::NAME,
                                 WorldMapView::IconUIMediator::NAME}) {
            // A test may end before Overlay has registered anything, and TearDown also runs after
            // a failed SetUp, so both the facade and the name are checked.
            if (facade && facade->HasMediator(name)) {
                facade->RemoveMediator(name);
            }
        }
        // Gives up the fixture's own references before the base is torn down, so they do not keep
        // the mediators alive beyond the facade.
        carousel.reset();
        info.reset();
        icon.reset();
        WorldMapFixture::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Models in catalogue order: code and product type ("" for none).
    void AddSegment(Segments aId, const std::vector<std::pair<std::string, std::string>>& aModels)
    {
        // A repeated id is not checked: a second call with the same one adds a second segment.
        auto segment = std::make_shared<SegmentVO>();
        segment->SegmentID = aId;
        segment->Name = SegmentTables::NameByEnum(aId);
        segment->Title = segment->Name + " Range";
        segment->IsLoaded = true;
        for (const auto& [code, type] : aModels) {
            auto model = std::make_shared<ModelVO>();
            model->Code = code;
            model->ModelDetails = std::make_shared<ModelDetailsVO>();
            // The name is derived from the code, so code "B" gives "Model B", which tests can
            // compare after a tap.
            model->ModelDetails->ProductName = "Model " + code;
            model->ModelDetails->ProductType = type;
            model->ModelDetails->ProductModelYear = 2025;
            segment->Models.push_back(model);
        }
        catalogue->GetSegments().push_back(segment);
        // Runs after the segment is in the catalogue, so that the shared data is refreshed with
        // the new segment included.
        data->UpdateSegmentData();
    }

    void Texts(const std::map<std::string, std::string>& aTexts)
    {
        nlohmann::json entries = nlohmann::json::array();
        for (const auto& [key, text] : aTexts) {
            // Callers leave out the "APP_" prefix: "FILTER_LABEL_ALL" is stored as
            // "APP_FILTER_LABEL_ALL". The entries go through the same handler as a loaded locale
            // feed, which takes them as JSON text.
            entries.push_back({{"name", "APP_" + key}, {"value", text}});
        }
        localization->OnLocaleDataLoaded("en", FeedTypes::LOCALE, entries.dump());
    }

    static Engine::GameObject* Ui(Engine::GameObject* aParent, const std::string& aName)
    {
        Engine::GameObject* object = Engine::GameObject::Create(aName);
        // Comes before the transform is used, because the object's transform is the RectTransform
        // from here on. A null parent leaves the object at the root of the scene.
        object->AddComponent<UI::RectTransform>();
        if (aParent) {
            object->GetTransform()->SetParent(aParent->GetTransform(), false);
        }
        return object;
    }

    // Gives null for an object with a plain transform, so pass objects made with Ui.
    static UI::RectTransform* Rect(Engine::GameObject* aObject)
    {
        return dynamic_cast<UI::RectTransform*>(aObject->GetTransform());
    }

    // The overlay's parts and the views' canvas "UI", then the three mediators and "uiLoaded".
    void Overlay()
    {
        Engine::GameObject* root = Engine::GameObject::Create("WorldMapView_UI");
        Engine::GameObject* canvas = Ui(root, "Screen Space UI Canvas");
        canvas->AddComponent<UI::Canvas>();
        Rect(canvas)->SetSizeDelta({1920, 1080});

        Engine::GameObject* list = Ui(canvas, "Carousel");
        // Anchored from the bottom to the top of the canvas, the list takes its full height of
        // 1080 and has a fixed width of 420.
        Rect(list)->SetAnchorMin({0.5f, 0.0f});
        Rect(list)->SetAnchorMax({0.5f, 1.0f});
        Rect(list)->SetSizeDelta({420, 0});
        Engine::GameObject* contentObject = Ui(list, "Content");
        UI::RectTransform* content = Rect(contentObject);
        // Content hangs from the middle of the list's top edge with its pivot at its own top, so
        // it grows downwards as the fitter adds height for more cards.
        content->SetAnchorMin({0.5f, 1.0f});
        content->SetAnchorMax({0.5f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({420, 0});
        auto* layout = contentObject->AddComponent<UI::VerticalLayoutGroup>();
        // With a shift of 18.7 the spacing is 197 - 18.7 - 260 = -81.7. Cards 260 high therefore
        // overlap, and their tops stand 178.3 apart.
        layout->SetSpacing(197.0f - WorldMapView::InfiniteScroll::START_SHIFT - 260.0f);
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandHeight(false);
        contentObject->AddComponent<UI::ContentSizeFitter>()->SetVerticalFit(
            UI::ContentSizeFitter::FitMode::PreferredSize);
        Engine::GameObject* count = Ui(list, "Bike Count");
        Ui(count, "Text")->AddComponent<UI::Text>();
        // The list stays inactive until the scroll has its content, axis and movement type, so its
        // start-up does not meet a half-configured component.
        list->SetActive(false);
        auto* scroll = list->AddComponent<WorldMapView::InfiniteVerticalScroll>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(UI::ScrollRect::MovementType::Unrestricted);
        list->SetActive(true);

        Engine::GameObject* title = Ui(canvas, "Title");
        Engine::GameObject* bar = Engine::Instantiate(
            Engine::Resources::Load<Engine::GameObject>("Prefabs/Components/MultiToggleButton"), title->GetTransform());
        bar->SetName("FilterToggleButton");

        Engine::GameObject* garage = Ui(canvas, "BikeloftButton");
        garage->AddComponent<UI::Image>();
        garage->AddComponent<UI::Button>();
        Ui(garage, "Text")->AddComponent<UI::Text>();
        Ui(garage, "ConfigureShape")->AddComponent<UI::Image>();
        Engine::GameObject* dot = Ui(garage, "Dot");
        dot->AddComponent<UI::Image>();
        Ui(dot, "Count")->AddComponent<UI::Text>();
        // This object stands at the root, not under the screen canvas. Its name is also the body
        // of the loaded note below.
        Ui(nullptr, "UI");

        Engine::GameObject* line = Ui(canvas, "Connecting Line");
        line->AddComponent<UI::LineRenderer>();
        Ui(canvas, "Connecting Spot")->AddComponent<UI::Image>();
        Engine::GameObject* panel = Ui(canvas, "Info");
        Rect(panel)->SetPivot({0.0f, 0.5f});
        Rect(panel)->SetAnchoredPosition({200, 25});
        Rect(panel)->SetSizeDelta({460, 320});
        panel->AddComponent<UI::Image>();
        Engine::GameObject* button = Ui(panel, "Button");
        button->AddComponent<UI::Image>();
        button->AddComponent<UI::Button>();
        Ui(button, "Label")->AddComponent<UI::Text>();
        Ui(button, "Border")->AddComponent<UI::Image>();
        for (const char* name : {"Title", "Message", "DownloadSizeLabel"}) {
            Ui(panel, name)->AddComponent<UI::Text>();
        }
        Ui(Ui(panel, "Segment Panel"), "Border")->AddComponent<UI::Image>();
        Ui(panel, "Connector")->AddComponent<UI::Image>();
        Engine::GameObject* place = Ui(panel, "Icon Position Placeholder");
        Rect(place)->SetAnchorMin({0.0f, 0.5f});
        Rect(place)->SetAnchorMax({0.0f, 0.5f});
        Rect(place)->SetAnchoredPosition({125, 72});
        Ui(canvas, "Icon");

        // The mediators come after the last scene object, and the loaded note comes after all
        // three are registered. Sent earlier, the note would miss a mediator or find parts absent.
        carousel = std::make_shared<WorldMapView::CarouselUIMediator>();
        info = std::make_shared<WorldMapView::InfoUIMediator>();
        icon = std::make_shared<WorldMapView::IconUIMediator>();
        facade->RegisterMediator(carousel);
        facade->RegisterMediator(info);
        facade->RegisterMediator(icon);
        // The body is wrapped in std::string because receivers read it by type, and a plain
        // literal would arrive as a character pointer.
        facade->SendNotification(WorldMapView::Note::UI_LOADED, std::string("UI"));
        UI::Canvas::ForceUpdateCanvases();
    }

    static void Step(int aFrames = 1)
    {
        for (int i = 0; i < aFrames; ++i) {
            Engine::Player::Step();
        }
    }

    // The segment's carousel from the overview, until the camera has arrived and the list rests.
    void OpenCarousel(Segments aSegment)
    {
        // The segment is set before the states change, so both the overview and the carousel work
        // with it. Passing the overview also resets the picked bike to its default.
        data->SetCurrentSegment(aSegment, false);
        State("Home", "CityOverview");
        State("Home", "CityCarousel");
        facade->SendNotification(CameraNote::MOVE_TO_COMPLETE);
        Settle();
    }

    void Settle()
    {
        WorldMapView::InfiniteVerticalScroll* list = carousel->GetList();
        // Waits at most 200 frames, or 4 s, so a list that never finishes fails the test's checks
        // instead of hanging it.
        for (int i = 0; i < 200 && list && !list->doneInitSnap; ++i) {
            Step();
        }
        // Another 0.6 s lets a snap that follows the initial one run out.
        Step(30);
    }

    // The shown card nearest the screen's middle line.
    WorldMapView::CarouselUIComponent* MiddleCard() const
    {
        // Stays null when no card is shown, so callers assert before use. Of two cards equally far
        // away the first one wins, because the comparison is strict.
        WorldMapView::CarouselUIComponent* best = nullptr;
        float nearest = 1e9f;
        for (WorldMapView::CarouselUIComponent* card : carousel->GetShownCards()) {
            // Half of the 1080 high screen set in SetUp. On a screen of another height this number
            // would have to change with it.
            const float distance = std::abs(card->GetTransform()->GetPosition().y - 540.0f);
            if (distance < nearest) {
                nearest = distance;
                best = card;
            }
        }
        return best;
    }

    std::filesystem::path folder;
    std::shared_ptr<UserProfileProxy> profile;
    std::shared_ptr<LocalizationProxy> localization;
    // The three mediators are empty until Overlay runs and are shared with the facade afterwards.
    std::shared_ptr<WorldMapView::CarouselUIMediator> carousel;
    std::shared_ptr<WorldMapView::InfoUIMediator> info;
    std::shared_ptr<WorldMapView::IconUIMediator> icon;
};
