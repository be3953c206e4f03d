// Every notification name is declared once, in one table, with its body type
// beside it: a second declaration of a name is a second, possibly different,
// idea of what its body is. The test reads the source tree and lists each
// name that is declared in more than one place.

#include "platform/os/Files.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Declaration {
    std::string Name;
    std::string Place;       // "file:line"
    bool Descriptor = false; // a typed Note<...>; otherwise a text constant
};

std::size_t SkipSpace(const std::string& aText, std::size_t aAt)
{
    while (aAt < aText.size() && std::isspace(static_cast<unsigned char>(aText[aAt])))
        ++aAt;
    return aAt;
}

std::size_t SkipIdentifier(const std::string& aText, std::size_t aAt)
{
    while (aAt < aText.size() && (std::isalnum(static_cast<unsigned char>(aText[aAt])) || aText[aAt] == '_'))
        ++aAt;
    return aAt;
}

// The text of a string literal that starts at aAt (a '"'), or none.
bool ReadLiteral(const std::string& aText, std::size_t aAt, std::string& aOut)
{
    if (aAt >= aText.size() || aText[aAt] != '"')
        return false;
    const std::size_t end = aText.find('"', aAt + 1);
    if (end == std::string::npos || aText.find('\n', aAt) < end)
        return false;
    aOut = aText.substr(aAt + 1, end - aAt - 1);
    return true;
}

// From aAt: an identifier, the separator, then a string literal (spaces between).
bool NamedLiteral(const std::string& aText, std::size_t aAt, char aSeparator, std::string& aOut)
{
    const std::size_t from = SkipSpace(aText, aAt);
    const std::size_t name = SkipIdentifier(aText, from);
    if (name == from)
        return false;
    const std::size_t separator = SkipSpace(aText, name);
    if (separator >= aText.size() || aText[separator] != aSeparator)
        return false;
    return ReadLiteral(aText, SkipSpace(aText, separator + 1), aOut);
}

int LineOf(const std::string& aText, std::size_t aAt)
{
    int line = 1;
    for (std::size_t i = 0; i < aAt; ++i)
        line += aText[i] == '\n';
    return line;
}

// The typed descriptors: Note<B>, a name, then the literal in braces (over several
// lines too).
void FindDescriptors(const std::string& aText, const std::string& aFile, std::vector<Declaration>& aOut)
{
    for (std::size_t at = aText.find("Note<"); at != std::string::npos; at = aText.find("Note<", at + 1)) {
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(aText[at - 1])) || aText[at - 1] == '_'))
            continue;
        std::size_t i = at + 5;
        for (int depth = 1; i < aText.size() && depth > 0; ++i) {
            if (aText[i] == '<')
                ++depth;
            else if (aText[i] == '>')
                --depth;
            else if (aText[i] == ';' || aText[i] == '{' || aText[i] == '(')
                break;
        }
        if (i == 0 || aText[i - 1] != '>')
            continue;
        std::string value;
        if (NamedLiteral(aText, i, '{', value))
            aOut.push_back({value, aFile + ":" + std::to_string(LineOf(aText, at)), true});
    }
}

// Text constants (const char*, a name, then "=" and a literal), which count as a declaration
// when the text is a notification name.
void FindTextConstants(const std::string& aText, const std::string& aFile, std::vector<Declaration>& aOut)
{
    const std::string key = "const char*";
    for (std::size_t at = aText.find(key); at != std::string::npos; at = aText.find(key, at + 1)) {
        std::string value;
        if (NamedLiteral(aText, at + key.size(), '=', value))
            aOut.push_back({value, aFile + ":" + std::to_string(LineOf(aText, at)), false});
    }
}

void FindDeclarations(const std::string& aText, const std::string& aFile, std::vector<Declaration>& aOut)
{
    FindDescriptors(aText, aFile, aOut);
    FindTextConstants(aText, aFile, aOut);
}

