#pragma once
// Byte streams of the data files. A read stream never reads past the end of
// its data: a short read marks the stream failed, and counts taken from the
// data are checked against the bytes that remain before anything is
// allocated from them. It holds its data in memory, or reads an open file in
// blocks, so that a large file never has to fit in memory at once.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class cInStream {
public:
    static constexpr size_t FileBlockSize = size_t{1} << 20;

    cInStream() = default;
    explicit cInStream(std::vector<uint8_t> bytes) : m_Bytes(std::move(bytes)) { m_End = m_Size = m_Bytes.size(); }
    cInStream(const void* data, size_t size)
        : m_Bytes(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size)
    {
        m_End = m_Size = size;
    }
    // Reads size bytes of an open file from its current position; the
    // stream closes the file.
    cInStream(FILE* file, size_t size, size_t blockSize = FileBlockSize);
    ~cInStream();
    cInStream(const cInStream&) = delete;
    cInStream& operator=(const cInStream&) = delete;

    size_t Remaining() const { return m_Size - m_Pos; }
    size_t Position() const { return m_Pos; }
    bool Failed() const { return m_Failed; }
    void Fail() { m_Failed = true; }

    bool Read(void* dst, size_t n)
    {
        if (m_Failed || n > m_End - m_Pos) {
            if (!Fetch(n))
                return false;
        }
        if (n)
            memcpy(dst, Here(), n);
        m_Pos += n;
        return true;
    }
    // The next n bytes to read in place, or null (and the stream failed)
    // when fewer remain. They stay valid until the next read.
    const uint8_t* Take(size_t n)
    {
        if (m_Failed || n > m_End - m_Pos) {
            if (!Fetch(n))
                return nullptr;
        }
        const uint8_t* at = Here();
        m_Pos += n;
        return at;
    }
    bool Skip(size_t n);
    template <class T>
    bool ReadValue(T& value)
    {
        return Read(&value, sizeof(T));
    }
    bool ReadInt32(int32_t& value) { return Read(&value, 4); }

    // Reads a list count and checks that count items of at least minItemBytes
    // each can still be in the stream.
    bool ReadCount(int32_t& count, size_t minItemBytes)
    {
        if (!ReadInt32(count))
            return false;
        if (count < 0 || (minItemBytes && static_cast<size_t>(count) > Remaining() / minItemBytes)) {
            m_Failed = true;
            return false;
        }
        return true;
    }

    // A reader may note a position for its caller: an entry of a stage cell
    // notes where its cell lies, so that the stage finds records that differ
    // only there.
    void Note() { m_Noted = m_Pos; }
    void ForgetNote() { m_Noted = SIZE_MAX; }
    size_t Noted() const { return m_Noted; }
    // Keeps the bytes from a position already read at hand (for BytesEqual)
    // until Keep is asked again; SIZE_MAX keeps nothing.
    void Keep(size_t position) { m_Keep = position; }
    // True when the next n bytes are at hand for BytesEqual; false, without
    // failing the stream, when fewer remain.
    bool Ahead(size_t n) { return (!m_Failed && n <= m_End - m_Pos) || AheadFar(n); }
    // True when the n bytes at the two positions are at hand and the same.
    bool BytesEqual(size_t a, size_t b, size_t n) const
    {
        return a >= m_Start && b >= m_Start && a <= m_End && b <= m_End && n <= m_End - a && n <= m_End - b &&
               SameBytes(m_Bytes.data() + (a - m_Start), m_Bytes.data() + (b - m_Start), n);
    }

    // A string as the record format stores it: int32 length counting the
    // terminating zero, then the bytes (none for length 1).
    bool ReadString(std::string& s);

