/*
 * Fills and wires the main menu view. Clicks and toggles travel outwards as string ids through
 * OnButtonClick and OnButtonToggled, while rows, texts, profile data and segment options are
 * written inwards into the widgets. Movement is left to the MainMenuAnimator on the same game
 * object, which receives the row list and the wanted state. Callbacks hold a Ref to the view and
 * look it up when they fire. SetUIData hides the update area, so ShowCheckForUpdatesButton has to
 * come after it, and SetOneModeButtonVisibility reads what SetEventMode has set.
 */
#include "src/menu/components/MainMenuBehavior.h"

#include "src/menu/components/MainMenuViewParts.h"

#include "platform/content/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/PropertyTable.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "src/menu/components/MainMenuAnimator.h"
#include "src/shared/animations/FadeInOutAnimation.h"
#include "src/shared/widgets/BigIconButtonBehavior.h"
#include "src/shared/widgets/DropDownListBehavior.h"
#include "src/shared/widgets/SmallIconButtonBehavior.h"
#include "src/shared/widgets/ToggleButtonBehavior.h"
#include "platform/text/Replace.h"
#include "platform/text/Trim.h"
#include "src/utilities/formatting/StringUtility.h"
#include "src/utilities/logging/AppLogger.h"

#include <cmath>

using namespace MainMenuView;

// Every widget is optional here: a reference that isn't set is skipped, so a layout without, say,
// a delete button still starts. The update and offline storage buttons are left out on purpose,
// since ShowCheckForUpdatesButton adds and removes their listeners itself.
void MainMenuBehavior::OnStart()
{
    _animator = Engine::Ref<MainMenuAnimator>(GetGameObject()->GetComponent<MainMenuAnimator>());
    // The callbacks capture this Ref instead of a raw this, so each one can test whether the view
    // is still there before calling into it.
    Engine::Ref<MainMenuBehavior> self(this);
    // One handler serves all the buttons below; the id that a button passes with its click tells
    // them apart.
    auto report = [self](const std::string& aId) {
        if (MainMenuBehavior* view = self.Get()) {
            view->OnButtonClickHandler(aId);
        }
    };
    for (SmallIconButtonBehavior* button :
         {SettingsButton.Get(), LogoutButton.Get(), SettingsBackButton.Get(), DeleteProfileButton.Get()}) {
        if (button) {
            // Clearing first keeps it to one report per click even if listeners were attached
            // before, for example by an earlier run of this method.
            button->OnClick.RemoveAllListeners();
            button->OnClick.AddListener(report);
        }
    }
    for (BigIconButtonBehavior* button : {SignInButton.Get(), EditProfileButton.Get(), AddProfileImgButton.Get(),
                                          TermsAndConditionsButton.Get(), ResetTutorialsButton.Get()}) {
        if (button) {
            button->OnClick.RemoveAllListeners();
            button->OnClick.AddListener(report);
        }
    }
    // The names are the ids that OnButtonToggled receives, so a handler that compares them has to
    // change together with this table.
    const std::pair<ToggleButtonBehavior*, const char*> toggles[] = {{OneModelTogleButton.Get(), "oneModelMode"},
                                                                     {AudioToggleButton.Get(), "audio"},
                                                                     {EventModeToggleButton.Get(), "eventMode"}};
    for (const auto& [toggle, name] : toggles) {
        if (toggle) {
            toggle->OnToggled.RemoveAllListeners();
            // State 0 is the on side of a toggle, so the handler gets true for 0 and false for
            // anything else. UpdateOneModelToggle writes the same coding in the other direction.
            // The name is copied into a string that the callback owns.
            toggle->OnToggled.AddListener([self, id = std::string(name)](std::uint32_t aState) {
                if (MainMenuBehavior* view = self.Get(); view && view->OnButtonToggled) {
                    view->OnButtonToggled(id, aState == 0);
                }
            });
        }
    }
    // A list reports the index of the chosen row, not its text, so whoever handles it must know
    // the order in which the list was filled.
    if (DropDownListBehavior* list = CountriesList.Get()) {
        list->OnSelectionChanged.RemoveAllListeners();
        list->OnSelectionChanged.AddListener([self](int aIndex) {
            if (MainMenuBehavior* view = self.Get()) {
                view->OnCountrySelected(aIndex);
            }
        });
    }
    if (DropDownListBehavior* list = LanguagesList.Get()) {
        list->OnSelectionChanged.RemoveAllListeners();
        list->OnSelectionChanged.AddListener([self](int aIndex) {
            if (MainMenuBehavior* view = self.Get()) {
                view->OnLanguageSelected(aIndex);
            }
        });
    }
    // The segment options stay hidden until PopulateSegmentButtons is given at least one row.
    if (Engine::GameObject* options = SegmentButtonOptions.Get()) {
        options->SetActive(false);
    }
    ConnectSignInPages();
}

// Looks the animator up on first use and remembers it, so state and row calls also work before
// OnStart has run. The result is null when the game object has no such component, and callers have
// to check for that.
MainMenuAnimator* MainMenuBehavior::Animator()
{
    if (!_animator) {
        _animator = Engine::Ref<MainMenuAnimator>(GetGameObject()->GetComponent<MainMenuAnimator>());
    }
    return _animator.Get();
}

// Requests an animated change; the false means that the animator does not jump straight to the
// end. Without an animator the request is dropped silently. The menu and area methods below all
// pass through here.
void MainMenuBehavior::SetState(int aState)
{
    if (MainMenuAnimator* animator = Animator()) {
        animator->SetState(aState, false);
    }
}

// Opening leads to the plain open state with no area expanded. Closing goes to STATE_CLOSED
// whichever area was expanded before.
void MainMenuBehavior::SetMenuOpen(bool aOpen)
{
    SetState(aOpen ? MainMenuAnimator::STATE_OPEN : MainMenuAnimator::STATE_CLOSED);
}

// Collapsing does not close the menu: it asks for STATE_OPEN_COLLAPSED, as the settings and
// download hub variants do. Passing false therefore also requests an open state when the menu is
// closed.
void MainMenuBehavior::ExpandLoginArea(bool aExpand)
{
    SetState(aExpand ? MainMenuAnimator::STATE_OPEN_LOGIN_EXPANDED : MainMenuAnimator::STATE_OPEN_COLLAPSED);
}

