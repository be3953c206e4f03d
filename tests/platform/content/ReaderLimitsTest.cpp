// Limits of the content readers against data built to exhaust them: long
// dependency chains, deep object trees and archives that expand enormously.

#include "tests/support/NoAssets.h"
#include "platform/content/AssetBundleManifest.h"
#include "platform/content/BundleArchive.h"
#include "platform/content/TemplateAsset.h"
#include "platform/content/TemplateReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Player.h"
#include "platform/engine/Transform.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

using Engine::Testing::NoAssets;

std::string Name(int aIndex)
{
    return "b" + std::to_string(aIndex);
}

TEST(BundleManifestLimits, ALongChainResolvesInOrderWithoutRecursion)
{
    // b0 needs b1, which needs b2, ... and the last needs b0 again.
    constexpr int kCount = 30000;
    // The last index wraps round: b29999 needs (29999 + 1) % 30000, which is b0.
    Engine::AssetBundleManifest manifest;
    for (int i = 0; i < kCount; ++i)
        manifest.Add({Name(i), "", {Name((i + 1) % kCount)}});
    // A resolver that called itself for each dependency would go about 30000 calls deep here and
    // could overflow the stack.
    const std::vector<std::string> all = manifest.GetAllDependencies("b0");
    ASSERT_EQ(all.size(), std::size_t(kCount - 1)) << "the cycle back to b0 does not list it";
    EXPECT_EQ(all.front(), Name(kCount - 1)) << "the deepest dependency comes first";
    EXPECT_EQ(all.back(), "b1");
}

TEST(BundleManifestLimits, SharedAndMissingDependenciesAreListedOnce)
{
    Engine::AssetBundleManifest manifest;
    // Traced: ui needs shared, so shared and ui come first. Next is bike, whose shared is already
    // listed and whose missing is not, so missing comes before bike. The later mentions of missing
    // and ui in this line add nothing.
    manifest.Add({"app", "", {"ui", "bike", "missing", "ui"}});
    manifest.Add({"ui", "", {"shared"}});
    manifest.Add({"bike", "", {"shared", "missing"}});
    manifest.Add({"shared", "", {}});
    // Each bundle after what it needs, an unknown one where it is first named.
    EXPECT_EQ(manifest.GetAllDependencies("app"), (std::vector<std::string>{"shared", "ui", "missing", "bike"}));
}

// Builds a template with a single line of objects, n0 at the root and n<aLevels> as the leaf.
// Chain(2) holds n0, n1 and n2: three objects, two levels below the root.
std::string Chain(int aLevels)
{
    json object = {{"name", "n" + std::to_string(aLevels)}};
    // Works from the leaf outwards, wrapping the object so far in its parent. The moves matter:
    // copying would duplicate the whole subtree at every level.
    for (int level = aLevels - 1; level >= 0; --level) {
        json parent = {{"name", "n" + std::to_string(level)}, {"children", json::array()}};
        parent["children"].push_back(std::move(object));
        object = std::move(parent);
    }
    return json{{"format", "bikeloft-template"}, {"version", 1}, {"root", std::move(object)}}.dump();
}

class TemplateLimits : public ::testing::Test {
protected:
    // Runs after a failed test too, so objects left by an assertion that stopped early don't reach
    // the next one.
    void TearDown() override { Engine::Player::Reset(); }
    NoAssets _assets;
};

TEST_F(TemplateLimits, AVeryDeepTemplateIsRefusedByItsDepthLimit)
{
    // Written as text: a document built as a value could not be destroyed
    // without recursion either.
    std::string text = R"({"format": "bikeloft-template", "version": 1, "root": )";
    // Each turn opens an object and its children array; the second loop closes both with "]}", and
    // the last brace closes the document. The text is therefore valid JSON, and its depth is the
    // sole reason to refuse it.
    for (int i = 0; i < 30000; ++i)
        text += R"({"name": "n", "children": [)";
    text += R"({"name": "leaf"})";
    for (int i = 0; i < 30000; ++i)
        text += "]}";
    text += "}";
    std::string error;
    EXPECT_EQ(Engine::BuildTemplateAsset(text, "deep", "template deep", _assets, error), nullptr);
    // The error starts with the label passed as the third argument, so a log line tells which
    // template was refused.
    EXPECT_NE(error.find("template deep: nests deeper than"), std::string::npos) << error;
}

