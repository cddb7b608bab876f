#include "CORE/CDataStore.h"
#include "CORE/ZrocBlock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace std::literals;
using Core::CDataStore;

namespace {

const std::string kSmallBlob = "core\x08\0\0\0\0\0\0\0\x0F\0\0\0subc\1a\1b\3\0\0\0xyz"s;

std::string_view blobOf(CDataStore& store) {
    char* data = nullptr;
    unsigned length = 0;
    store.serialize(&data, &length);
    return {data, length};
}

std::string valueOf(CDataStore& store, const char* section, const char* name) {
    std::string text;
    store.selectSection("%s", section);
    store.getString(name, text);
    return text;
}

}  // namespace

TEST(DataStore, HasItsLayoutAndItsHash) {
    CDataStore store;
    EXPECT_EQ(store.addEntry("a", "b", "xyz", 3)->hash, (5381u * 33 + 'a') * 33 + 'b');
    EXPECT_EQ(blobOf(store), kSmallBlob);
    EXPECT_EQ(store.addEntry(nullptr, "\xFF", nullptr, 0)->hash, 5381u * 33 - 1);
    EXPECT_NE(store.findEntry(nullptr, "ab", 3), nullptr);
    EXPECT_EQ(store.findEntry("a", "b", 4), nullptr);
}

TEST(DataStore, ReadsItsOwnBlobInEveryForm) {
    for (const std::string& value : {"tiny"s, std::string(1'100'000, 'v')})
        for (int form = 0; form < 4; ++form) {
            CDataStore store;
            store.setCompress(form & 1);
            store.setScramble(form & 2);
            store.addEntry("y", "n", "other", 5);
            store.selectSection("x");
            EXPECT_FALSE(store.replaceValue("n", "", 0));
            store.addString("n", "old");
            EXPECT_TRUE(store.replaceValue("n", value.data(), value.size()));

            const std::string_view blob = blobOf(store);
            EXPECT_EQ(blob.substr(0, 4), form & 1 ? "corZ" : "core");
            EXPECT_EQ(blob.size() < value.size(), (form & 1) && value != "tiny");
            ASSERT_EQ(store.parse(blob.data(), blob.size()), 0u);
            EXPECT_TRUE(valueOf(store, "x", "n") == value);
            EXPECT_EQ(valueOf(store, "y", "n"), "other");
        }
}

TEST(DataStore, RefusesWhatItCannotRead) {
    CDataStore store;
    EXPECT_EQ(store.parse("RIFF....", 8), 0x46464952u);
    EXPECT_EQ(store.parse("\0\0\0\0", 4), CDataStore::kDamaged);
    for (unsigned length = 1; length < kSmallBlob.size(); ++length)
        EXPECT_NE(store.parse(kSmallBlob.data(), length), 0u) << length;

    const TempFolder folder;
    ASSERT_TRUE(store.load(folder.write("100%s", kSmallBlob).c_str()));
    ASSERT_TRUE(store.save(folder.path("copy%n").c_str()));
    EXPECT_EQ(folder.read("copy%n"), kSmallBlob);
    EXPECT_FALSE(store.load(folder.write("huge", std::string(kSmallBlob).replace(24, 4, 4, '\xFF')).c_str()));
    EXPECT_EQ(valueOf(store, "a", "b"), "");
}

TEST(ZrocBlock, UnpacksStoredBytesWithinBothBuffers) {
    const std::string block = "zroc\x10\0\0\0\3\0\0\0\3\0\0\0abc"s;
    char out[5] = {};
    unsigned room = 2;
    EXPECT_EQ(Core::ZrocBlock::unpack(block.data(), block.size(), out, &room), -5);
    room = 4;
    EXPECT_EQ(Core::ZrocBlock::unpack(block.data(), block.size() - 1, out, &room), -3);
    EXPECT_EQ(Core::ZrocBlock::unpack(block.data(), block.size(), out, &room), 0);
    EXPECT_EQ(std::string(out, room), "abc");
}
