/*
 * Makes shaders by name from registered or built-in definitions and keeps them for the next
 * request. A request first looks among the shaders already made; otherwise include lines are
 * replaced in each source, the keyword rules that apply are picked from the expanded text, and the
 * shader is built from both. Registration only changes these inputs and drops the made shaders
 * that may depend on them, so the next request builds anew. All of it lives in one shared state.
 */
#include "platform/render/ShaderLibrary.h"

#include "platform/render/BuiltinShaders.h"
#include "platform/render/RenderLog.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

namespace Render {

namespace {

// The made shaders are derived from the definitions, includes and keywords, so a change to one of
// those must drop the entries it affects. Global defaults do not go into a shader and need no such
// step.
struct LibraryState {
    std::map<std::string, ShaderDefinition> registered;
    std::map<std::string, std::string> includes;
    std::map<std::string, ShaderProperty> globalDefaults;
    std::vector<ShaderKeyword> keywords;
    std::map<std::string, std::shared_ptr<Shader>> made;
};

LibraryState& State()
{
    static LibraryState state;
    return state;
}

// Registered parts come before built-in ones of the same name. The result points into the map or
// to aBuiltin, so aBuiltin must live as long as the result is used.
const std::string* FindInclude(const std::string& aName, std::string& aBuiltin)
{
    const auto& includes = State().includes;
    if (auto it = includes.find(aName); it != includes.end())
        return &it->second;
    if (const char* builtin = BuiltinShaders::FindInclude(aName)) {
        aBuiltin = builtin;
        return &aBuiltin;
    }
    return nullptr;
}

// The name of an include line (#include "Name"), or empty.
std::string IncludeName(const std::string& aLine)
{
    const std::size_t start = aLine.find_first_not_of(" \t");
    if (start == std::string::npos || aLine.compare(start, 8, "#include") != 0)
        return {};
    const std::size_t open = aLine.find('"', start + 8);
    // A missing opening quote carries through as npos, so one check below covers both quotes.
    const std::size_t close = open == std::string::npos ? open : aLine.find('"', open + 1);
    // Only blanks may follow the closing quote; with other text there the line is not taken as an
    // include.
    if (close == std::string::npos || aLine.find_first_not_of(" \t", close + 1) != std::string::npos)
        return {};
    return aLine.substr(open + 1, close - open - 1);
}

// Replaces include lines by their parts, parts within parts too; a part
// that takes itself in again is an error.
bool Expand(const std::string& aShader, const std::string& aSource, std::set<std::string>& aOpen, std::string& aOut)
{
    // Each line is written with a line break, even a last one that had none, so a part cannot run
    // into the line after its include.
    std::istringstream lines(aSource);
    std::string line;
    while (std::getline(lines, line)) {
        const std::string name = IncludeName(line);
        if (name.empty()) {
            aOut += line;
            aOut += '\n';
            continue;
        }
        // Declared here so that it outlives the nested call, which may read the part from it.
        std::string builtin;
        const std::string* part = FindInclude(name, builtin);
        if (!part) {
            LogError("Render: shader " + aShader + " includes an unknown part: " + name);
            return false;
        }
        // aOpen holds the parts being expanded right now. If A includes B and B includes A, the
        // second insert of A fails and the recursion ends.
        if (!aOpen.insert(name).second) {
            LogError("Render: shader " + aShader + " includes " + name + " within itself");
            return false;
        }
        const bool expanded = Expand(aShader, *part, aOpen, aOut);
        // Taken out again once done, so the same part may appear twice side by side.
        aOpen.erase(name);
        if (!expanded)
            return false;
    }
    return true;
}

// Whether a source names aWord as a whole identifier.
bool Names(const std::string& aSource, const std::string& aWord)
{
    // The cast is needed because isalnum is undefined for negative char values.
    const auto identifier = [](char aChar) { return std::isalnum(static_cast<unsigned char>(aChar)) || aChar == '_'; };
    // A match inside a longer identifier does not count, so the search goes on one character
    // later: FOG is not found in FOG_ON, but is in "FOG FOG_ON".
    for (std::size_t at = aSource.find(aWord); at != std::string::npos; at = aSource.find(aWord, at + 1)) {
        const std::size_t end = at + aWord.size();
        if ((at == 0 || !identifier(aSource[at - 1])) && (end == aSource.size() || !identifier(aSource[end])))
            return true;
    }
    return false;
}

// The keyword rules whose keyword the shader's sources name.
std::vector<ShaderKeyword> KeywordsOf(const ShaderDefinition& aDefinition)
{
    // Built-in rules come first, then registered ones in their order; the Shader constructor hands
    // out keyword bits in that order.
    std::vector<ShaderKeyword> rules = BuiltinShaders::Keywords();
    for (const ShaderKeyword& rule : State().keywords)
        rules.push_back(rule);
    std::vector<ShaderKeyword> used;
    for (const ShaderKeyword& rule : rules) {
        for (const ShaderVariant& variant : aDefinition.variants) {
            if (Names(variant.vertexSource, rule.name) || Names(variant.fragmentSource, rule.name)) {
                used.push_back(rule);
                // One mention is enough: without the break a rule would be added once for each
                // variant that names it.
                break;
            }
        }
    }
    return used;
}

// Works on its own copy, so a registered definition keeps its include lines and a later SetInclude
// can still take effect. One source that fails to expand means no shader at all.
std::shared_ptr<Shader> Make(const std::string& aName, ShaderDefinition aDefinition)
{
    for (ShaderVariant& variant : aDefinition.variants) {
        for (std::string* source : {&variant.vertexSource, &variant.fragmentSource}) {
            std::set<std::string> open;
            std::string expanded;
            if (!Expand(aName, *source, open, expanded))
                return nullptr;
            *source = std::move(expanded);
        }
    }
    if (aDefinition.variants.empty()) {
        LogError("Render: shader " + aName + " has no variant");
        return nullptr;
    }
    // Must follow the expansion, so keywords named only in an included part are found, and precede
    // the move of the variants below.
    std::vector<ShaderKeyword> keywords = KeywordsOf(aDefinition);
    return std::make_shared<Shader>(aName, aDefinition.renderQueue, std::move(aDefinition.properties),
                                    std::move(aDefinition.variants), std::move(keywords));
}

} // namespace

void ShaderLibrary::Register(const std::string& aName, ShaderDefinition aDefinition)
{
    LibraryState& state = State();
    auto it = state.registered.find(aName);
    // Registering an equal definition again keeps the made shader and its compiled programs.
    if (it != state.registered.end() && it->second == aDefinition)
        return;
    state.registered.insert_or_assign(aName, std::move(aDefinition));
    // Only this name is made anew at the next Find. Whoever still holds the earlier shader keeps
    // using that one.
    state.made.erase(aName);
}

void ShaderLibrary::SetInclude(const std::string& aName, std::string aSource)
{
    LibraryState& state = State();
    auto it = state.includes.find(aName);
    if (it != state.includes.end() && it->second == aSource)
        return;
    state.includes.insert_or_assign(aName, std::move(aSource));
    // Any shader may take the part in.
    state.made.clear();
}

void ShaderLibrary::RegisterKeyword(ShaderKeyword aKeyword)
{
    LibraryState& state = State();
    // The whole rule is compared, so the same keyword may be registered again with another
    // property to watch.
    if (std::find(state.keywords.begin(), state.keywords.end(), aKeyword) != state.keywords.end())
        return;
    state.keywords.push_back(std::move(aKeyword));
    // Which shaders use a keyword is decided when they are made, so they all have to be made
    // again.
    state.made.clear();
}

void ShaderLibrary::RegisterGlobalDefault(ShaderProperty aProperty)
{
    // Copied first, because the property that holds the name is moved in the next statement.
    std::string name = aProperty.name;
    State().globalDefaults.insert_or_assign(std::move(name), std::move(aProperty));
}

std::vector<std::string> ShaderLibrary::GetNames()
{
    // The set sorts the names and merges one that is both built-in and registered.
    std::set<std::string> names;
    for (const std::string& name : BuiltinShaders::GetNames())
        names.insert(name);
    for (const auto& [name, definition] : State().registered)
        names.insert(name);
    return {names.begin(), names.end()};
}

std::shared_ptr<Shader> ShaderLibrary::Find(const std::string& aName)
{
    LibraryState& state = State();
    if (auto it = state.made.find(aName); it != state.made.end())
        return it->second;
    std::shared_ptr<Shader> shader;
    // A registered definition hides the built-in one of that name, even when it fails to make a
    // shader.
    if (auto it = state.registered.find(aName); it != state.registered.end()) {
        shader = Make(aName, it->second);
    } else if (std::optional<ShaderDefinition> builtin = BuiltinShaders::Find(aName)) {
        shader = Make(aName, std::move(*builtin));
    }
    // Failures are not kept, so the next Find tries again and logs again.
    if (shader)
        state.made.emplace(aName, shader);
    return shader;
}

// The pointer stays good while other defaults are added, and ends with Reset. Registering the same
// name again changes the value it points to.
const ShaderProperty* ShaderLibrary::FindGlobalDefault(const std::string& aName)
{
    const auto& defaults = State().globalDefaults;
    auto it = defaults.find(aName);
    return it == defaults.end() ? nullptr : &it->second;
}

// Built-in shaders can still be found afterwards, since they come from BuiltinShaders and not from
// this state.
void ShaderLibrary::Reset()
{
    State() = LibraryState{};
}

} // namespace Render
