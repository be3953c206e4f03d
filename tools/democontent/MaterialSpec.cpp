#include "tools/democontent/MaterialSpec.h"
#include "platform/text/Ascii.h"

#include "platform/render/Material.h"
#include "platform/text/Hex.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <utility>

namespace DemoContent {

namespace {

nlohmann::json ColourJson(const Render::Color& aColour)
{
    // Rounds to thousandths and divides as double, so the JSON holds 0.68 and not
    // 0.6800000071525574, which the bare float would print. Adding 0.5 before truncation rounds
    // correctly for values of zero and above.
    const auto round = [](float aValue) {
        return static_cast<double>(static_cast<int>(aValue * 1000.0f + 0.5f)) / 1000.0;
    };
    return nlohmann::json::array({round(aColour.r), round(aColour.g), round(aColour.b), round(aColour.a)});
}

// Words are matched as whole tokens of the name ("red" in "vn850_red", not in "shredder").
bool HasToken(const std::string& aName, std::string_view aWord)
{
    // Cuts the name into runs of letters and digits; any other character separates. Digits belong
    // to the token, so "red2" does not match "red". Case matters, so callers must lower the name
    // first.
    std::size_t start = 0;
    while (start <= aName.size()) {
        std::size_t end = start;
        while (end < aName.size() && std::isalnum(static_cast<unsigned char>(aName[end])))
            ++end;
        if (aName.compare(start, end - start, aWord) == 0 && end - start == aWord.size())
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

nlohmann::json MaterialSpec::ToDocument() const
{
    nlohmann::json doc = {{"format", "bikeloft-material"}, {"version", 1}, {"shader", Shader}};
    // The nested braces make an object, since nlohmann reads a list of pairs that start with
    // strings that way. This assignment replaces the whole value, so it must come before single
    // colours are added by key; the same holds for "floats" below.
    doc["colors"] = {{"_Color", ColourJson(Color)}};
    if (Shader == "Standard") {
        const auto round = [](float aValue) {
            return static_cast<double>(static_cast<int>(aValue * 1000.0f + 0.5f)) / 1000.0;
        };
        doc["colors"]["_SpecColor"] = ColourJson(SpecColor);
        doc["floats"] = {{"_Shininess", round(Shininess)}};
        // A negative Metallic means the spec has no metallic-roughness values, and both keys are
        // left out. Zero is a real value and is written.
        if (Metallic >= 0.0f) {
            doc["floats"]["_Metallic"] = round(Metallic);
            doc["floats"]["_Roughness"] = round(Roughness);
        }
        if (ClearCoat > 0.0f) {
            doc["floats"]["_ClearCoat"] = round(ClearCoat);
            doc["floats"]["_ClearCoatRoughness"] = round(ClearCoatRoughness);
        }
        // One positive channel is enough to count as glowing; alpha is not looked at.
        if (Emission.r > 0.0f || Emission.g > 0.0f || Emission.b > 0.0f)
            doc["colors"]["_EmissionColor"] = ColourJson(Emission);
    }
    if (!MainTexture.empty())
        doc["textures"] = {{"_MainTex", MainTexture}};
    return doc;
}

std::shared_ptr<Render::Material> MaterialSpec::ToMaterial() const
{
    // Create can yield null for the shader, and the caller then gets null too, so the result needs
    // a check.
    auto material = Render::Material::Create(Shader);
    if (!material)
        return nullptr;
    material->SetName(Name);
    material->SetColor(Color);
    if (Shader == "Standard") {
        material->SetColor("_SpecColor", SpecColor);
        material->SetFloat("_Shininess", Shininess);
        if (Metallic >= 0.0f) {
            material->SetFloat("_Metallic", Metallic);
            material->SetFloat("_Roughness", Roughness);
        }
        if (ClearCoat > 0.0f) {
            material->SetFloat("_ClearCoat", ClearCoat);
            material->SetFloat("_ClearCoatRoughness", ClearCoatRoughness);
        }
        if (Emission.r > 0.0f || Emission.g > 0.0f || Emission.b > 0.0f)
            material->SetColor("_EmissionColor", Emission);
    }
    return material;
}

std::optional<Render::Color> ParseHexColour(std::string_view aText)
{
    std::string text(aText);
    // Whitespace goes from anywhere in the text, so "# 1A 2B 3C" is accepted. The unsigned char
    // parameter matters because isspace is undefined for negative values.
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char aChar) { return std::isspace(aChar); }),
               text.end());
    if (!text.empty() && text.front() == '#')
        text.erase(0, 1);
    else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.erase(0, 2);
    // Exactly six digits must remain after the prefix. Short forms such as "#FFF" and eight digits
    // with alpha give nullopt.
    if (text.size() != 6 || !Text::IsHex(text))
        return std::nullopt;
    // Red is in the top byte: "#FF8000" gives 1.0, about 0.502 and 0.0. Alpha is set to 1.
    const unsigned value = static_cast<unsigned>(std::stoul(text, nullptr, 16));
    return Render::Color(static_cast<float>((value >> 16) & 0xFF) / 255.0f,
                         static_cast<float>((value >> 8) & 0xFF) / 255.0f, static_cast<float>(value & 0xFF) / 255.0f,
                         1.0f);
}

std::optional<Render::Color> ColourOfWord(std::string_view aName)
{
    // Order matters: the first entry found in the name wins, wherever the word stands in it.
    // "black_red" gives red, and "matte_black" gives black because "matte" comes later. Finish
    // words such as "chrome" therefore stay at the end, as a fallback for names without a hue.
    // Keys must be lower case and free of separators, or HasToken can't match them.
    static const std::pair<const char*, Render::Color> kWords[] = {
        {"red", {0.68f, 0.06f, 0.06f, 1}},      {"rd", {0.68f, 0.06f, 0.06f, 1}},
        {"black", {0.05f, 0.05f, 0.06f, 1}},    {"blk", {0.05f, 0.05f, 0.06f, 1}},
        {"bk", {0.05f, 0.05f, 0.06f, 1}},       {"white", {0.88f, 0.88f, 0.86f, 1}},
        {"wht", {0.88f, 0.88f, 0.86f, 1}},      {"wh", {0.88f, 0.88f, 0.86f, 1}},
        {"blue", {0.08f, 0.2f, 0.6f, 1}},       {"blu", {0.08f, 0.2f, 0.6f, 1}},
        {"bl", {0.08f, 0.2f, 0.6f, 1}},         {"green", {0.08f, 0.36f, 0.16f, 1}},
        {"grn", {0.08f, 0.36f, 0.16f, 1}},      {"gn", {0.08f, 0.36f, 0.16f, 1}},
        {"yellow", {0.9f, 0.72f, 0.06f, 1}},    {"yel", {0.9f, 0.72f, 0.06f, 1}},
        {"ylw", {0.9f, 0.72f, 0.06f, 1}},       {"orange", {0.9f, 0.38f, 0.04f, 1}},
        {"org", {0.9f, 0.38f, 0.04f, 1}},       {"orn", {0.9f, 0.38f, 0.04f, 1}},
        {"silver", {0.7f, 0.71f, 0.73f, 1}},    {"slv", {0.7f, 0.71f, 0.73f, 1}},
        {"sil", {0.7f, 0.71f, 0.73f, 1}},       {"grey", {0.36f, 0.37f, 0.39f, 1}},
        {"gray", {0.36f, 0.37f, 0.39f, 1}},     {"gry", {0.36f, 0.37f, 0.39f, 1}},
        {"brown", {0.36f, 0.2f, 0.1f, 1}},      {"brn", {0.36f, 0.2f, 0.1f, 1}},
        {"tan", {0.6f, 0.42f, 0.24f, 1}},       {"sand", {0.72f, 0.62f, 0.44f, 1}},
        {"beige", {0.76f, 0.68f, 0.54f, 1}},    {"camo", {0.3f, 0.33f, 0.2f, 1}},
        {"olive", {0.3f, 0.33f, 0.16f, 1}},     {"gold", {0.8f, 0.6f, 0.2f, 1}},
        {"bronze", {0.55f, 0.38f, 0.2f, 1}},    {"purple", {0.36f, 0.12f, 0.5f, 1}},
        {"pink", {0.86f, 0.4f, 0.6f, 1}},       {"matte", {0.15f, 0.15f, 0.16f, 1}},
        {"chrome", {0.78f, 0.79f, 0.8f, 1}},    {"carbon", {0.1f, 0.1f, 0.11f, 1}},
        {"titanium", {0.55f, 0.54f, 0.52f, 1}},
    };
    const std::string name = Text::ToLowerAscii(aName);
    for (const auto& [word, colour] : kWords) {
        if (HasToken(name, word))
            return colour;
    }
    return std::nullopt;
}

MaterialSpec MaterialOfFinish(const std::string& aName, Finish aFinish, const std::optional<Render::Color>& aPaint)
{
    MaterialSpec spec;
    spec.Name = aName;
    // The specular colour and shininess stay for the lit shader; metallic
    // and roughness are what the metallic-roughness one draws.
    const auto set = [&](Render::Color aColour, float aSpecular, float aShininess, float aMetallic, float aRoughness) {
        // Sets every value the two outputs need for a metallic-roughness surface. Shader is left
        // at the spec's default, and the specular colour is a grey with three equal channels.
        spec.Color = aColour;
        spec.SpecColor = Render::Color(aSpecular, aSpecular, aSpecular, 1.0f);
        spec.Shininess = aShininess;
        spec.Metallic = aMetallic;
        spec.Roughness = aRoughness;
    };
    // The paint replaces just the base colour; shine and roughness still come from the finish.
    // Finish::Black with a red paint gives a red surface with roughness 0.55 and no clear coat
    // set.
    switch (aFinish) {
    case Finish::Paint:
        // Clear-coated paint: a satin base under a polished lacquer.
        set(aPaint.value_or(Render::Color(0.6f, 0.6f, 0.62f, 1.0f)), 0.55f, 0.55f, 0.0f, 0.4f);
        spec.ClearCoat = 1.0f;
        spec.ClearCoatRoughness = 0.04f;
        break;
    case Finish::Black:
        set(aPaint.value_or(Render::Color(0.07f, 0.07f, 0.08f, 1.0f)), 0.25f, 0.3f, 0.0f, 0.55f);
        break;
    case Finish::Chrome:
        set(aPaint.value_or(Render::Color(0.78f, 0.79f, 0.81f, 1.0f)), 1.0f, 0.85f, 1.0f, 0.06f);
        break;
    case Finish::Metal:
        // Brushed aluminium.
        set(aPaint.value_or(Render::Color(0.46f, 0.47f, 0.49f, 1.0f)), 0.45f, 0.45f, 1.0f, 0.38f);
        break;
    case Finish::Rubber:
        set(aPaint.value_or(Render::Color(0.05f, 0.05f, 0.05f, 1.0f)), 0.06f, 0.08f, 0.0f, 0.9f);
        break;
    case Finish::Leather:
        set(aPaint.value_or(Render::Color(0.12f, 0.1f, 0.09f, 1.0f)), 0.15f, 0.18f, 0.0f, 0.7f);
        break;
    case Finish::Glass:
        set(aPaint.value_or(Render::Color(0.2f, 0.24f, 0.28f, 1.0f)), 0.9f, 0.9f, 0.0f, 0.04f);
        break;
    case Finish::Accent:
        // Anodised or plated trim.
        set(aPaint.value_or(Render::Color(0.82f, 0.55f, 0.12f, 1.0f)), 0.6f, 0.5f, 0.8f, 0.3f);
        break;
    case Finish::Lamp:
        // Lamps skip set() because an unlit shader gets just its colour: both outputs leave out
        // specular, metallic and emission values unless the shader is "Standard".
        spec.Shader = "Unlit/Color";
        spec.Color = aPaint.value_or(Render::Color(1.0f, 0.97f, 0.88f, 1.0f));
        break;
    case Finish::TailLamp:
        spec.Shader = "Unlit/Color";
        spec.Color = aPaint.value_or(Render::Color(0.75f, 0.04f, 0.04f, 1.0f));
        break;
    }
    return spec;
}

} // namespace DemoContent