// Each name declared more than once, with its places: every descriptor, and
// every text constant that spells a name some descriptor declares.
std::map<std::string, std::vector<std::string>> Repeated(const std::vector<Declaration>& aDeclarations)
{
    std::set<std::string> noteNames;
    for (const Declaration& declaration : aDeclarations) {
        if (declaration.Descriptor)
            noteNames.insert(declaration.Name);
    }
    std::map<std::string, std::vector<std::string>> places;
    for (const Declaration& declaration : aDeclarations) {
        if (noteNames.count(declaration.Name))
            places[declaration.Name].push_back(declaration.Place);
    }
    for (auto it = places.begin(); it != places.end();)
        it = it->second.size() > 1 ? std::next(it) : places.erase(it);
    return places;
}

fs::path SourceDir()
{
    if (const char* dir = std::getenv("BIKELOFT_SOURCE_DIR"))
        return dir;
    return BIKELOFT_SOURCE_DIR;
}

} // namespace

TEST(NoteNamesTest, FindsDescriptorsAndTextConstantsAndListsTheNamesDeclaredTwice)
{
    // Written with escaped quotes, so this file declares none of them itself.
    const std::string header = "struct A {\n"
                               "    static constexpr Mvc::Note<> READY{\"Fx.Ready\"};\n"
                               "    static constexpr Mvc::Note<std::shared_ptr<std::vector<int>>> LONG_ONE{\n"
                               "        \"Fx.Long\"};\n"
                               "    static constexpr Mvc::Note<bool> FLAG {  \"Fx.Flag\" };\n"
                               "    static constexpr const char* NAME = \"Fx.\";\n"
                               "    bool Same(const Mvc::Note<bool>& aNote) const;\n"
                               "};\n";
    const std::string other = "static constexpr Mvc::Note<int> FLAG_AS_INT{\"Fx.Flag\"};\n"
                              "static constexpr const char* READY = \"Fx.Ready\";\n"
                              "static constexpr const char* TITLE = \"Fx.Title\";\n"
                              "Send(A::LONG_ONE, \"Fx.Long\");\n";
    std::vector<Declaration> found;
    FindDeclarations(header, "a.h", found);
    FindDeclarations(other, "b.cpp", found);

    std::vector<std::string> seen;
    for (const Declaration& declaration : found)
        seen.push_back(declaration.Name + "@" + declaration.Place);
    EXPECT_EQ(seen, (std::vector<std::string>{"Fx.Ready@a.h:2", "Fx.Long@a.h:3", "Fx.Flag@a.h:5", "Fx.@a.h:6",
                                              "Fx.Flag@b.cpp:1", "Fx.Ready@b.cpp:2", "Fx.Title@b.cpp:3"}));

    // A text constant counts only when it spells a notification's name; a
    // name merely used as an argument is no declaration.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"Fx.Flag", {"a.h:5", "b.cpp:1"}},
        {"Fx.Ready", {"a.h:2", "b.cpp:2"}},
    };
    EXPECT_EQ(Repeated(found), expected);
}

TEST(NoteNamesTest, EveryNotificationNameIsDeclaredOnce)
{
    const fs::path source = SourceDir();
    std::vector<Declaration> found;
    int files = 0;
    for (const char* folder : {"src", "platform", "apps", "tools", "tests"}) {
        if (!fs::is_directory(source / folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp"))
                continue;
            ++files;
            FindDeclarations(Os::ReadFile(path).value_or(""), fs::relative(path, source).generic_string(), found);
        }
    }
    ASSERT_GT(files, 500) << "no source tree at " << source;
    std::size_t descriptors = 0;
    for (const Declaration& declaration : found)
        descriptors += declaration.Descriptor;
    EXPECT_GT(descriptors, 300u);

    std::ostringstream report;
    const auto repeated = Repeated(found);
    for (const auto& [name, places] : repeated) {
        report << "\n  \"" << name << "\":";
        for (const std::string& place : places)
            report << " " << place;
    }
    EXPECT_TRUE(repeated.empty()) << repeated.size()
                                  << " notification names are declared more than once:" << report.str();
}
