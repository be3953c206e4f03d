#pragma once

#include "platform/engine/PropertyTableFwd.h"
#include "platform/engine/ComponentT.h"
#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace UI {

class ToggleGroup;

// An on/off selectable. Its graphic (the check mark) shows while it is on;
// in a group, turning one on turns the others off.
class Toggle : public Engine::ComponentT<Toggle, Selectable>, public IPointerClickHandler {
public:
    static void DescribeProperties(Engine::PropertyTable<Toggle> aTable);
    Toggle() = default;
    // Copied by its property table (Instantiate).
    Toggle(const Toggle&) = delete;
    ~Toggle() override;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool aOn);
    void SetIsOnWithoutNotify(bool aOn);
    Engine::Event<bool>& GetOnValueChanged() { return _onValueChanged; }

    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* aGraphic);
    ToggleGroup* GetGroup() const { return _group.Get(); }
    void SetGroup(ToggleGroup* aGroup);

    void OnPointerClick(PointerEventData& aData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool aOn, bool aNotify);
    void ShowGraphic();

    bool _isOn = true;
    Engine::Ref<Graphic> _graphic;
    Engine::Ref<ToggleGroup> _group;
    Engine::Event<bool> _onValueChanged;
};

} // namespace UI