// The three areas are values of a single state, so expanding the settings replaces an expanded
// login area or download hub; they cannot be expanded together.
void MainMenuBehavior::ExpandSettingsArea(bool aExpand)
{
    SetState(aExpand ? MainMenuAnimator::STATE_OPEN_SETTINGS_EXPANDED : MainMenuAnimator::STATE_OPEN_COLLAPSED);
}

void MainMenuBehavior::ExpandDownloadHub(bool aExpand)
{
    SetState(aExpand ? MainMenuAnimator::STATE_OPEN_DOWNLOAD_HUB_EXPANDED : MainMenuAnimator::STATE_OPEN_COLLAPSED);
}

// The result is one of the animator's STATE values, such as 3 for the expanded login area, and not
// an ANIM_STATE.
int MainMenuBehavior::GetAnimState() const
{
    const MainMenuAnimator* animator = _animator.Get();
    // Being const, this method can't call Animator() to fill the cached reference, so it looks the
    // component up again each time until another call has stored it.
    if (!animator) {
        animator = GetGameObject()->GetComponent<MainMenuAnimator>();
    }
    // The fallback 0 equals STATE_CLOSED, so a view without an animator counts as closed.
    return animator ? animator->getState() : 0;
}

// Rebuilds all rows from the entries. Old rows are destroyed, the animator's list is emptied, new
// rows are cloned from one of two templates and placed by anchors, and the finished list goes back
// to the animator. Each entry is dereferenced without a test, so the list must not hold null
// entries, but the keys inside an entry are optional.
void MainMenuBehavior::PopulateButtonsList(const std::vector<Entry>& aButtonData)
{
    Engine::GameObject* oneLine = OneLineTemplateButton.Get();
    Engine::GameObject* twoLines = TwoLinesTemplateButton.Get();
    MainMenuAnimator* animator = Animator();
    // Leaving before anything is changed keeps the current rows and data intact when a template or
    // the animator is missing.
    if (!oneLine || !twoLines || !animator) {
        return;
    }
    // The entries are kept in the view, and the loop below reads this stored list rather than the
    // argument.
    _buttonData = aButtonData;
    const int n = static_cast<int>(_buttonData.size());
    const bool twoColumns = n > 5;
    animator->SetButtonListMode(twoColumns ? MainMenuAnimator::MODE_TWO_COLUMNS : MainMenuAnimator::MODE_ONE_COLUMN);
    // Rows per column, rounded up so that an odd entry lands in the first column: 5 entries give 5
    // rows, 6 give 3, and 7 give 4 with three left for the second column.
    const int rows = n < 6 ? n : (n + 1) / 2;

    Engine::Transform* parent = oneLine->GetTransform()->GetParent();
    if (parent) {
        // Counting down keeps the remaining indices valid while children disappear from the list
        // during the loop.
        for (int i = parent->GetChildCount() - 1; i >= 0; --i) {
            Engine::GameObject* object = parent->GetChild(i)->GetGameObject();
            // Both templates must survive, because every later rebuild clones from them. Anything
            // else under this parent is treated as an old row and destroyed, so no unrelated
            // object should be placed there.
            if (object != oneLine && object != twoLines) {
                Engine::DestroyImmediate(object);
            }
        }
    }
    _buttons.clear();
    // The animator still lists the rows just destroyed, so it gets the empty list before any new
    // row is made.
    animator->SetButtons(_buttons);

    // With fewer than four rows each one is tall enough for the two line template. That is the
    // case for 1, 2, 3 and 6 entries; 4, 5 and everything from 7 up use the one line template.
    Engine::GameObject* original = rows < 4 ? twoLines : oneLine;
    // Height of a row as a share of the parent: 5 entries give 0.2 and 7 entries in two columns
    // give 0.25. An empty list takes 1, which avoids a division by zero.
    const float h = twoColumns ? 1.0f / static_cast<float>((n + 1) / 2) : (n > 0 ? 1.0f / static_cast<float>(n) : 1.0f);
    Engine::Ref<MainMenuBehavior> self(this);
    for (int i = 0; i < n; ++i) {
        const WidgetData& entry = *_buttonData[static_cast<std::size_t>(i)];
        Engine::GameObject* row = Engine::Instantiate(original);
        row->SetActive(true);
        // The false asks for the local placement to be kept instead of the world placement;
        // anchors, offsets and scale are then set explicitly below.
        row->GetTransform()->SetParent(parent, false);
        // Each new row goes to the front, so the children end up in reverse order of the entries.
        // The visible order comes from the anchors alone.
        row->GetTransform()->SetAsFirstSibling();
        if (auto* rect = dynamic_cast<UI::RectTransform*>(row->GetTransform())) {
            // The first column to be filled is the right one, and entries from index rows on go to
            // the left. With 7 entries, index 5 is on the left with k = 1.
            const bool left = twoColumns && i >= rows;
            const int k = left ? i - rows : i;
            // A single column takes the left half, 0 to 0.5, of the parent. With two columns the
            // first entries move to the right half and the rest take the left.
            const float xMin = twoColumns ? (left ? 0.0f : 0.5f) : 0.0f;
            const float xMax = twoColumns ? (left ? 0.5f : 1.0f) : 0.5f;
            // Anchors count upwards from the bottom, so the row index is subtracted from 1. For 7
            // entries, k = 1 spans 0.5 to 0.75, the second quarter from the top.
            rect->SetAnchors({xMin, 1.0f - h * static_cast<float>(k + 1)}, {xMax, 1.0f - h * static_cast<float>(k)});
            // With no extra size and no offset the row fills its anchor box exactly and follows
            // the parent when that is resized.
            rect->SetSizeDelta({0.0f, 0.0f});
            rect->SetAnchoredPosition({0.0f, 0.0f});
            rect->SetLocalScale(glm::vec3(1.0f));
        }
        // A missing key leaves what the template shows, so an entry may come without an image, a
        // label or an id.
        if (const auto image = entry.find("image"); image != entry.end()) {
            if (auto* icon = ChildComponent<UI::Image>(row, "Button/Content/Image")) {
                icon->SetSprite(Engine::Resources::Load<Render::Sprite>(ICONS + image->second));
            }
        }
        if (const auto label = entry.find("label"); label != entry.end()) {
            if (auto* text = ChildComponent<UI::Text>(row, "Button/Content/Label")) {
                text->SetText(label->second);
            }
        }
        if (const auto id = entry.find("id"); id != entry.end()) {
            // Named after its entry, so scripts and dumps can name a row.
            row->SetName(id->second);
            if (auto* button = ChildComponent<BigIconButtonBehavior>(row, "Button")) {
                button->ID = id->second;
                // The clone may bring listeners along from its template, so they are cleared
                // before the row gets its own. An entry without an id never reaches this point and
                // gets no click listener here.
                button->OnClick.RemoveAllListeners();
                button->OnClick.AddListener([self](const std::string& aId) {
                    if (MainMenuBehavior* view = self.Get()) {
                        view->OnMenuButtonClick(aId);
                    }
                });
            }
        }
        // The bottom row of each column ends with a different border. With 7 entries these are
        // index 3 on the right and 6 on the left; with 8 they are 3 and 7.
        const bool last = i == n - 1 || (twoColumns && (i == rows - 1 || i == 2 * rows - 1));
        // Right column and single column rows above the bottom one already have the fitting border
        // from the template, so only the others get a new sprite.
        if (last || (twoColumns && i >= rows)) {
            if (auto* border = ChildComponent<UI::Image>(row, "Button/Border")) {
                const char* sprite = twoColumns && i >= rows ? (last ? BORDER_LEFT_LAST : BORDER_LEFT) : BORDER_LAST;
                border->SetSprite(Engine::Resources::Load<Render::Sprite>(sprite));
            }
        }
        // Invisible until the opening has arrived and the animator fades them in.
        if (auto* content = ChildComponent<UI::CanvasGroup>(row, "Button/Content")) {
            content->SetAlpha(0.0f);
        }
        _buttons.emplace_back(row);
    }
    // Handing over the list only now means that the animator sees every row complete, with its
    // content already at alpha 0.
    animator->SetButtons(_buttons);
}