TEST_F(TemplateLimits, TheObjectWalkStopsAtItsDepthLimit)
{
    // Within the parser's limit, but one object level beyond the walk's.
    std::string error;
    EXPECT_EQ(Engine::BuildTemplateAsset(Chain(Engine::TemplateReader::kMaxObjectDepth + 1), "deep", "template deep",
                                         _assets, error),
              nullptr);
    // Checks for the walk's own message. The parser's limit reports different words, so this also
    // proves that the text got past the parser.
    EXPECT_NE(error.find("objects nest deeper than " + std::to_string(Engine::TemplateReader::kMaxObjectDepth)),
              std::string::npos)
        << error;

    // Exactly at the limit the build has to succeed, which pins the boundary from both sides.
    Engine::GameObject* root = Engine::BuildTemplateAsset(Chain(Engine::TemplateReader::kMaxObjectDepth), "deep",
                                                          "template deep", _assets, error);
    ASSERT_NE(root, nullptr) << error;
    Engine::Transform* leaf = root->GetTransform();
    int levels = 0;
    // Each object in the chain has one child, except the leaf with none, where the loop ends. The
    // count is of steps down from the root, so the limit allows kMaxObjectDepth levels below it.
    while (leaf->GetChildCount() == 1) {
        leaf = leaf->GetChild(0);
        ++levels;
    }
    EXPECT_EQ(levels, Engine::TemplateReader::kMaxObjectDepth);
    EXPECT_EQ(leaf->GetGameObject()->GetName(), "n" + std::to_string(levels));
    // The built root belongs to no scene check here, so the test destroys it itself.
    Engine::DestroyImmediate(root);
}

TEST_F(TemplateLimits, SiblingsKeepTheirDocumentOrder)
{
    // Nested children under a and c, with b between them, would expose a walk that mixes up levels
    // or visits siblings in reverse.
    const std::string text = json{{"format", "bikeloft-template"},
                                  {"version", 1},
                                  {"root",
                                   {{"name", "r"},
                                    {"children",
                                     {{{"name", "a"}, {"children", {{{"name", "a1"}}, {{"name", "a2"}}}}},
                                      {{"name", "b"}},
                                      {{"name", "c"}, {"children", {{{"name", "c1"}}}}}}}}}}
                                 .dump();
    std::string error;
    Engine::GameObject* root = Engine::BuildTemplateAsset(text, "r", "template r", _assets, error);
    ASSERT_NE(root, nullptr) << error;
    Engine::Transform* transform = root->GetTransform();
    ASSERT_EQ(transform->GetChildCount(), 3);
    EXPECT_EQ(transform->GetChild(0)->GetGameObject()->GetName(), "a");
    EXPECT_EQ(transform->GetChild(1)->GetGameObject()->GetName(), "b");
    EXPECT_EQ(transform->GetChild(2)->GetGameObject()->GetName(), "c");
    // Paths start below the object searched from, so the root's own name is left out.
    EXPECT_NE(transform->Find("a/a2"), nullptr);
    EXPECT_EQ(transform->GetChild(0)->GetChild(1)->GetGameObject()->GetName(), "a2");
    EXPECT_NE(transform->Find("c/c1"), nullptr);
    Engine::DestroyImmediate(root);
}

// Keeps the low 16 bits and drops the rest, low byte first as zip files need: 0x21 becomes 21 00.
void Put16(std::string& aOut, std::uint32_t aValue)
{
    aOut += char(aValue & 0xff);
    aOut += char((aValue >> 8) & 0xff);
}

// Low half first: 0x04034b50 becomes 50 4b 03 04, which begins with the letters PK.
void Put32(std::string& aOut, std::uint32_t aValue)
{
    Put16(aOut, aValue & 0xffff);
    Put16(aOut, aValue >> 16);
}

