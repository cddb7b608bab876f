/*
 * Pins the stored forms of the setting store and of the parameter chunk, and the conversion of
 * parameter ids. The two fixtures each save a small known state in packed and plain form. Their
 * tests then read fields at fixed offsets, load the forms back, and overwrite single header fields
 * or cut the bytes short to see that the whole input is refused. A change of an offset or a size
 * here means that data saved earlier no longer fits.
 */
#include "CORE/Compression.h"
#include "framework/CInserFXPPIDConverter.h"
#include "framework/CPropertyManager.h"
#include "framework/CSettingStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

using Core::Bytes;

// Copies the value out because the offset need not be aligned for T. Only the first byte is range
// checked, so the caller must make sure that sizeof(T) bytes follow it.
template <class T>
T at(const Bytes& bytes, size_t offset) {
    T value;
    std::memcpy(&value, &bytes.at(offset), sizeof value);
    return value;
}

// Works on its own copy, so calls can be nested to change several fields while the source stays as
// it was.
Bytes patched(Bytes bytes, size_t offset, int32_t value) {
    std::memcpy(&bytes.at(offset), &value, sizeof value);
    return bytes;
}

const char* textAt(const Bytes& bytes, size_t offset) {
    return reinterpret_cast<const char*>(&bytes.at(offset));
}

Bytes inflateFrom(const Bytes& bytes, size_t offset) {
    return Core::zlibUncompress(Core::ByteSpan(bytes).subspan(offset), 4096).value();
}

// Holds two records of 87 bytes each: 20 bytes of fields, a name field of 64 and 3 bytes of data
// ("hi" is stored with its terminator). That makes 174 bytes of records behind a header of 52.
struct SettingStore : testing::Test {
    SettingStore() {
        store.addData("A", Bytes{1, 2, 3});
        store.addString("NAME", "hi");
        blob = store.serialize();
    }

    /// The same blob with its records as they are.
    Bytes uncompressed() const {
        // With the records inflated, the stored size at 36 has to equal the raw size of 174, and
        // the word at 44 has to be 0 to mark them as not compressed.
        Bytes plain(blob.begin(), blob.begin() + 52);
        std::ranges::copy(inflateFrom(blob, 52), std::back_inserter(plain));
        return patched(patched(plain, 36, 174), 44, 0);
    }

    CSettingStore store;
    Bytes blob;
};

TEST_F(SettingStore, WritesTheLayoutThatProjectsHold) {
    using Words = std::array<int32_t, 5>;
    const auto size = static_cast<int32_t>(blob.size());
    EXPECT_STREQ(textAt(blob, 0), "ID_STORED_SETTING");
    // From offset 32: total size, stored size without the header, raw size, compression flag and
    // number of records.
    EXPECT_EQ(at<Words>(blob, 32), (Words{size, size - 52, 174, 1, 2}));

    const Bytes records = inflateFrom(blob, 52);
    EXPECT_STREQ(textAt(records, 87), "CSET");
    // The last word is the start of the name field: 0x454D414E is "NAME" when its bytes are read
    // in little-endian order.
    EXPECT_EQ(at<Words>(records, 87 + 4), (Words{0, 87, 64, 3, 0x454D414E}));
    EXPECT_STREQ(textAt(records, 87 + 84), "hi");
    EXPECT_TRUE(CSettingStore().serialize().empty());
}

// The input lies in a record of the very store that parses it, so parse must not drop the old
// records before it is done with the bytes. Both forms lead to the same serialized blob.
TEST_F(SettingStore, ReadsBothFormsEvenFromItsOwnRecord) {
    for (const Bytes& form : {blob, uncompressed()}) {
        CSettingStore reader;
        reader.addData("OLD", form);
        ASSERT_TRUE(reader.parse(*reader.getData("OLD")));
        EXPECT_EQ(reader.serialize(), blob);
    }
}

// A second "A" without data hides the first: getData still finds a record, while hasData wants
// content. The name of 70 characters is longer than the 64 byte field, yet the full name must
// still find its record after a round trip.
TEST_F(SettingStore, AnswersTheLastRecordOfAName) {
    const std::string longName(70, 'n');
    store.addData("A", {});
    store.addData(longName, Bytes{'a', 'b'});
    ASSERT_TRUE(store.parse(store.serialize()));
    EXPECT_TRUE(store.getData("A"));
    EXPECT_FALSE(store.hasData("A"));
    EXPECT_EQ(store.getString(longName), "ab") << "a text without a terminator ends with its record";
}

TEST_F(SettingStore, RefusesADamagedBlobWhole) {
    const Bytes plain = uncompressed();
    // Start of the second record in the plain form. Its size is at +8 and its data size at +16,
    // where 4 instead of 3 would reach one byte past the record (84 + 4 > 87).
    constexpr size_t kSecond = 52 + 87;
    std::vector<Bytes> damaged{patched(blob, 36, -1),           patched(blob, 40, INT_MAX),
                               patched(blob, 40, 173),          patched(blob, 56, 0),
                               patched(plain, 40, 8),           patched(plain, 40, -1),
                               patched(plain, kSecond + 8, 0),  patched(plain, kSecond + 8, INT_MAX),
                               patched(plain, kSecond + 16, 4), patched(plain, kSecond + 16, -1)};
    for (size_t size = 0; size < blob.size(); ++size)
        damaged.emplace_back(blob.begin(), blob.begin() + size);
    for (const Bytes& bytes : damaged) {
        EXPECT_FALSE(store.parse(bytes)) << "case " << &bytes - damaged.data();
        // The fixture put "A" into this store, so a refused blob also clears what was there
        // before.
        EXPECT_FALSE(store.getData("A"));
    }
}