// Locks the menu rows while one model mode is on. Only rows that exist now are changed, so the
// call has to be repeated after PopulateButtonsList has built new ones.
void MainMenuBehavior::UpdateOneModelMode(bool aOneModelMode)
{
    for (const Engine::Ref<Engine::GameObject>& row : _buttons) {
        if (auto* button = ChildComponent<UI::Button>(row.Get(), "Button")) {
            button->SetInteractable(!aOneModelMode);
        }
    }
}

// Shows or hides the one model area and fits it to the country list above it. The position depends
// on whether that list is active, so call this after SetEventMode, which switches the list.
void MainMenuBehavior::SetOneModeButtonVisibility(bool aVisible)
{
    Engine::GameObject* area = OneModelArea.Get();
    if (!area) {
        return;
    }
    area->SetActive(aVisible);
    // This reads the list's own active flag, so the answer does not depend on whether the settings
    // panel around it is showing. An unset list counts as hidden.
    const bool countries = CountriesList && CountriesList->GetGameObject()->IsActiveSelf();
    if (auto* rect = dynamic_cast<UI::RectTransform*>(area->GetTransform())) {
        // Only y changes: -425 leaves room for the visible lists, and -200 moves the area up into
        // their place.
        rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, countries ? -425.0f : -200.0f});
    }
    // The separator divides this area from the lists, so it goes away together with them.
    if (Engine::Transform* separator = area->GetTransform()->Find("Separator")) {
        separator->GetGameObject()->SetActive(countries);
    }
}

void MainMenuBehavior::UpdateOneModelToggle(bool aState)
{
    if (ToggleButtonBehavior* toggle = OneModelTogleButton.Get()) {
        // Inverted coding: 0 is on and 1 is off, matching the test for 0 in the toggle listeners
        // of OnStart.
        toggle->SetState(aState ? 0u : 1u);
    }
}

// Event mode takes away the choice of country and language, labels included. Leaving it brings all
// four widgets back.
void MainMenuBehavior::SetEventMode(bool aShow)
{
    // The event mode label and toggle are hidden in both cases, whatever aShow says.
    SetActive(EventModeLabel, false);
    SetActive(EventModeToggleButton, false);
    SetActive(CountryLabel, !aShow);
    SetActive(LanguageLabel, !aShow);
    SetActive(CountriesList, !aShow);
    SetActive(LanguagesList, !aShow);
}

// Sets up the two buttons of the update area independently of each other. It may be called as
// often as the situation changes, because each call first takes back the listener that the
// previous one added.
void MainMenuBehavior::ShowCheckForUpdatesButton(bool aShowUpdateButton, bool aShowOfflineStorageButton,
                                                 bool aEnableOfflineStorageButton,
                                                 const std::string& aOfflineStorageLabel)
{
    // The surrounding area is needed as soon as either button shows, and disappears only when both
    // are off.
    SetActive(CheckForUpdates.Get(), aShowUpdateButton || aShowOfflineStorageButton);
    Engine::Ref<MainMenuBehavior> self(this);
    // One listener each however often the buttons are shown again.
    if (BigIconButtonBehavior* update = UpdateNowButton.Get()) {
        update->GetGameObject()->SetActive(aShowUpdateButton);
        // A stored id of -1 means that no listener is attached. Removing by id takes away just the
        // one added here and leaves others on the button alone.
        if (_updateListener >= 0) {
            update->OnClick.RemoveListener(_updateListener);
            _updateListener = -1;
        }
        if (aShowUpdateButton) {
            // The incoming id is ignored and a fixed one is sent, so the report does not depend on
            // what data the button was given.
            _updateListener = update->OnClick.AddListener([self](const std::string&) {
                if (MainMenuBehavior* view = self.Get(); view && view->OnButtonClick) {
                    view->OnButtonClick("check_for_updates");
                }
            });
        }
    }
    if (BigIconButtonBehavior* offline = OfflineStorageButton.Get()) {
        offline->GetGameObject()->SetActive(aShowOfflineStorageButton);
        if (_offlineListener >= 0) {
            offline->OnClick.RemoveListener(_offlineListener);
            _offlineListener = -1;
        }
        // A hidden button keeps its old label and its old enabled state; both are refreshed the
        // next time it is shown.
        if (aShowOfflineStorageButton) {
            offline->SetInteractable(aEnableOfflineStorageButton, true);
            offline->UpdateLabel(aOfflineStorageLabel);
            _offlineListener = offline->OnClick.AddListener([self](const std::string&) {
                if (MainMenuBehavior* view = self.Get(); view && view->OnButtonClick) {
                    view->OnButtonClick("offline_storage");
                }
            });
        }
    }
}

