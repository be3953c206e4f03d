#pragma once

#include "src/toolkit/views/CoreViewBehavior.h"

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"

#include <string>

namespace UI {
class Image;
class Text;
} // namespace UI

namespace ReviewTool {

// The home background behind loading and sign-in, with a progress line (a
// turning ring and what the tool waits for) while it checks the stored
// login and loads the content.
class StartViewBehaviour : public Engine::ComponentT<StartViewBehaviour, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<StartViewBehaviour> aTable);

    Engine::Ref<Engine::GameObject> HomeBackground;
    Engine::Ref<Engine::GameObject> Progress;
    Engine::Ref<UI::Image> Spinner;
    Engine::Ref<UI::Text> StatusText;

    void EnableHomeBackground(bool aEnable);
    // Shows the progress line with aText; an empty text hides it.
    void ShowProgress(const std::string& aText);
    bool IsProgressShown() const;

protected:
    void OnUpdate() override;
};

} // namespace ReviewTool