// Both chunks are saved while "second" is 5, then the defaults return it to 0. The tests can thus
// tell from 5 or 0 whether a chunk was applied.
struct ParameterChunk : testing::Test {
    ParameterChunk() {
        manager.addParameter({"first", "", "", 0, 1, 0.25f, 0, kHiddenFromHost});
        second = manager.addParameter({"second", "", "", -3, 7, 5, 0});
        packed = manager.getStateData();
        manager.packChunks = false;
        plain = manager.getStateData();
        manager.resetToDefaults();
    }

    CPropertyManager manager;
    ParameterProperty* second;
    Bytes packed;
    Bytes plain;
};

TEST_F(ParameterChunk, WritesTheLayoutThatPresetsHold) {
    using Words = std::array<int32_t, 7>;
    using Values = std::array<float, 3>;
    EXPECT_STREQ(textAt(packed, 0), "ppCh");
    // From offset 20: header size, version word, compression flag, stored size, raw size, record
    // size and number of records, where 2 * 64 = 128. Each record ends with value, minimum and
    // maximum, three floats from offset 52 to 64.
    EXPECT_EQ(at<Words>(packed, 20), (Words{48, 4096, 1, static_cast<int32_t>(packed.size()) - 48, 128, 64, 2}));
    const Bytes records = inflateFrom(packed, 48);
    EXPECT_STREQ(textAt(records, 64), "second");
    EXPECT_EQ(at<Values>(records, 64 + 52), (Values{5, -3, 7}));
    EXPECT_EQ(second->hostIndex, 0) << "hidden parameters are stored but not numbered";
}

TEST_F(ParameterChunk, IsFoundBehindOtherBytes) {
    for (Bytes chunk : {packed, plain}) {
        // The bytes put in front begin with the tag itself, so the search must go on after a false
        // match and find the real chunk at offset 5.
        chunk.insert(chunk.begin(), {'p', 'p', 'C', 'h', 'x'});
        manager.resetToDefaults();
        EXPECT_TRUE(manager.holdsStateData(chunk));
        EXPECT_TRUE(manager.setStateData(chunk, nullptr));
        EXPECT_EQ(second->getValue(), 5);
    }
}

TEST_F(ParameterChunk, ChangesNothingWhenDamaged) {
    // Several cases keep count * record size equal to the raw size, so that this check alone can't
    // refuse them: 2^24 * 64 = 2^30, 1 * 64 = 64 and 4 * 32 = 128. In the last one, (2^26 + 2) *
    // 64 is 2^32 + 128, which wraps to 128.
    std::vector<Bytes> damaged{
        patched(packed, 20, -1),
        patched(packed, 20, INT_MAX),
        patched(packed, 24, 0x1000000),
        patched(packed, 52, 0),
        patched(patched(packed, 36, 1 << 30), 44, 1 << 24),
        patched(patched(plain, 36, 64), 44, 1),  // more stored than raw
        patched(patched(plain, 40, 32), 44, 4),
        patched(plain, 44, (1 << 26) + 2),  // agrees only in 32 bits
    };
    for (size_t size = 0; size < packed.size(); ++size)
        damaged.emplace_back(packed.begin(), packed.begin() + size);
    for (const Bytes& bytes : damaged) {
        EXPECT_FALSE(manager.holdsStateData(bytes)) << "case " << &bytes - damaged.data();
        EXPECT_FALSE(manager.setStateData(bytes, nullptr)) << "case " << &bytes - damaged.data();
        EXPECT_EQ(second->getValue(), 0);
    }
}

// Pad 2 counts from zero and is written as 3, while slot 3 is written as it is. Only the numbers
// or %i right after kPad and FX are replaced, so the 1 of EQ1 and later format marks stay as text.
// An id that can't be converted gives an empty string.
TEST(IdConverter, MovesIdsToItsPadAndSlot) {
    const CInserFXPPIDConverter converter(2, 3, true);
    const std::pair<const char*, const char*> cases[] = {
        {"#FX#kPad1FX0EQ1_Freq", "#FX#kPad3FX3EQ1_Freq"},
        {"#FX#kPad1FX12Mix", "#FX#kPad3FX3Mix"},
        {"#FX#kPad%iFX%iGain", "#FX#kPad3FX3Gain"},
        {"#FX#kPad%iFX%i%s%n%i", "#FX#kPad3FX3%s%n%i"},
        {"#FX#kPad1FX", "#FX#kPad3FX3"},
        {"#FX#kPad1", ""},
        {"#", ""},
        {"kBypass", "kBypass"},
        {"_kInputGain", ""},
    };
    for (const auto& [stored, converted] : cases)
        EXPECT_EQ(converter.convertId(stored), converted);
}

}  // namespace