void MainMenuBehavior::SetVersionNumber(const std::string& aVersionNumber)
{
    if (UI::Text* label = VersionNumberLabel.Get()) {
        label->SetText(aVersionNumber);
    }
}

// Switches the login area between its signed out and signed in look. The login and profile layers
// exclude each other, while the settings button layer shows in both cases.
void MainMenuBehavior::ShowProfile(bool aLoggedIn)
{
    SetActive(LoginLayer.Get(), !aLoggedIn);
    SetActive(ProfileLayer.Get(), aLoggedIn);
    SetActive(SettingsButtonLayer.Get(), true);
    SetActive(LogoutButton, aLoggedIn);
    // The two swap places: the logout button takes the bottom row while it shows.
    const std::pair<SmallIconButtonBehavior*, float> places[] = {{LogoutButton.Get(), aLoggedIn ? 0.0f : 120.0f},
                                                                 {SettingsButton.Get(), aLoggedIn ? 120.0f : 0.0f}};
    // Signed in, logout sits at y 0 and settings at 120; signed out, settings drops to 0 and the
    // hidden logout button waits at 120. The x position is kept, and unset buttons are skipped.
    for (const auto& [button, y] : places) {
        if (auto* rect = button ? dynamic_cast<UI::RectTransform*>(button->GetTransform()) : nullptr) {
            rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, y});
        }
    }
    // The animator shows it again when the login area expands.
    SetActive(SignInLayer.Get(), false);
}

// Writes the name and brings the picture up to date. An empty path means that there is no picture:
// the frame is hidden and the add button becomes visible instead. Loading is asynchronous, so the
// new picture appears after this method has returned.
void MainMenuBehavior::SetProfileUI(const std::string& aName, const std::string& aImgPath,
                                    bool aForceProfileImageUpdate)
{
    if (UI::Text* name = ProfileNameLabel.Get()) {
        name->SetText(aName);
    }
    UI::Image* image = ProfileImage.Get();
    if (!image) {
        return;
    }
    // Forgetting the remembered path defeats the check in LoadProfileImage, which is needed when
    // the file's content has changed but its path has not.
    if (aForceProfileImageUpdate) {
        _loadedProfileImage.clear();
    }
    Engine::Transform* frame = image->GetTransform()->GetParent();
    // With an empty path nothing is loaded and the remembered path stays, so returning to the same
    // picture later only has to show the frame again.
    if (!aImgPath.empty()) {
        StartCoroutine(LoadProfileImage(aImgPath, Engine::Ref<UI::Image>(image)));
    }
    if (frame) {
        frame->GetGameObject()->SetActive(!aImgPath.empty());
    }
    if (BigIconButtonBehavior* add = AddProfileImgButton.Get()) {
        // The add button stays active even over an existing picture; only the alpha of its image
        // switches, from 1 without a picture to 0 with one.
        add->GetGameObject()->SetActive(true);
        if (auto* look = add->GetGameObject()->GetComponent<UI::Image>()) {
            Render::Color color = look->GetColor();
            color.a = aImgPath.empty() ? 1.0f : 0.0f;
            look->SetColor(color);
        }
    }
}

// Runs as a coroutine over at least two frames. Path and image are taken by value, because the
// caller's string may be gone by the time the coroutine resumes.
Engine::Routine MainMenuBehavior::LoadProfileImage(std::string aPath, Engine::Ref<UI::Image> aImage)
{
    // A path already loaded, or being loaded, ends the routine at once, so frequent profile
    // refreshes don't read the file again.
    if (aPath.empty() || aPath == _loadedProfileImage) {
        co_return;
    }
    // Remembered before the wait, not after the load, so that a second call with the same path in
    // the meantime is turned away.
    _loadedProfileImage = aPath;
    // Read from the file directly, never through an address a request would fetch.
    co_await Engine::WaitForNextFrame{};
    AppLogger::Log("LoadProfileImage: {0}", aPath);
    // Counts attempts, including those that fail below.
    ++_profileImageLoads;
    std::shared_ptr<Render::Texture2D> texture = Render::Texture2D::LoadFromFile(aPath);
    // The image is looked up only after the wait, since it may have been destroyed in between.
    UI::Image* image = aImage.Get();
    if (!image || !texture || texture->GetWidth() <= 0 || texture->GetHeight() <= 0) {
        // Tried again at the next refresh; the previous picture stays.
        if (_loadedProfileImage == aPath) {
            _loadedProfileImage.clear();
        }
        co_return;
    }
    const auto width = static_cast<float>(texture->GetWidth());
    const auto height = static_cast<float>(texture->GetHeight());
    // The rectangle covers the whole texture in pixels, and the pivot of 0.5 puts the origin in
    // the centre. The view holds on to the sprite in a member.
    _profileSprite = Render::Sprite::Create(texture, Engine::Rect{0.0f, 0.0f, width, height}, glm::vec2(0.5f));
    image->SetSprite(_profileSprite);
    // Plain white shows the picture in its own colours, without a tint left from the placeholder.
    image->SetColor(Render::Color(1.0f));
}