// A zip archive of entries that each inflate to aChunks times 16 MiB of
// zeros. Full flushes reset the compressor, so one compressed chunk repeats
// and the archive is made without compressing gigabytes.
std::string ArchiveOfZeros(const std::vector<std::string>& aNames, int aChunks)
{
    constexpr std::size_t kChunk = std::size_t(16) << 20;
    const std::string zeros(kChunk, '\0');
    z_stream stream{};
    // The negative window size asks for raw deflate data without the zlib header and trailer,
    // which is the form zip entries hold.
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
    auto deflateSome = [&stream](const std::string& aIn, int aFlush) {
        // For 16 MiB of input this reserves 171868 bytes. Zeros shrink roughly a thousandfold, so
        // that is ample, and the fixed part leaves room when the input is empty.
        std::string out(aIn.size() / 100 + 4096, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(aIn.data()));
        stream.avail_in = uInt(aIn.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = uInt(out.size());
        EXPECT_NE(deflate(&stream, aFlush), Z_STREAM_ERROR);
        // All input must go in with one call, because the lambda does not loop; leftover bytes
        // would make the size and checksum below wrong.
        EXPECT_EQ(stream.avail_in, 0u);
        // avail_out is the space left over, so this trims the buffer to the bytes actually
        // written.
        out.resize(out.size() - stream.avail_out);
        return out;
    };
    const std::string first = deflateSome(zeros, Z_FULL_FLUSH);
    // Compressed after a full flush, so it refers to nothing before it and ends on a byte
    // boundary. That is what allows copies of it to be placed one after another.
    const std::string repeated = deflateSome(zeros, Z_FULL_FLUSH);
    // With no input left, this just adds the final block that ends the stream.
    const std::string last = deflateSome(std::string(), Z_FINISH);
    deflateEnd(&stream);
    // The first chunk counts as one, so 56 chunks are first plus 55 copies. aChunks has to be at
    // least 1, or the data would hold more than size says.
    std::string data = first;
    for (int i = 1; i < aChunks; ++i)
        data += repeated;
    data += last;
    const uLong chunkCrc = crc32(0L, reinterpret_cast<const Bytef*>(zeros.data()), uInt(zeros.size()));
    // Extends the checksum chunk by chunk from that of a single one, without running over the full
    // inflated data.
    uLong crc = chunkCrc;
    for (int i = 1; i < aChunks; ++i)
        crc = crc32_combine(crc, chunkCrc, z_off_t(kChunk));
    // The zip field has 32 bits: 56 chunks are 939524096 bytes and fit, while 256 chunks would
    // wrap to 0.
    const std::uint32_t size = std::uint32_t(kChunk * std::size_t(aChunks));

    std::string archive;
    std::string directory;
    for (const std::string& name : aNames) {
        // Taken before the local header is written, since the directory entry must point at that
        // header's start.
        const std::uint32_t offset = std::uint32_t(archive.size());
        // Writes either of the two zip headers, which share most of their fields in the same
        // order. The central form adds a version field at the front and, before the name, the
        // comment length, disk number, attributes and the offset of the local header.
        auto header = [&](std::string& aOut, bool aCentral) {
            Put32(aOut, aCentral ? 0x02014b50 : 0x04034b50);
            if (aCentral)
                Put16(aOut, 20);
            Put16(aOut, 20);
            Put16(aOut, 0);
            // Method 8 is deflate, matching the raw stream made above.
            Put16(aOut, 8);
            Put16(aOut, 0);
            Put16(aOut, 0x21);
            Put32(aOut, std::uint32_t(crc));
            Put32(aOut, std::uint32_t(data.size()));
            Put32(aOut, size);
            Put16(aOut, std::uint32_t(name.size()));
            Put16(aOut, 0);
            if (aCentral) {
                Put16(aOut, 0);
                Put16(aOut, 0);
                Put16(aOut, 0);
                Put32(aOut, 0);
                Put32(aOut, offset);
            }
            aOut += name;
        };
        header(archive, false);
        archive += data;
        // Directory entries are gathered apart, because the central directory has to follow the
        // data of all entries.
        header(directory, true);
    }
    const std::uint32_t directoryOffset = std::uint32_t(archive.size());
    archive += directory;
    // The end record, by which a reader finds the directory: two disk numbers, the entry count
    // twice, the directory's size and offset, and an empty comment.
    Put32(archive, 0x06054b50);
    Put16(archive, 0);
    Put16(archive, 0);
    Put16(archive, std::uint32_t(aNames.size()));
    Put16(archive, std::uint32_t(aNames.size()));
    Put32(archive, std::uint32_t(directory.size()));
    Put32(archive, directoryOffset);
    Put16(archive, 0);
    return archive;
}

class ArchiveLimits : public ::testing::Test {
protected:
    // The limits are static and outlive a test, so values set by one would otherwise apply to the
    // next.
    void TearDown() override { Engine::BundleArchive::SetLimits({}); }
};

TEST_F(ArchiveLimits, AnArchiveOfZerosIsRefusedBeforeItsEntriesAreAllocated)
{
    // About 1.8 MB on disk, two entries of 896 MiB each once inflated.
    const std::string archive = ArchiveOfZeros({"a.bin", "b.bin"}, 56);
    // Makes sure the archive really is small, under 2 MiB, so that its inflated size is what gets
    // it refused.
    EXPECT_LT(archive.size(), std::size_t(2) << 20);
    std::string error;
    // No limits are set before this call, so it runs into the default for the sum: 2 times 896 MiB
    // is 1792 MiB.
    EXPECT_EQ(Engine::BundleArchive::ReadMemory(archive, error), nullptr);
    EXPECT_NE(error.find("archive entries add up to more than the limit of"), std::string::npos) << error;

    // Room for the size, but not for the ratio: refused all the same.
    Engine::BundleArchive::SetLimits({std::uint64_t(4) << 30, 0});
    // The 0 given as the ratio does not switch the check off; the message still speaks of 200
    // times.
    EXPECT_EQ(Engine::BundleArchive::ReadMemory(archive, error), nullptr);
    EXPECT_NE(error.find("archive entry a.bin expands more than 200 times"), std::string::npos) << error;
}

TEST_F(ArchiveLimits, EntriesEachWithinTheirRatioMayNotAddUpToABomb)
{
    // Two entries of 32 MiB from about 64 KB: each within a ratio of 2000,
    // together far more than 20 times the archive.
    Engine::BundleArchive::SetLimits({std::uint64_t(4) << 30, 2000});
    // Each entry is two chunks, 32 MiB, and shrinks by about a thousand, which stays below the
    // ratio of 2000 set for single entries.
    const std::string archive = ArchiveOfZeros({"a.bin", "b.bin"}, 2);
    std::string error;
    EXPECT_EQ(Engine::BundleArchive::ReadMemory(archive, error), nullptr);
    // 67108864 is 2 entries times 2 chunks times 16777216 bytes. The third limit was left out
    // above, and 20 is what applies then.
    EXPECT_NE(error.find("archive entries add up to 67108864 bytes, more than 20 times the archive's"),
              std::string::npos)
        << error;
    // Allowed more, the same archive is read.
    Engine::BundleArchive::SetLimits({std::uint64_t(4) << 30, 2000, 2000});
    // The third value raises the allowed ratio for the whole archive to 2000, above the roughly
    // 1000 this one reaches.
    EXPECT_NE(Engine::BundleArchive::ReadMemory(archive, error), nullptr) << error;
}

TEST_F(ArchiveLimits, EntriesWithinTheLimitsAreReadAndChecked)
{
    // Leaves ample room on all three limits: one entry of 32 MiB against 64 MiB, and a ratio near
    // 1000 against 2000.
    Engine::BundleArchive::SetLimits({std::uint64_t(64) << 20, 2000, 2000});
    std::string error;
    const auto archive = Engine::BundleArchive::ReadMemory(ArchiveOfZeros({"one.bin"}, 2), error);
    ASSERT_NE(archive, nullptr) << error;
    const std::string* entry = archive->Find("one.bin");
    ASSERT_NE(entry, nullptr);
    // The size is checked along with the content, because an empty string would pass the search
    // for nonzero bytes below.
    EXPECT_EQ(entry->size(), std::size_t(32) << 20);
    EXPECT_EQ(entry->find_first_not_of('\0'), std::string::npos);

    // The sum counts: two such entries are over a limit of 48 MiB.
    Engine::BundleArchive::SetLimits({std::uint64_t(48) << 20, 2000, 2000});
    // The first entry takes 32 of the 48 MiB and fits; the second brings the sum to 64, so the
    // error has to name two.bin.
    EXPECT_EQ(Engine::BundleArchive::ReadMemory(ArchiveOfZeros({"one.bin", "two.bin"}, 2), error), nullptr);
    EXPECT_NE(error.find("at entry two.bin"), std::string::npos) << error;
}

} // namespace
