#include "base/datastream.h"

#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path.c_str(), bytes)) << path;
    return bytes;
}

FILE* FileWith(const std::string& path, const std::vector<uint8_t>& bytes)
{
    EXPECT_TRUE(WriteWholeFile(path.c_str(), bytes.data(), bytes.size()));
    return fopen(path.c_str(), "rb");
}

}

// A file stream sends whole blocks, puts a count written late in front of
// what it counts (in the block at hand or, once sent, in the file), and
// reports a failed write at the end.
TEST(OutStream, AFileStreamWritesBlocksAndLatePatches)
{
    const std::string path = TestDir() + "stream.bin";
    FILE* f = fopen(path.c_str(), "w+b");
    ASSERT_NE(f, nullptr);
    cOutStream memory;
    {
        cOutStream out(f, 16);
        for (cOutStream* s : {&out, &memory}) {
            s->WriteInt32(0);
            for (int i = 0; i < 40; ++i)
                s->WriteInt32(i * 3);
            const size_t late = s->Position();
            s->WriteInt32(0);
            s->WriteString("a name");
            s->PatchInt32(0, 40);
            s->PatchInt32(late, -7);
        }
        EXPECT_EQ(out.Position(), memory.Position());
        EXPECT_TRUE(out.Finish());
        EXPECT_TRUE(out.Bytes().empty());
    }
    fclose(f);
    EXPECT_EQ(FileBytes(path), memory.Bytes());
    int32_t first;
    memcpy(&first, memory.Bytes().data(), 4);
    EXPECT_EQ(first, 40);

#ifndef _WIN32
    FILE* full = fopen("/dev/full", "wb");
    if (full) {
        cOutStream out(full, 16);
        for (int i = 0; i < 100; ++i)
            out.WriteInt32(i);
        EXPECT_FALSE(out.Finish());
        EXPECT_TRUE(out.Failed());
        fclose(full);
    }
#endif
}

// A file read in blocks of 8 bytes gives what the same bytes in memory
// give: values and strings across block ends, skips past what is at hand,
// bytes kept at hand for comparison, and a failure at the end of the data.
TEST(InStream, AFileReadInBlocksReadsAsMemory)
{
    cOutStream out;
    for (int i = 0; i < 10; ++i)
        out.WriteInt32(i);
    out.WriteString("a string longer than a block");
    for (int i = 0; i < 10; ++i)
        out.WriteInt32(100 + i);
    const std::vector<uint8_t> bytes = out.Bytes();
    const std::string path = TestDir() + "in.bin";

    cInStream memory(bytes);
    cInStream file(FileWith(path, bytes), bytes.size(), 8);
    for (cInStream* in : {&memory, &file}) {
        int32_t v = -1;
        ASSERT_TRUE(in->ReadInt32(v));
        EXPECT_EQ(v, 0);
        in->Keep(0);
        ASSERT_TRUE(in->Skip(8));
        ASSERT_TRUE(in->ReadInt32(v));
        EXPECT_EQ(v, 3);
        ASSERT_TRUE(in->Ahead(8));
        EXPECT_TRUE(in->BytesEqual(0, 0, 16));
        EXPECT_FALSE(in->BytesEqual(0, 4, 4));
        in->Keep(SIZE_MAX);
        ASSERT_TRUE(in->Skip(24));
        std::string s;
        ASSERT_TRUE(in->ReadString(s));
        EXPECT_EQ(s, "a string longer than a block");
        ASSERT_TRUE(in->Skip(20));
        int32_t count = 0;
        EXPECT_FALSE(in->ReadCount(count, 8)) << "five values remain, not eight bytes each";
        EXPECT_TRUE(in->Failed());
    }

    // A file shorter than its size said fails where it ends.
    cInStream cut(FileWith(TestDir() + "cut.bin", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 10)),
                  bytes.size(), 8);
    int32_t v;
    EXPECT_TRUE(cut.ReadInt32(v));
    EXPECT_TRUE(cut.ReadInt32(v));
    EXPECT_FALSE(cut.ReadInt32(v));
    EXPECT_TRUE(cut.Failed());
}

// Two stretches of bytes that differ in one byte are told apart wherever the
// byte lies: in a whole word, at a word's edge or in the bytes after the
// last whole word; equal stretches of any length are the same.
TEST(InStream, BytesEqualFindsADifferenceAnywhere)
{
    constexpr size_t Length = 21;
    for (size_t length : {size_t{0}, size_t{1}, size_t{8}, size_t{16}, Length}) {
        std::vector<uint8_t> bytes(2 * Length);
        for (size_t i = 0; i < Length; ++i)
            bytes[i] = bytes[Length + i] = static_cast<uint8_t>(i * 7 + 1);
        cInStream in(bytes);
        ASSERT_TRUE(in.Ahead(bytes.size()));
        EXPECT_TRUE(in.BytesEqual(0, Length, length)) << length;
    }
    for (size_t differs : {0, 5, 7, 8, 15, 16, 20}) {
        std::vector<uint8_t> bytes(2 * Length);
        for (size_t i = 0; i < Length; ++i)
            bytes[i] = bytes[Length + i] = static_cast<uint8_t>(i * 7 + 1);
        bytes[Length + differs] ^= 0x40;
        cInStream in(bytes);
        ASSERT_TRUE(in.Ahead(bytes.size()));
        EXPECT_FALSE(in.BytesEqual(0, Length, Length)) << differs;
        EXPECT_TRUE(in.BytesEqual(0, Length, differs)) << "the bytes before it are the same: " << differs;
    }
}
