#include "src/shared/loading/LoadProgressBehavior.h"
#include "platform/engine/PropertyTable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "src/shared/themes/SpriteThemer.h"

void LoadProgressBehavior::SetText(const std::string& aText)
{
    _Label = aText;
    if (UI::Text* text = TextComponent.Get()) {
        text->SetText(aText);
    }
}

void LoadProgressBehavior::OnStart()
{
    SetText(_Label);
}

void LoadProgressBehavior::ApplyTheme()
{
    Engine::GameObject* image = EngineImage.Get();
    if (auto* themer = image ? image->GetComponent<SpriteThemer>() : nullptr) {
        themer->ApplyTheme();
    }
}

void LoadProgressBehavior::ShowIcon(bool aShow)
{
    if (Engine::GameObject* icon = IconComponent.Get()) {
        icon->SetActive(aShow);
    }
}

void LoadProgressBehavior::DescribeProperties(Engine::PropertyTable<LoadProgressBehavior> aTable)
{
    CoreViewBehavior::DescribeProperties(aTable);
    aTable.Reference("TextComponent", &LoadProgressBehavior::TextComponent)
        .Reference("IconComponent", &LoadProgressBehavior::IconComponent)
        .Reference("EngineImage", &LoadProgressBehavior::EngineImage)
        .Field("ForceOpen", &LoadProgressBehavior::ForceOpen);
}