// Applies the text table to the widgets, each looked up by its key. A missing entry or an unset
// widget is skipped and keeps its present text, so a partial table is fine and the method can run
// again with new texts.
void MainMenuBehavior::SetUIData(const TextTable& aData)
{
    const std::pair<const char*, SmallIconButtonBehavior*> smallButtons[] = {{"settingsButton", SettingsButton.Get()},
                                                                             {"logoutButton", LogoutButton.Get()}};
    for (const auto& [key, button] : smallButtons) {
        if (const WidgetData* entry = Find(aData, key); entry && button) {
            // The table is const and shared with the caller, so the label is changed in a copy of
            // the entry.
            WidgetData data = *entry;
            data["label"] = StringUtility::FirstLetterUppercase_Single(Value(data, "label"));
            button->SetData(data);
        }
    }
    if (const WidgetData* entry = Find(aData, "checkForUpdatesButton"); entry && UpdateNowButton) {
        UpdateNowButton->SetData(*entry);
        // Giving the button its texts also hides the whole update area. It stays hidden until
        // ShowCheckForUpdatesButton turns it on, which therefore has to run later.
        SetActive(CheckForUpdates.Get(), false);
    }
    if (const WidgetData* entry = Find(aData, "segmentRangeLabel"); entry && SegmentRangeLabel) {
        SegmentRangeLabel->SetText(Value(*entry, "label"));
    }
    if (const WidgetData* entry = Find(aData, "oneModelModeLabel"); entry && OneModelLabel) {
        OneModelLabel->SetText(Value(*entry, "label"));
    }
    // Toggles have no single label but one text for each side, read from leftSideLabel and
    // rightSideLabel.
    const std::pair<const char*, ToggleButtonBehavior*> toggles[] = {
        {"oneModelModeToggleButton", OneModelTogleButton.Get()}, {"audioToggleButton", AudioToggleButton.Get()}};
    for (const auto& [key, toggle] : toggles) {
        if (const WidgetData* entry = Find(aData, key); entry && toggle) {
            toggle->SetLeftSideString(Value(*entry, "leftSideLabel"));
            toggle->SetRightSideString(Value(*entry, "rightSideLabel"));
        }
    }
    const std::pair<const char*, UI::Text*> labels[] = {{"audioLabel", AudioLabel.Get()},
                                                        {"loginTitle", LoginTitle.Get()},
                                                        {"loginMoreLabel", LoginMoreFeaturesLabel.Get()},
                                                        {"loginAgreeLabel", LoginAgreeLabel.Get()},
                                                        {"settingsCustomizeLabel", SettingsCustomizeLabel.Get()},
                                                        {"resetTutorialsLabel", ResetTutorialsLabel.Get()}};
    for (const auto& [key, label] : labels) {
        if (const WidgetData* entry = Find(aData, key); entry && label) {
            label->SetText(Value(*entry, "label"));
        }
    }
    // These three pass through the same first letter helper as the settings and logout buttons;
    // the labels in the previous table are shown exactly as delivered.
    const std::pair<const char*, UI::Text*> firstLetterLabels[] = {{"settingsTitle", SettingsTitle.Get()},
                                                                   {"countryLabel", CountryLabel.Get()},
                                                                   {"languageLabel", LanguageLabel.Get()}};
    for (const auto& [key, label] : firstLetterLabels) {
        if (const WidgetData* entry = Find(aData, key); entry && label) {
            label->SetText(StringUtility::FirstLetterUppercase_Single(Value(*entry, "label")));
        }
    }
    // For example, "Welcome {0}" becomes "Welcome": the placeholder is cut out, and trimming then
    // removes the space that it leaves behind.
    if (const WidgetData* entry = Find(aData, "profileTitle"); entry && ProfileTitle) {
        // A greeting that would name the user; the name has a line of its own.
        ProfileTitle->SetText(Text::Trim(Text::ReplaceAll(Value(*entry, "label"), "{0}", "")));
    }
    const std::pair<const char*, BigIconButtonBehavior*> bigButtons[] = {
        {"signInButton", SignInButton.Get()},
        {"editProfileButton", EditProfileButton.Get()},
        {"addProfileImgButton", AddProfileImgButton.Get()},
        {"termsAndConditionsButton", TermsAndConditionsButton.Get()},
        {"resetTutorialsButton", ResetTutorialsButton.Get()}};
    // Here the whole entry goes to the button, not just its label, so the button picks out the
    // fields it needs.
    for (const auto& [key, button] : bigButtons) {
        if (const WidgetData* entry = Find(aData, key); entry && button) {
            button->SetData(*entry);
        }
    }
    const std::pair<const char*, SmallIconButtonBehavior*> panelButtons[] = {
        {"deleteProfileButton", DeleteProfileButton.Get()}, {"settingsBackButton", SettingsBackButton.Get()}};
    for (const auto& [key, button] : panelButtons) {
        if (const WidgetData* entry = Find(aData, key); entry && button) {
            button->SetData(*entry);
        }
    }
    // The sign-in pages take their texts from the same table, so one call to SetUIData covers them
    // as well.
    SetUISignInData(aData);
}

// Replaces the segment checkboxes with one row per element of aData. The vector stays with the
// caller, but the view keeps the pointer and writes Item, Checkbox and Active into it, so it must
// outlive its use here. The previous vector is emptied before aData is read, so new data needs a
// vector of its own.
void MainMenuBehavior::PopulateSegmentButtons(std::vector<SegmentButtonData>* aData)
{
    Engine::GameObject* options = SegmentButtonOptions.Get();
    Engine::GameObject* original = SegmentButtonTemplate.Get();
    // Without the container or the template nothing is touched, and the earlier rows stay.
    if (!options || !original) {
        return;
    }
    // The old rows are found through the Item references stored in the data, so they have to be
    // destroyed before the data is cleared.
    if (_segmentButtonData) {
        for (SegmentButtonData& row : *_segmentButtonData) {
            if (Engine::GameObject* item = row.Item.Get()) {
                Engine::DestroyImmediate(item);
            }
        }
        _segmentButtonData->clear();
    }
    // Null and empty mean the same: no segments to choose from, so the container is hidden.
    if (!aData || aData->empty()) {
        options->SetActive(false);
        return;
    }
    options->SetActive(true);
    // Stored before the rows are built, because the click handler reaches its row through this
    // pointer.
    _segmentButtonData = aData;
    auto* templateRect = dynamic_cast<UI::RectTransform*>(original->GetTransform());
    // All rows copy the height of the template. Without a rect on the template it falls back to 0.
    const float height = templateRect ? templateRect->GetRect().height : 0.0f;
    Engine::Ref<MainMenuBehavior> self(this);
    for (std::size_t i = 0; i < aData->size(); ++i) {
        // A reference, not a copy: the row object and checkbox stored below must end up in the
        // caller's vector.
        SegmentButtonData& data = (*aData)[i];
        Engine::GameObject* row = Engine::Instantiate(original);
        row->SetActive(true);
        row->SetName("SegmentButton_" + std::to_string(i));
        row->GetTransform()->SetParent(options->GetTransform(), false);
        data.Item = Engine::Ref<Engine::GameObject>(row);
        if (auto* rect = dynamic_cast<UI::RectTransform*>(row->GetTransform())) {
            // The pivot at the top centre and the anchors along the top edge make the row span the
            // container's width and measure its y position downwards from the top.
            rect->SetPivot({0.5f, 1.0f});
            rect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            rect->SetSizeDelta({0.0f, 0.0f});
            // One row height plus 25 is left free at the top, and the rows follow without gaps. At
            // a height of 100 they start at -125, -225 and -325.
            rect->SetAnchoredPosition({0.0f, -(height + 25.0f + height * static_cast<float>(i))});
            rect->SetLocalScale(glm::vec3(1.0f));
            // This comes after the anchors and the zero size, since it works from the current
            // anchors and would be overwritten by the size set above.
            rect->SetSizeWithCurrentAnchors(UI::RectTransform::Axis::Vertical, height);
        }
        if (auto* text = row->GetComponentInChildren<UI::Text>(true)) {
            text->SetText(data.Label);
        }
        if (auto* checkbox = ChildComponent<UI::Toggle>(row, "Checkbox")) {
            // The starting value is set silently; showing the stored choice is not a change made
            // by the user.
            checkbox->SetIsOnWithoutNotify(data.Active);
            data.Checkbox = Engine::Ref<UI::Toggle>(checkbox);
            const int index = static_cast<int>(i);
            // The new checkbox value is ignored, because OnSegmentButtonClick flips the stored
            // flag itself. The index is captured instead of a reference to the element, so the
            // handler can check it against the list as it is at that moment.
            checkbox->GetOnValueChanged().AddListener([self, index](bool) {
                if (MainMenuBehavior* view = self.Get()) {
                    view->OnSegmentButtonClick(index);
                }
            });
        }
    }
}