private:
    const uint8_t* Here() const { return m_Bytes.data() + (m_Pos - m_Start); }
    bool AheadFar(size_t n);
    // The stage compares every record with the one before it, and records
    // that differ mostly do so in their first words: compared in place a word
    // at a time, most comparisons end before a call would have begun.
    static bool SameBytes(const uint8_t* a, const uint8_t* b, size_t n)
    {
        for (; n >= 8; n -= 8, a += 8, b += 8) {
            uint64_t x, y;
            memcpy(&x, a, 8);
            memcpy(&y, b, 8);
            if (x != y)
                return false;
        }
        return n == 0 || memcmp(a, b, n) == 0;
    }
    // Makes the next n bytes available; false (and the stream failed) when
    // fewer remain or the file cannot be read.
    bool Fetch(size_t n);

    // The bytes from position m_Start up to m_End; in memory, all of them.
    std::vector<uint8_t> m_Bytes;
    size_t m_Start = 0;
    size_t m_End = 0;
    size_t m_Size = 0;
    size_t m_Pos = 0;
    size_t m_Noted = SIZE_MAX;
    size_t m_Keep = SIZE_MAX;
    FILE* m_File = nullptr;
    bool m_Failed = false;
};

// A write stream collects its bytes in memory, or streams them to an open
// file in blocks so that a large file never has to fit in memory at once.
// A file stream fills one half of its block while a thread of its own
// writes the other, so that making the bytes and writing them overlap. A
// failed file write is remembered and reported by Finish; the writes after
// it are dropped.
class cOutStream {
public:
    static constexpr size_t FileBlockSize = size_t{1} << 20;

    cOutStream();
    explicit cOutStream(FILE* file, size_t blockSize = FileBlockSize);
    ~cOutStream();
    cOutStream(const cOutStream&) = delete;
    cOutStream& operator=(const cOutStream&) = delete;

    void Write(const void* src, size_t n)
    {
        if (n <= static_cast<size_t>(m_Limit - m_End)) {
            if (n)
                memcpy(m_End, src, n);
            m_End += n;
            return;
        }
        WriteSlow(src, n);
    }
    // n bytes at the end of the stream for the caller to fill at once; they
    // stay valid until the next write.
    uint8_t* Append(size_t n)
    {
        if (n > static_cast<size_t>(m_Limit - m_End))
            MakeRoom(n);
        uint8_t* at = m_End;
        m_End += n;
        return at;
    }
    template <class T>
    void WriteValue(const T& value)
    {
        Write(&value, sizeof(T));
    }
    void WriteInt32(int32_t value) { Write(&value, 4); }
    void WriteString(const std::string& s);

    // Bytes written so far.
    size_t Position() const { return m_Sent + static_cast<size_t>(m_End - m_Block.data()); }
    // Overwrites four bytes written earlier: a count that is known only once
    // what it counts has been written. Bytes already sent to the file are
    // rewritten by Finish.
    void PatchInt32(size_t position, int32_t value);

    // The bytes of a memory stream (none for a file stream).
    const std::vector<uint8_t>& Bytes() const;
    std::vector<uint8_t> TakeBytes();

    // A file stream sends what it holds and the patches and flushes the file
    // (which stays open); false when any write failed. A memory stream has
    // nothing to send.
    bool Finish();
    bool Failed() const { return m_Failed; }

private:
    void WriteSlow(const void* src, size_t n);
    void MakeRoom(size_t n);
    // Sends the block to the file and starts it again.
    void Send();
    // Waits until the writing thread has written what it was given.
    void WaitForSender();
    void StopSender();

    struct cSender;
    std::unique_ptr<cSender> m_Sender;

    // Memory: the bytes, sized to their capacity while written (the used
    // part ends at m_End). File: the block being filled.
    mutable std::vector<uint8_t> m_Block;
    uint8_t* m_End = nullptr;
    mutable uint8_t* m_Limit = nullptr;
    FILE* m_File = nullptr;
    size_t m_Sent = 0;
    struct cPatch {
        size_t position;
        int32_t value;
    };
    std::vector<cPatch> m_Patches;
    bool m_Failed = false;
};

// Data files: an int32 data version, then the payload.
// Opening for reading sets LoadDataVersion from the first four bytes (a file
// shorter than that leaves it unchanged). Returns null when the file cannot
// be opened.
cInStream* OpenDataFileRead(const char* path);
void CloseDataFile(cInStream* stream);

// Writes a data file through SaveReplacing: CurrentDataVersion, then what
// write puts into the stream. False when write returns false or the file
// could not be written; the file on disk is then the one there was before.
bool SaveDataFile(const char* path, const std::function<bool(cOutStream&)>& write);

// Whole-file helpers. The write replaces the file on success only (SaveReplacing).
bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes);
bool WriteWholeFile(const char* path, const void* data, size_t size);
