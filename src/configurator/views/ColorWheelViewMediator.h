#pragma once

#include "platform/engine/Ref.h"
#include "platform/mvc/Note.h"
#include "src/shell/views/BaseViewMediator.h"

#include <memory>
#include <string>

class ColorChangeParams;
class ColorWheelParams;
class ColorWheelViewBehavior;

// Opens the part colour wheel for a part with several colours (from the main
// screen or the part configurator) and turns its selection and its confirm
// button into colour requests for the part.
class ColorWheelViewMediator : public Bikeloft::BaseViewMediator {
public:
    static constexpr const char* NAME = "ColorWheelViewMediator";
    static constexpr const char* VIEW_NAME = "ColorWheelView";
    static constexpr const char* CONFIRM_ID = "confirm_color";

    ColorWheelViewMediator();

    void HandleApplicationStateUpdated(std::shared_ptr<Bikeloft::AppStateVO> aState) override;

    ColorWheelViewBehavior* GetView() const { return _ColorWheelView.Get(); }
    const std::shared_ptr<ColorChangeParams>& GetCurrentParams() const { return _CurrentParams; }

protected:
    void RegisterHandlers(Handlers& aHandlers) override;

private:
    void HandleShowColorWheel(const std::shared_ptr<ColorChangeParams>& aParams);
    void OnClickHandler(const std::string& aId);
    using ColorNote = Mvc::Note<std::shared_ptr<ColorChangeParams>>;
    void NotifyColorChange(const ColorNote& aNote);

    Engine::Ref<ColorWheelViewBehavior> _ColorWheelView;
    std::shared_ptr<ColorChangeParams> _CurrentParams;
    std::shared_ptr<ColorWheelParams> _ColorData;
};
