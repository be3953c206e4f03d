#pragma once

#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/Ref.h"
#include "src/toolkit/views/CoreViewBehavior.h"
#include "src/shared/widgets/FreshOnCopy.h"
#include "src/shared/widgets/WidgetData.h"

#include <map>
#include <memory>
#include <string>

class BigIconButtonBehavior;
class SmallIconButtonBehavior;
namespace Render {
class Sprite;
class Texture2D;
} // namespace Render
namespace UI {
class Button;
class Image;
class Text;
} // namespace UI

// The share popup: a finished image with its caption, four share buttons,
// a way back to the garage and a close button.
class ShareViewBehavior : public Engine::ComponentT<ShareViewBehavior, CoreViewBehavior> {
public:
    static void DescribeProperties(Engine::PropertyTable<ShareViewBehavior> aTable);

    enum SHARE_RESULT : int { CLOSE = 0, FACEBOOK = 1, TWITTER = 2, EMAIL = 3, DOWNLOAD = 4 };
    static const char* ResultName(int aResult);

    struct SHARE_VIEW_PARAMS {
        std::shared_ptr<Render::Texture2D> img;
        std::string caption;
    };

    // (SHARE_RESULT)
    FreshOnCopy<Engine::Event<int>> OnResult;
    // (button id)
    FreshOnCopy<Engine::Event<const std::string&>> OnClick;

    // "title", "subTitle" ("label") and "backToBikeloftButton".
    void SetUIData(const std::map<std::string, WidgetData>& aData);
    // The whole texture as a sprite pivoted in its centre.
    void SetData(const SHARE_VIEW_PARAMS& aParams);
    // Lets go of the shown image's sprite.
    void Cleanup();
    bool HasImage() const;

protected:
    void OnAwake() override;
    void Start() override;

private:
    Engine::Ref<UI::Text> _title;
    Engine::Ref<UI::Text> _subtitle;
    Engine::Ref<UI::Image> _sharedImage;
    Engine::Ref<UI::Text> _caption;
    Engine::Ref<SmallIconButtonBehavior> _closeButton;
    Engine::Ref<BigIconButtonBehavior> _backToBikeloftButton;
    std::shared_ptr<Render::Sprite> _sprite;
};
