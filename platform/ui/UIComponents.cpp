#include "platform/ui/UIComponents.h"

#include "platform/content/Font.h"
#include "platform/content/JsonAsset.h"
#include "platform/content/TemplateReferences.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/JsonValues.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TemplateMethods.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <filesystem>

namespace UI {

namespace {

using json = nlohmann::json;
using J = JsonValues;

template<class T>
using Read = std::function<void(T&, const json&)>;
template<class T>
using Write = std::function<void(const T&, json&)>;

const std::initializer_list<std::pair<const char*, TextAnchor>> kAnchors = {
    {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};
const std::initializer_list<std::pair<const char*, FontStyle>> kFontStyles = {
    {"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}, {"Italic", FontStyle::Italic},
    {"BoldAndItalic", FontStyle::BoldAndItalic}};
const std::initializer_list<std::pair<const char*, HorizontalWrapMode>> kHorizontalModes = {
    {"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}};
const std::initializer_list<std::pair<const char*, VerticalWrapMode>> kVerticalModes = {
    {"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}};
const std::initializer_list<std::pair<const char*, Image::Type>> kImageTypes = {
    {"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Tiled", Image::Type::Tiled},
    {"Filled", Image::Type::Filled}};
const std::initializer_list<std::pair<const char*, Image::FillMethod>> kFillMethods = {
    {"Horizontal", Image::FillMethod::Horizontal}, {"Vertical", Image::FillMethod::Vertical},
    {"Radial90", Image::FillMethod::Radial90},     {"Radial180", Image::FillMethod::Radial180},
    {"Radial360", Image::FillMethod::Radial360}};
const std::initializer_list<std::pair<const char*, Selectable::Transition>> kTransitions = {
    {"None", Selectable::Transition::None}, {"ColorTint", Selectable::Transition::ColorTint},
    {"SpriteSwap", Selectable::Transition::SpriteSwap}};
const std::initializer_list<std::pair<const char*, InputField::ContentType>> kContentTypes = {
    {"Standard", InputField::ContentType::Standard},         {"Autocorrected", InputField::ContentType::Autocorrected},
    {"IntegerNumber", InputField::ContentType::IntegerNumber}, {"DecimalNumber", InputField::ContentType::DecimalNumber},
    {"Alphanumeric", InputField::ContentType::Alphanumeric},   {"Name", InputField::ContentType::Name},
    {"EmailAddress", InputField::ContentType::EmailAddress},   {"Password", InputField::ContentType::Password},
    {"Pin", InputField::ContentType::Pin}};
const std::initializer_list<std::pair<const char*, InputField::LineType>> kLineTypes = {
    {"SingleLine", InputField::LineType::SingleLine}, {"MultiLineSubmit", InputField::LineType::MultiLineSubmit},
    {"MultiLineNewline", InputField::LineType::MultiLineNewline}};
const std::initializer_list<std::pair<const char*, Slider::Direction>> kDirections = {
    {"LeftToRight", Slider::Direction::LeftToRight}, {"RightToLeft", Slider::Direction::RightToLeft},
    {"BottomToTop", Slider::Direction::BottomToTop}, {"TopToBottom", Slider::Direction::TopToBottom}};
const std::initializer_list<std::pair<const char*, ScrollRect::MovementType>> kMovementTypes = {
    {"Unrestricted", ScrollRect::MovementType::Unrestricted}, {"Elastic", ScrollRect::MovementType::Elastic},
    {"Clamped", ScrollRect::MovementType::Clamped}};
const std::initializer_list<std::pair<const char*, ContentSizeFitter::FitMode>> kFitModes = {
    {"Unconstrained", ContentSizeFitter::FitMode::Unconstrained}, {"MinSize", ContentSizeFitter::FitMode::MinSize},
    {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}};
const std::initializer_list<std::pair<const char*, CanvasScaler::ScaleMode>> kScaleModes = {
    {"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
    {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}};
const std::initializer_list<std::pair<const char*, CanvasScaler::ScreenMatchMode>> kMatchModes = {
    {"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
    {"Expand", CanvasScaler::ScreenMatchMode::Expand}, {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}};

bool Has(const json& aProperties, const char* aKey)
{
    return aProperties.is_object() && aProperties.contains(aKey);
}

template<class T>
T* ComponentRef(const json& aProperties, const char* aKey)
{
    if (!Has(aProperties, aKey) || aProperties[aKey].is_null()) {
        return nullptr;
    }
    return Engine::TemplateReferences::GetComponent<T>(aProperties[aKey]);
}

std::shared_ptr<Render::Sprite> SpriteRef(const json& aProperties, const char* aKey)
{
    if (!Has(aProperties, aKey) || aProperties[aKey].is_null()) {
        return nullptr;
    }
    return Engine::TemplateReferences::GetAsset<Render::Sprite>(aProperties[aKey]);
}

void ReadGraphic(Graphic& aGraphic, const json& aProperties)
{
    if (auto color = J::Color(aProperties, "color")) {
        aGraphic.SetColor(*color);
    }
    if (auto target = J::Bool(aProperties, "raycastTarget")) {
        aGraphic.SetRaycastTarget(*target);
    }
}

void WriteGraphic(const Graphic& aGraphic, json& aProperties)
{
    aProperties["color"] = J::ToJson(aGraphic.GetColor());
    aProperties["raycastTarget"] = aGraphic.IsRaycastTarget();
}

void ReadSelectable(Selectable& aSelectable, const json& aProperties)
{
    if (auto value = J::Bool(aProperties, "interactable")) {
        aSelectable.SetInteractable(*value);
    }
    if (auto value = J::Enum(aProperties, "transition", kTransitions)) {
        aSelectable.SetTransition(*value);
    }
    if (Has(aProperties, "targetGraphic")) {
        aSelectable.SetTargetGraphic(ComponentRef<Graphic>(aProperties, "targetGraphic"));
    }
    if (Has(aProperties, "colors")) {
        const json& colors = aProperties["colors"];
        ColorBlock block = aSelectable.GetColors();
        if (auto c = J::Color(colors, "normalColor")) {
            block.normalColor = *c;
        }
        if (auto c = J::Color(colors, "highlightedColor")) {
            block.highlightedColor = *c;
        }
        if (auto c = J::Color(colors, "pressedColor")) {
            block.pressedColor = *c;
        }
        if (auto c = J::Color(colors, "selectedColor")) {
            block.selectedColor = *c;
        }
        if (auto c = J::Color(colors, "disabledColor")) {
            block.disabledColor = *c;
        }
        if (auto m = J::Float(colors, "colorMultiplier")) {
            block.colorMultiplier = *m;
        }
        aSelectable.SetColors(block);
    }
    if (Has(aProperties, "spriteState")) {
        const json& sprites = aProperties["spriteState"];
        SpriteState state = aSelectable.GetSpriteState();
        if (Has(sprites, "highlightedSprite")) {
            state.highlightedSprite = SpriteRef(sprites, "highlightedSprite");
        }
        if (Has(sprites, "pressedSprite")) {
            state.pressedSprite = SpriteRef(sprites, "pressedSprite");
        }
        if (Has(sprites, "selectedSprite")) {
            state.selectedSprite = SpriteRef(sprites, "selectedSprite");
        }
        if (Has(sprites, "disabledSprite")) {
            state.disabledSprite = SpriteRef(sprites, "disabledSprite");
        }
        aSelectable.SetSpriteState(state);
    }
    if (auto value = J::Bool(aProperties, "navigable")) {
        aSelectable.SetNavigable(*value);
    }
}

void WriteSelectable(const Selectable& aSelectable, json& aProperties)
{
    aProperties["interactable"] = aSelectable.GetInteractableFlag();
    aProperties["transition"] = J::NameOf(aSelectable.GetTransition(), kTransitions);
    const ColorBlock& colors = aSelectable.GetColors();
    aProperties["colors"] = {{"normalColor", J::ToJson(colors.normalColor)},
                             {"highlightedColor", J::ToJson(colors.highlightedColor)},
                             {"pressedColor", J::ToJson(colors.pressedColor)},
                             {"selectedColor", J::ToJson(colors.selectedColor)},
                             {"disabledColor", J::ToJson(colors.disabledColor)},
                             {"colorMultiplier", colors.colorMultiplier}};
}

void ReadLayoutGroup(HorizontalOrVerticalLayoutGroup& aGroup, const json& aProperties)
{
    if (Has(aProperties, "padding")) {
        const json& padding = aProperties["padding"];
        RectOffset offset = aGroup.GetPadding();
        if (padding.is_array() && padding.size() == 4) {
            offset = {padding[0].get<int>(), padding[1].get<int>(), padding[2].get<int>(), padding[3].get<int>()};
        } else if (padding.is_object()) {
            offset.left = J::Int(padding, "left").value_or(offset.left);
            offset.right = J::Int(padding, "right").value_or(offset.right);
            offset.top = J::Int(padding, "top").value_or(offset.top);
            offset.bottom = J::Int(padding, "bottom").value_or(offset.bottom);
        } else {
            J::Report("padding", "is not [left, right, top, bottom] or an object of them");
        }
        aGroup.SetPadding(offset);
    }
    if (auto value = J::Float(aProperties, "spacing")) {
        aGroup.SetSpacing(*value);
    }
    if (auto value = J::Enum(aProperties, "childAlignment", kAnchors)) {
        aGroup.SetChildAlignment(*value);
    }
    if (auto value = J::Bool(aProperties, "childControlWidth")) {
        aGroup.SetChildControlWidth(*value);
    }
    if (auto value = J::Bool(aProperties, "childControlHeight")) {
        aGroup.SetChildControlHeight(*value);
    }
    if (auto value = J::Bool(aProperties, "childForceExpandWidth")) {
        aGroup.SetChildForceExpandWidth(*value);
    }
    if (auto value = J::Bool(aProperties, "childForceExpandHeight")) {
        aGroup.SetChildForceExpandHeight(*value);
    }
}

void WriteLayoutGroup(const HorizontalOrVerticalLayoutGroup& aGroup, json& aProperties)
{
    const RectOffset& p = aGroup.GetPadding();
    aProperties["padding"] = json::array({p.left, p.right, p.top, p.bottom});
    aProperties["spacing"] = aGroup.GetSpacing();
    aProperties["childAlignment"] = J::NameOf(aGroup.GetChildAlignment(), kAnchors);
    aProperties["childControlWidth"] = aGroup.GetChildControlWidth();
    aProperties["childControlHeight"] = aGroup.GetChildControlHeight();
    aProperties["childForceExpandWidth"] = aGroup.GetChildForceExpandWidth();
    aProperties["childForceExpandHeight"] = aGroup.GetChildForceExpandHeight();
}

std::shared_ptr<Font> FontRef(const json& aValue)
{
    if (aValue.is_string()) {
        return Font::Load(aValue.get<std::string>());
    }
    auto font = Engine::TemplateReferences::GetAsset<Engine::Font>(aValue);
    if (!font) {
        return nullptr;
    }
    std::error_code error;
    if (!font->GetPath().empty() && std::filesystem::exists(font->GetPath(), error)) {
        return Font::FromFile(font->GetName(), font->GetPath().string());
    }
    return Font::Load(font->GetName());
}

void RegisterTransforms()
{
    Engine::ComponentRegistry::RegisterTyped<RectTransform>(
        "RectTransform",
        Read<RectTransform>([](RectTransform& r, const json& p) {
            if (auto v = J::Vec2(p, "anchorMin")) {
                r.SetAnchorMin(*v);
            }
            if (auto v = J::Vec2(p, "anchorMax")) {
                r.SetAnchorMax(*v);
            }
            if (auto v = J::Vec2(p, "pivot")) {
                r.SetPivot(*v);
            }
            if (auto v = J::Vec2(p, "sizeDelta")) {
                r.SetSizeDelta(*v);
            }
            if (auto v = J::Vec2(p, "anchoredPosition")) {
                r.SetAnchoredPosition(*v);
            }
            if (auto v = J::Vec2(p, "offsetMin")) {
                r.SetOffsetMin(*v);
            }
            if (auto v = J::Vec2(p, "offsetMax")) {
                r.SetOffsetMax(*v);
            }
        }),
        Write<RectTransform>([](const RectTransform& r, json& p) {
            p["anchorMin"] = J::ToJson(r.GetAnchorMin());
            p["anchorMax"] = J::ToJson(r.GetAnchorMax());
            p["pivot"] = J::ToJson(r.GetPivot());
            p["sizeDelta"] = J::ToJson(r.GetSizeDelta());
            p["anchoredPosition"] = J::ToJson(r.GetAnchoredPosition());
        }));
}

void RegisterCanvas()
{
    Engine::ComponentRegistry::RegisterTyped<Canvas>(
        "Canvas",
        Read<Canvas>([](Canvas& c, const json& p) {
            if (auto v = J::Int(p, "sortingOrder")) {
                c.SetSortingOrder(*v);
            }
        }),
        Write<Canvas>([](const Canvas& c, json& p) { p["sortingOrder"] = c.GetSortingOrder(); }));
    Engine::ComponentRegistry::RegisterTyped<CanvasScaler>(
        "CanvasScaler",
        Read<CanvasScaler>([](CanvasScaler& s, const json& p) {
            if (auto v = J::Enum(p, "uiScaleMode", kScaleModes)) {
                s.SetUiScaleMode(*v);
            }
            if (auto v = J::Float(p, "scaleFactor")) {
                s.SetScaleFactor(*v);
            }
            if (auto v = J::Vec2(p, "referenceResolution")) {
                s.SetReferenceResolution(*v);
            }
            if (auto v = J::Enum(p, "screenMatchMode", kMatchModes)) {
                s.SetScreenMatchMode(*v);
            }
            if (auto v = J::Float(p, "matchWidthOrHeight")) {
                s.SetMatchWidthOrHeight(*v);
            }
        }),
        Write<CanvasScaler>([](const CanvasScaler& s, json& p) {
            p["uiScaleMode"] = J::NameOf(s.GetUiScaleMode(), kScaleModes);
            p["scaleFactor"] = s.GetScaleFactor();
            p["referenceResolution"] = J::ToJson(s.GetReferenceResolution());
            p["screenMatchMode"] = J::NameOf(s.GetScreenMatchMode(), kMatchModes);
            p["matchWidthOrHeight"] = s.GetMatchWidthOrHeight();
        }));
    Engine::ComponentRegistry::RegisterTyped<CanvasGroup>(
        "CanvasGroup",
        Read<CanvasGroup>([](CanvasGroup& g, const json& p) {
            if (auto v = J::Float(p, "alpha")) {
                g.SetAlpha(*v);
            }
            if (auto v = J::Bool(p, "interactable")) {
                g.SetInteractable(*v);
            }
            if (auto v = J::Bool(p, "blocksRaycasts")) {
                g.SetBlocksRaycasts(*v);
            }
            if (auto v = J::Bool(p, "ignoreParentGroups")) {
                g.SetIgnoreParentGroups(*v);
            }
        }),
        Write<CanvasGroup>([](const CanvasGroup& g, json& p) {
            p["alpha"] = g.GetAlpha();
            p["interactable"] = g.IsInteractable();
            p["blocksRaycasts"] = g.GetBlocksRaycasts();
            p["ignoreParentGroups"] = g.GetIgnoreParentGroups();
        }));
    Engine::ComponentRegistry::RegisterTyped<EventSystem>(
        "EventSystem",
        Read<EventSystem>([](EventSystem& e, const json& p) {
            if (auto v = J::Int(p, "pixelDragThreshold")) {
                e.SetPixelDragThreshold(*v);
            }
        }),
        Write<EventSystem>([](const EventSystem& e, json& p) { p["pixelDragThreshold"] = e.GetPixelDragThreshold(); }));
}

void RegisterGraphics()
{
    Engine::ComponentRegistry::RegisterTyped<Image>(
        "Image",
        Read<Image>([](Image& i, const json& p) {
            ReadGraphic(i, p);
            if (Has(p, "sprite")) {
                i.SetSprite(SpriteRef(p, "sprite"));
            }
            if (auto v = J::Enum(p, "type", kImageTypes)) {
                i.SetType(*v);
            }
            if (auto v = J::Bool(p, "preserveAspect")) {
                i.SetPreserveAspect(*v);
            }
            if (auto v = J::Bool(p, "fillCenter")) {
                i.SetFillCenter(*v);
            }
            if (auto v = J::Enum(p, "fillMethod", kFillMethods)) {
                i.SetFillMethod(*v);
            }
            if (auto v = J::Float(p, "fillAmount")) {
                i.SetFillAmount(*v);
            }
            if (auto v = J::Bool(p, "fillClockwise")) {
                i.SetFillClockwise(*v);
            }
            if (auto v = J::Int(p, "fillOrigin")) {
                i.SetFillOrigin(*v);
            }
            if (auto v = J::Float(p, "pixelsPerUnitMultiplier")) {
                i.SetPixelsPerUnitMultiplier(*v);
            }
        }),
        Write<Image>([](const Image& i, json& p) {
            WriteGraphic(i, p);
            p["type"] = J::NameOf(i.GetType(), kImageTypes);
            p["preserveAspect"] = i.GetPreserveAspect();
            p["fillCenter"] = i.GetFillCenter();
            p["fillMethod"] = J::NameOf(i.GetFillMethod(), kFillMethods);
            p["fillAmount"] = i.GetFillAmount();
            p["fillClockwise"] = i.GetFillClockwise();
            p["fillOrigin"] = i.GetFillOrigin();
        }));
    Engine::ComponentRegistry::RegisterTyped<RawImage>(
        "RawImage",
        Read<RawImage>([](RawImage& i, const json& p) {
            ReadGraphic(i, p);
            if (Has(p, "texture") && !p["texture"].is_null()) {
                i.SetTexture(Engine::TemplateReferences::GetAsset<Render::Texture2D>(p["texture"]));
            }
            if (auto v = J::RectValue(p, "uvRect")) {
                i.SetUvRect(*v);
            }
        }),
        Write<RawImage>([](const RawImage& i, json& p) {
            WriteGraphic(i, p);
            const Engine::Rect& uv = i.GetUvRect();
            p["uvRect"] = json::array({uv.x, uv.y, uv.width, uv.height});
        }));
    Engine::ComponentRegistry::RegisterTyped<Text>(
        "Text",
        Read<Text>([](Text& t, const json& p) {
            ReadGraphic(t, p);
            if (auto v = J::String(p, "text")) {
                t.SetText(*v);
            }
            if (Has(p, "font") && !p["font"].is_null()) {
                t.SetFont(FontRef(p["font"]));
            }
            if (auto v = J::Int(p, "fontSize")) {
                t.SetFontSize(*v);
            }
            if (auto v = J::Enum(p, "fontStyle", kFontStyles)) {
                t.SetFontStyle(*v);
            }
            if (auto v = J::Float(p, "lineSpacing")) {
                t.SetLineSpacing(*v);
            }
            if (auto v = J::Enum(p, "alignment", kAnchors)) {
                t.SetAlignment(*v);
            }
            if (auto v = J::Enum(p, "horizontalOverflow", kHorizontalModes)) {
                t.SetHorizontalOverflow(*v);
            }
            if (auto v = J::Enum(p, "verticalOverflow", kVerticalModes)) {
                t.SetVerticalOverflow(*v);
            }
            if (auto v = J::Bool(p, "resizeTextForBestFit")) {
                t.SetResizeTextForBestFit(*v);
            }
            if (auto v = J::Int(p, "resizeTextMinSize")) {
                t.SetResizeTextMinSize(*v);
            }
            if (auto v = J::Int(p, "resizeTextMaxSize")) {
                t.SetResizeTextMaxSize(*v);
            }
            if (auto v = J::Bool(p, "supportRichText")) {
                t.SetSupportRichText(*v);
            }
        }),
        Write<Text>([](const Text& t, json& p) {
            WriteGraphic(t, p);
            p["text"] = t.GetText();
            p["font"] = t.GetFont() ? t.GetFont()->GetName() : std::string();
            p["fontSize"] = t.GetFontSize();
            p["fontStyle"] = J::NameOf(t.GetFontStyle(), kFontStyles);
            p["lineSpacing"] = t.GetLineSpacing();
            p["alignment"] = J::NameOf(t.GetAlignment(), kAnchors);
            p["horizontalOverflow"] = J::NameOf(t.GetHorizontalOverflow(), kHorizontalModes);
            p["verticalOverflow"] = J::NameOf(t.GetVerticalOverflow(), kVerticalModes);
            p["resizeTextForBestFit"] = t.GetResizeTextForBestFit();
            p["resizeTextMinSize"] = t.GetResizeTextMinSize();
            p["resizeTextMaxSize"] = t.GetResizeTextMaxSize();
            p["supportRichText"] = t.GetSupportRichText();
        }));
    Engine::ComponentRegistry::RegisterTyped<LineRenderer>(
        "LineRenderer",
        Read<LineRenderer>([](LineRenderer& l, const json& p) {
            ReadGraphic(l, p);
            if (Has(p, "points")) {
                std::vector<glm::vec2> points;
                for (const auto& point : p["points"]) {
                    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
                        J::Report("points", "is not a list of [x, y]");
                        return;
                    }
                    points.emplace_back(point[0].get<float>(), point[1].get<float>());
                }
                l.SetPoints(std::move(points));
            }
            if (auto v = J::Float(p, "lineThickness")) {
                l.SetLineThickness(*v);
            }
        }),
        Write<LineRenderer>([](const LineRenderer& l, json& p) {
            WriteGraphic(l, p);
            json points = json::array();
            for (const glm::vec2& point : l.GetPoints()) {
                points.push_back(J::ToJson(point));
            }
            p["points"] = points;
            p["lineThickness"] = l.GetLineThickness();
        }));
    Engine::ComponentRegistry::RegisterTyped<Shadow>(
        "Shadow",
        Read<Shadow>([](Shadow& s, const json& p) {
            if (auto v = J::Color(p, "effectColor")) {
                s.SetEffectColor(*v);
            }
            if (auto v = J::Vec2(p, "effectDistance")) {
                s.SetEffectDistance(*v);
            }
            if (auto v = J::Bool(p, "useGraphicAlpha")) {
                s.SetUseGraphicAlpha(*v);
            }
        }),
        Write<Shadow>([](const Shadow& s, json& p) {
            p["effectColor"] = J::ToJson(s.GetEffectColor());
            p["effectDistance"] = J::ToJson(s.GetEffectDistance());
            p["useGraphicAlpha"] = s.GetUseGraphicAlpha();
        }));
    Engine::ComponentRegistry::RegisterTyped<Mask>(
        "Mask",
        Read<Mask>([](Mask& m, const json& p) {
            if (auto v = J::Bool(p, "showMaskGraphic")) {
                m.SetShowMaskGraphic(*v);
            }
        }),
        Write<Mask>([](const Mask& m, json& p) { p["showMaskGraphic"] = m.GetShowMaskGraphic(); }));
    Engine::ComponentRegistry::Register<RectMask2D>("RectMask2D");
}

void RegisterSelectables()
{
    Engine::ComponentRegistry::RegisterTyped<Button>(
        "Button",
        Read<Button>([](Button& b, const json& p) {
            ReadSelectable(b, p);
            if (Has(p, "onClick")) {
                b.SetPersistentOnClick(TemplateMethods::Read(p, "onClick"));
            }
        }),
        Write<Button>([](const Button& b, json& p) { WriteSelectable(b, p); }));
    Engine::ComponentRegistry::RegisterTyped<Toggle>(
        "Toggle",
        Read<Toggle>([](Toggle& t, const json& p) {
            ReadSelectable(t, p);
            if (Has(p, "graphic")) {
                t.SetGraphic(ComponentRef<Graphic>(p, "graphic"));
            }
            if (Has(p, "group")) {
                t.SetGroup(ComponentRef<ToggleGroup>(p, "group"));
            }
            if (auto v = J::Bool(p, "isOn")) {
                t.SetIsOnWithoutNotify(*v);
            }
        }),
        Write<Toggle>([](const Toggle& t, json& p) {
            WriteSelectable(t, p);
            p["isOn"] = t.IsOn();
        }));
    Engine::ComponentRegistry::RegisterTyped<ToggleGroup>(
        "ToggleGroup",
        Read<ToggleGroup>([](ToggleGroup& g, const json& p) {
            if (auto v = J::Bool(p, "allowSwitchOff")) {
                g.SetAllowSwitchOff(*v);
            }
        }),
        Write<ToggleGroup>([](const ToggleGroup& g, json& p) { p["allowSwitchOff"] = g.GetAllowSwitchOff(); }));
    Engine::ComponentRegistry::RegisterTyped<InputField>(
        "InputField",
        Read<InputField>([](InputField& f, const json& p) {
            ReadSelectable(f, p);
            if (Has(p, "textComponent")) {
                f.SetTextComponent(ComponentRef<Text>(p, "textComponent"));
            }
            if (Has(p, "placeholder")) {
                f.SetPlaceholder(ComponentRef<Graphic>(p, "placeholder"));
            }
            if (auto v = J::Int(p, "characterLimit")) {
                f.SetCharacterLimit(*v);
            }
            if (auto v = J::Enum(p, "contentType", kContentTypes)) {
                f.SetContentType(*v);
            }
            if (auto v = J::Enum(p, "lineType", kLineTypes)) {
                f.SetLineType(*v);
            }
            if (auto v = J::Bool(p, "readOnly")) {
                f.SetReadOnly(*v);
            }
            if (auto v = J::String(p, "text")) {
                f.SetTextWithoutNotify(*v);
            }
        }),
        Write<InputField>([](const InputField& f, json& p) {
            WriteSelectable(f, p);
            p["text"] = f.GetText();
            p["characterLimit"] = f.GetCharacterLimit();
            p["contentType"] = J::NameOf(f.GetContentType(), kContentTypes);
            p["lineType"] = J::NameOf(f.GetLineType(), kLineTypes);
            p["readOnly"] = f.IsReadOnly();
        }));
    Engine::ComponentRegistry::RegisterTyped<Slider>(
        "Slider",
        Read<Slider>([](Slider& s, const json& p) {
            ReadSelectable(s, p);
            if (Has(p, "fillRect")) {
                s.SetFillRect(ComponentRef<RectTransform>(p, "fillRect"));
            }
            if (Has(p, "handleRect")) {
                s.SetHandleRect(ComponentRef<RectTransform>(p, "handleRect"));
            }
            if (auto v = J::Enum(p, "direction", kDirections)) {
                s.SetDirection(*v);
            }
            if (auto v = J::Float(p, "minValue")) {
                s.SetMinValue(*v);
            }
            if (auto v = J::Float(p, "maxValue")) {
                s.SetMaxValue(*v);
            }
            if (auto v = J::Bool(p, "wholeNumbers")) {
                s.SetWholeNumbers(*v);
            }
            if (auto v = J::Float(p, "value")) {
                s.SetValueWithoutNotify(*v);
            }
        }),
        Write<Slider>([](const Slider& s, json& p) {
            WriteSelectable(s, p);
            p["direction"] = J::NameOf(s.GetDirection(), kDirections);
            p["minValue"] = s.GetMinValue();
            p["maxValue"] = s.GetMaxValue();
            p["wholeNumbers"] = s.GetWholeNumbers();
            p["value"] = s.GetValue();
        }));
    Engine::ComponentRegistry::RegisterTyped<ScrollRect>(
        "ScrollRect",
        Read<ScrollRect>([](ScrollRect& s, const json& p) {
            if (Has(p, "content")) {
                s.SetContent(ComponentRef<RectTransform>(p, "content"));
            }
            if (Has(p, "viewport")) {
                s.SetViewport(ComponentRef<RectTransform>(p, "viewport"));
            }
            if (auto v = J::Bool(p, "horizontal")) {
                s.SetHorizontal(*v);
            }
            if (auto v = J::Bool(p, "vertical")) {
                s.SetVertical(*v);
            }
            if (auto v = J::Enum(p, "movementType", kMovementTypes)) {
                s.SetMovementType(*v);
            }
            if (auto v = J::Float(p, "elasticity")) {
                s.SetElasticity(*v);
            }
            if (auto v = J::Bool(p, "inertia")) {
                s.SetInertia(*v);
            }
            if (auto v = J::Float(p, "decelerationRate")) {
                s.SetDecelerationRate(*v);
            }
            if (auto v = J::Float(p, "scrollSensitivity")) {
                s.SetScrollSensitivity(*v);
            }
            if (Has(p, "onBeginDrag") || Has(p, "onEndDrag")) {
                s.SetPersistentDragCalls(TemplateMethods::Read(p, "onBeginDrag"), TemplateMethods::Read(p, "onEndDrag"));
            }
        }),
        Write<ScrollRect>([](const ScrollRect& s, json& p) {
            p["horizontal"] = s.IsHorizontal();
            p["vertical"] = s.IsVertical();
            p["movementType"] = J::NameOf(s.GetMovementType(), kMovementTypes);
            p["elasticity"] = s.GetElasticity();
            p["inertia"] = s.GetInertia();
            p["decelerationRate"] = s.GetDecelerationRate();
            p["scrollSensitivity"] = s.GetScrollSensitivity();
        }));
}

void RegisterLayout()
{
    Engine::ComponentRegistry::RegisterTyped<VerticalLayoutGroup>(
        "VerticalLayoutGroup", Read<VerticalLayoutGroup>([](VerticalLayoutGroup& g, const json& p) { ReadLayoutGroup(g, p); }),
        Write<VerticalLayoutGroup>([](const VerticalLayoutGroup& g, json& p) { WriteLayoutGroup(g, p); }));
    Engine::ComponentRegistry::RegisterTyped<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup",
        Read<HorizontalLayoutGroup>([](HorizontalLayoutGroup& g, const json& p) { ReadLayoutGroup(g, p); }),
        Write<HorizontalLayoutGroup>([](const HorizontalLayoutGroup& g, json& p) { WriteLayoutGroup(g, p); }));
    Engine::ComponentRegistry::RegisterTyped<LayoutElement>(
        "LayoutElement",
        Read<LayoutElement>([](LayoutElement& e, const json& p) {
            if (auto v = J::Bool(p, "ignoreLayout")) {
                e.SetIgnoreLayout(*v);
            }
            if (auto v = J::Float(p, "minWidth")) {
                e.SetMinWidth(*v);
            }
            if (auto v = J::Float(p, "minHeight")) {
                e.SetMinHeight(*v);
            }
            if (auto v = J::Float(p, "preferredWidth")) {
                e.SetPreferredWidth(*v);
            }
            if (auto v = J::Float(p, "preferredHeight")) {
                e.SetPreferredHeight(*v);
            }
            if (auto v = J::Float(p, "flexibleWidth")) {
                e.SetFlexibleWidth(*v);
            }
            if (auto v = J::Float(p, "flexibleHeight")) {
                e.SetFlexibleHeight(*v);
            }
            if (auto v = J::Int(p, "layoutPriority")) {
                e.SetLayoutPriority(*v);
            }
        }),
        Write<LayoutElement>([](const LayoutElement& e, json& p) {
            p["ignoreLayout"] = e.GetIgnoreLayout();
            p["minWidth"] = e.GetMinWidth();
            p["minHeight"] = e.GetMinHeight();
            p["preferredWidth"] = e.GetPreferredWidth();
            p["preferredHeight"] = e.GetPreferredHeight();
            p["flexibleWidth"] = e.GetFlexibleWidth();
            p["flexibleHeight"] = e.GetFlexibleHeight();
            p["layoutPriority"] = e.GetLayoutPriority();
        }));
    Engine::ComponentRegistry::RegisterTyped<ContentSizeFitter>(
        "ContentSizeFitter",
        Read<ContentSizeFitter>([](ContentSizeFitter& f, const json& p) {
            if (auto v = J::Enum(p, "horizontalFit", kFitModes)) {
                f.SetHorizontalFit(*v);
            }
            if (auto v = J::Enum(p, "verticalFit", kFitModes)) {
                f.SetVerticalFit(*v);
            }
        }),
        Write<ContentSizeFitter>([](const ContentSizeFitter& f, json& p) {
            p["horizontalFit"] = J::NameOf(f.GetHorizontalFit(), kFitModes);
            p["verticalFit"] = J::NameOf(f.GetVerticalFit(), kFitModes);
        }));
}

void RegisterAnimation()
{
    Engine::ComponentRegistry::RegisterTyped<Animator>(
        "Animator",
        Read<Animator>([](Animator& a, const json& p) {
            if (Has(p, "controller") && !p["controller"].is_null()) {
                const json& value = p["controller"];
                if (value.is_string()) {
                    if (!a.SetControllerPath(value.get<std::string>())) {
                        J::Report("controller", "names no valid animator controller");
                    }
                } else if (auto document = Engine::TemplateReferences::GetAsset<Engine::JsonAsset>(value)) {
                    std::string error;
                    auto controller = AnimatorController::FromJson(document->GetJson(), &error);
                    if (!controller) {
                        J::Report("controller", error);
                    }
                    a.SetController(controller);
                }
            }
            if (auto v = J::Float(p, "speed")) {
                a.SetSpeed(*v);
            }
        }),
        Write<Animator>([](const Animator& a, json& p) {
            p["controller"] = a.GetControllerPath();
            p["speed"] = a.GetSpeed();
        }));
}

} // namespace

void RegisterComponents()
{
    RegisterTransforms();
    RegisterCanvas();
    RegisterGraphics();
    RegisterSelectables();
    RegisterLayout();
    RegisterAnimation();
}

} // namespace UI