// Returns the Name of each active row, not the Label shown on screen, in list order. The result is
// empty if nothing is active or no list was ever set.
std::vector<std::string> MainMenuBehavior::GetActiveSegments() const
{
    std::vector<std::string> names;
    if (_segmentButtonData) {
        for (const SegmentButtonData& row : *_segmentButtonData) {
            if (row.Active) {
                names.push_back(row.Name);
            }
        }
    }
    return names;
}

// Flips one segment and reports the change. The flag in the data is the authority, and the
// checkbox only follows it.
void MainMenuBehavior::OnSegmentButtonClick(int aIndex)
{
    // The index comes from a callback made when the rows were built, and the list may have been
    // cleared or replaced since.
    if (_segmentButtonData && aIndex >= 0 && aIndex < static_cast<int>(_segmentButtonData->size())) {
        SegmentButtonData& row = (*_segmentButtonData)[static_cast<std::size_t>(aIndex)];
        row.Active = !row.Active;
        if (UI::Toggle* checkbox = row.Checkbox.Get()) {
            // Setting it silently prevents the checkbox from calling this method again and
            // flipping the flag straight back.
            checkbox->SetIsOnWithoutNotify(row.Active);
        }
    }
    // Reported after the flip, so a handler that calls GetActiveSegments already gets the new
    // selection. The id carries no index, so that call is the way to learn what changed.
    if (OnButtonClick) {
        OnButtonClick("availableSegmentsChanged");
    }
}

// Common exit for the buttons wired in OnStart. The owner may not have set a callback yet, in
// which case the click has no effect.
void MainMenuBehavior::OnButtonClickHandler(const std::string& aId)
{
    if (OnButtonClick) {
        OnButtonClick(aId);
    }
}

// Entry rows use this path with the id from their data. They share OnButtonClick with the fixed
// buttons, so an entry id should not repeat one of theirs or the owner can't tell them apart.
void MainMenuBehavior::OnMenuButtonClick(const std::string& aId)
{
    if (OnButtonClick) {
        OnButtonClick(aId);
    }
}

// Ties each widget field to the name under which the property table knows it. A new reference
// field on the view needs its own line here to be part of the table.
void MainMenuBehavior::DescribeProperties(Engine::PropertyTable<MainMenuBehavior> aTable)
{
    // The base class adds its own properties to the same table first.
    CoreViewBehavior::DescribeProperties(aTable);
    // Each string repeats its member's name exactly, including spellings such as
    // OneModelTogleButton. When a member is renamed the string does not follow by itself, so treat
    // it as a separate key. The animator and the row list at the end are registered as internal
    // references, unlike the widgets.
    aTable.Reference("OneLineTemplateButton", &MainMenuBehavior::OneLineTemplateButton)
        .Reference("TwoLinesTemplateButton", &MainMenuBehavior::TwoLinesTemplateButton)
        .Reference("SettingsButton", &MainMenuBehavior::SettingsButton)
        .Reference("LogoutButton", &MainMenuBehavior::LogoutButton)
        .Reference("SettingsBackButton", &MainMenuBehavior::SettingsBackButton)
        .Reference("VersionNumberLabel", &MainMenuBehavior::VersionNumberLabel)
        .Reference("CheckForUpdates", &MainMenuBehavior::CheckForUpdates)
        .Reference("UpdateNowButton", &MainMenuBehavior::UpdateNowButton)
        .Reference("OfflineStorageButton", &MainMenuBehavior::OfflineStorageButton)
        .Reference("SegmentButtonOptions", &MainMenuBehavior::SegmentButtonOptions)
        .Reference("SegmentButtonTemplate", &MainMenuBehavior::SegmentButtonTemplate)
        .Reference("SegmentRangeLabel", &MainMenuBehavior::SegmentRangeLabel)
        .Reference("OneModelArea", &MainMenuBehavior::OneModelArea)
        .Reference("OneModelLabel", &MainMenuBehavior::OneModelLabel)
        .Reference("OneModelTogleButton", &MainMenuBehavior::OneModelTogleButton)
        .Reference("EventModeLabel", &MainMenuBehavior::EventModeLabel)
        .Reference("EventModeToggleButton", &MainMenuBehavior::EventModeToggleButton)
        .Reference("AudioLabel", &MainMenuBehavior::AudioLabel)
        .Reference("AudioToggleButton", &MainMenuBehavior::AudioToggleButton)
        .Reference("CountryLabel", &MainMenuBehavior::CountryLabel)
        .Reference("LanguageLabel", &MainMenuBehavior::LanguageLabel)
        .Reference("CountriesList", &MainMenuBehavior::CountriesList)
        .Reference("LanguagesList", &MainMenuBehavior::LanguagesList)
        .Reference("SettingsTitle", &MainMenuBehavior::SettingsTitle)
        .Reference("SettingsCustomizeLabel", &MainMenuBehavior::SettingsCustomizeLabel)
        .Reference("ResetTutorialsLabel", &MainMenuBehavior::ResetTutorialsLabel)
        .Reference("ResetTutorialsButton", &MainMenuBehavior::ResetTutorialsButton)
        .Reference("LoginLayer", &MainMenuBehavior::LoginLayer)
        .Reference("LoginTitle", &MainMenuBehavior::LoginTitle)
        .Reference("LoginMoreFeaturesLabel", &MainMenuBehavior::LoginMoreFeaturesLabel)
        .Reference("SignInButton", &MainMenuBehavior::SignInButton)
        .Reference("LoginAgreeLabel", &MainMenuBehavior::LoginAgreeLabel)
        .Reference("TermsAndConditionsButton", &MainMenuBehavior::TermsAndConditionsButton)
        .Reference("ProfileLayer", &MainMenuBehavior::ProfileLayer)
        .Reference("ProfileTitle", &MainMenuBehavior::ProfileTitle)
        .Reference("ProfileNameLabel", &MainMenuBehavior::ProfileNameLabel)
        .Reference("ProfileImage", &MainMenuBehavior::ProfileImage)
        .Reference("EditProfileButton", &MainMenuBehavior::EditProfileButton)
        .Reference("AddProfileImgButton", &MainMenuBehavior::AddProfileImgButton)
        .Reference("DeleteProfileButton", &MainMenuBehavior::DeleteProfileButton)
        .Reference("SettingsButtonLayer", &MainMenuBehavior::SettingsButtonLayer)
        .Reference("SignInLayer", &MainMenuBehavior::SignInLayer)
        .Reference("SignInOptionsLayer", &MainMenuBehavior::SignInOptionsLayer)
        .Reference("LoginRegisterTitle", &MainMenuBehavior::LoginRegisterTitle)
        .Reference("OrLabel", &MainMenuBehavior::OrLabel)
        .Reference("SignInBackButton", &MainMenuBehavior::SignInBackButton)
        .Reference("FacebookLoginButton", &MainMenuBehavior::FacebookLoginButton)
        .Reference("GooglePlusLoginButton", &MainMenuBehavior::GooglePlusLoginButton)
        .Reference("KorvaniLoginButton", &MainMenuBehavior::KorvaniLoginButton)
        .Reference("CreateAnAccountButton", &MainMenuBehavior::CreateAnAccountButton)
        .Reference("KorvaniLoginLayer", &MainMenuBehavior::KorvaniLoginLayer)
        .Reference("KorvaniLoginTitle", &MainMenuBehavior::KorvaniLoginTitle)
        .Reference("UserNameEditBox", &MainMenuBehavior::UserNameEditBox)
        .Reference("PasswordEditBox", &MainMenuBehavior::PasswordEditBox)
        .Reference("UserNamePlaceholderLabel", &MainMenuBehavior::UserNamePlaceholderLabel)
        .Reference("PasswordPlaceholderLabel", &MainMenuBehavior::PasswordPlaceholderLabel)
        .Reference("UserNameErrorLabel", &MainMenuBehavior::UserNameErrorLabel)
        .Reference("PasswordErrorLabel", &MainMenuBehavior::PasswordErrorLabel)
        .Reference("KorvaniLoginBackButton", &MainMenuBehavior::KorvaniLoginBackButton)
        .Reference("KorvaniLoginNowButton", &MainMenuBehavior::KorvaniLoginNowButton)
        .Reference("ForgotPasswordButton", &MainMenuBehavior::ForgotPasswordButton)
        .Reference("NewAccountLayer_1", &MainMenuBehavior::NewAccountLayer_1)
        .Reference("NewAccountTitle_1", &MainMenuBehavior::NewAccountTitle_1)
        .Reference("NewAccountSubtitle_1", &MainMenuBehavior::NewAccountSubtitle_1)
        .Reference("NewAccountUserNameEditBox", &MainMenuBehavior::NewAccountUserNameEditBox)
        .Reference("NewAccountPasswordEditBox", &MainMenuBehavior::NewAccountPasswordEditBox)
        .Reference("NewAccountRepeatedPasswordEditBox", &MainMenuBehavior::NewAccountRepeatedPasswordEditBox)
        .Reference("NewAccountUserNamePlaceholderLabel", &MainMenuBehavior::NewAccountUserNamePlaceholderLabel)
        .Reference("NewAccountPasswordPlaceholderLabel", &MainMenuBehavior::NewAccountPasswordPlaceholderLabel)
        .Reference("NewAccountRepeatPasswordPlaceholderLabel",
                   &MainMenuBehavior::NewAccountRepeatPasswordPlaceholderLabel)
        .Reference("NewAccountUserNameErrorLabel", &MainMenuBehavior::NewAccountUserNameErrorLabel)
        .Reference("NewAccountPasswordErrorLabel", &MainMenuBehavior::NewAccountPasswordErrorLabel)
        .Reference("NewAccountRepeatPasswordErrorLabel", &MainMenuBehavior::NewAccountRepeatPasswordErrorLabel)
        .Reference("NewAccountBackButton_1", &MainMenuBehavior::NewAccountBackButton_1)
        .Reference("NewAccountNextButton", &MainMenuBehavior::NewAccountNextButton)
        .Reference("NewAccountLayer_2", &MainMenuBehavior::NewAccountLayer_2)
        .Reference("NewAccountTitle_2", &MainMenuBehavior::NewAccountTitle_2)
        .Reference("NewAccountSubtitle_2", &MainMenuBehavior::NewAccountSubtitle_2)
        .Reference("TitleList", &MainMenuBehavior::TitleList)
        .Reference("KorvaniAccountCountrieList", &MainMenuBehavior::KorvaniAccountCountrieList)
        .Reference("FirstNameEditBox", &MainMenuBehavior::FirstNameEditBox)
        .Reference("LastNameEditBox", &MainMenuBehavior::LastNameEditBox)
        .Reference("DayEditBox", &MainMenuBehavior::DayEditBox)
        .Reference("MonthEditBox", &MainMenuBehavior::MonthEditBox)
        .Reference("YearEditBox", &MainMenuBehavior::YearEditBox)
        .Reference("NewAccountFirstNamePlaceholderLabel", &MainMenuBehavior::NewAccountFirstNamePlaceholderLabel)
        .Reference("NewAccountLastNamePlaceholderLabel", &MainMenuBehavior::NewAccountLastNamePlaceholderLabel)
        .Reference("NewAccountBirthDateLabel", &MainMenuBehavior::NewAccountBirthDateLabel)
        .Reference("NewAccountDayPlaceholderLabel", &MainMenuBehavior::NewAccountDayPlaceholderLabel)
        .Reference("NewAccountMonthPlaceholderLabel", &MainMenuBehavior::NewAccountMonthPlaceholderLabel)
        .Reference("NewAccountYearPlaceholderLabel", &MainMenuBehavior::NewAccountYearPlaceholderLabel)
        .Reference("NewAccountTermsAndConditionsCheckbox", &MainMenuBehavior::NewAccountTermsAndConditionsCheckbox)
        .Reference("NewAccountTermsAndConditionsLabel", &MainMenuBehavior::NewAccountTermsAndConditionsLabel)
        .Reference("NewAccountTermsAndConditionsButton", &MainMenuBehavior::NewAccountTermsAndConditionsButton)
        .Reference("NewAccountFirstNameErrorLabel", &MainMenuBehavior::NewAccountFirstNameErrorLabel)
        .Reference("NewAccountLastNameErrorLabel", &MainMenuBehavior::NewAccountLastNameErrorLabel)
        .Reference("NewAccountBirthDateErrorLabel", &MainMenuBehavior::NewAccountBirthDateErrorLabel)
        .Reference("NewAccountTermsAndConditionsErrorLabel", &MainMenuBehavior::NewAccountTermsAndConditionsErrorLabel)
        .Reference("NewAccountBackButton_2", &MainMenuBehavior::NewAccountBackButton_2)
        .Reference("NewAccountSendButton", &MainMenuBehavior::NewAccountSendButton)
        .Reference("NewAccountLayer_3", &MainMenuBehavior::NewAccountLayer_3)
        .Reference("NewAccountTitle_3", &MainMenuBehavior::NewAccountTitle_3)
        .Reference("NewAccountResultMessageLabel", &MainMenuBehavior::NewAccountResultMessageLabel)
        .Reference("NewAccountBackButton_3", &MainMenuBehavior::NewAccountBackButton_3)
        .Reference("NewAccountLayer_4", &MainMenuBehavior::NewAccountLayer_4)
        .Reference("NewAccountTitle_4", &MainMenuBehavior::NewAccountTitle_4)
        .Reference("NewAccountSubtitle_4", &MainMenuBehavior::NewAccountSubtitle_4)
        .Reference("SocialRegistrationEMailLabel", &MainMenuBehavior::SocialRegistrationEMailLabel)
        .Reference("SocialRegistrationFirstNameLabel", &MainMenuBehavior::SocialRegistrationFirstNameLabel)
        .Reference("SocialRegistrationLastNameLabel", &MainMenuBehavior::SocialRegistrationLastNameLabel)
        .Reference("SocialRegistrationCountriesList", &MainMenuBehavior::SocialRegistrationCountriesList)
        .Reference("SocialRegistrationTermsAndConditionsCheckbox",
                   &MainMenuBehavior::SocialRegistrationTermsAndConditionsCheckbox)
        .Reference("SocialRegistrationTermsAndConditionsButton",
                   &MainMenuBehavior::SocialRegistrationTermsAndConditionsButton)
        .Reference("SocialRegistrationTermsAndConditionsErrorLabel",
                   &MainMenuBehavior::SocialRegistrationTermsAndConditionsErrorLabel)
        .Reference("NewAccountBackButton_4", &MainMenuBehavior::NewAccountBackButton_4)
        .Reference("SocialRegistrationSendButton", &MainMenuBehavior::SocialRegistrationSendButton)
        .Reference("ForgotPasswordLayer_1", &MainMenuBehavior::ForgotPasswordLayer_1)
        .Reference("ForgotPasswordTitle_1", &MainMenuBehavior::ForgotPasswordTitle_1)
        .Reference("ForgotPasswordEmailEditBox", &MainMenuBehavior::ForgotPasswordEmailEditBox)
        .Reference("ForgotPasswordEmailPlaceholderLabel", &MainMenuBehavior::ForgotPasswordEmailPlaceholderLabel)
        .Reference("ForgotPasswordEmailErrorLabel", &MainMenuBehavior::ForgotPasswordEmailErrorLabel)
        .Reference("ForgotPasswordBackButton_1", &MainMenuBehavior::ForgotPasswordBackButton_1)
        .Reference("ForgotPasswordSendButton", &MainMenuBehavior::ForgotPasswordSendButton)
        .Reference("ForgotPasswordLayer_2", &MainMenuBehavior::ForgotPasswordLayer_2)
        .Reference("ForgotPasswordTitle_2", &MainMenuBehavior::ForgotPasswordTitle_2)
        .Reference("ForgotPasswordResultMessageLabel", &MainMenuBehavior::ForgotPasswordResultMessageLabel)
        .Reference("ForgotPasswordBackButton_2", &MainMenuBehavior::ForgotPasswordBackButton_2)
        .Reference("DeviceAuthorizationLayer", &MainMenuBehavior::DeviceAuthorizationLayer)
        .Reference("DeviceAuthorizationLabel", &MainMenuBehavior::DeviceAuthorizationLabel)
        .Reference("DeviceAuthorizationDescription", &MainMenuBehavior::DeviceAuthorizationDescription)
        .Reference("DeviceAuthorizationCodeLabel", &MainMenuBehavior::DeviceAuthorizationCodeLabel)
        .Reference("DeviceAuthorizationCodeField", &MainMenuBehavior::DeviceAuthorizationCodeField)
        .Reference("DeviceAuthorizationBackButton", &MainMenuBehavior::DeviceAuthorizationBackButton)
        .Reference("DeviceAuthorizationQRCode", &MainMenuBehavior::DeviceAuthorizationQRCode)
        .Reference("BirthDateLabel", &MainMenuBehavior::BirthDateLabel)
        .InternalReference("_animator", &MainMenuBehavior::_animator)
        .InternalReference("_buttons", &MainMenuBehavior::_buttons);
}
