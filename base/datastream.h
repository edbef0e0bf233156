#pragma once
// Byte streams of the data files. A read stream holds the whole file and
// never reads past its end: a short read marks the stream failed, and counts
// taken from the file are checked against the bytes that remain before
// anything is allocated from them.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

class cInStream {
public:
    cInStream() = default;
    explicit cInStream(std::vector<uint8_t> bytes) : m_Bytes(std::move(bytes)) {}
    cInStream(const void* data, size_t size)
        : m_Bytes(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size) {}

    size_t Remaining() const { return m_Bytes.size() - m_Pos; }
    size_t Position() const { return m_Pos; }
    bool Failed() const { return m_Failed; }
    void Fail() { m_Failed = true; }

    bool Read(void* dst, size_t n)
    {
        if (m_Failed || n > Remaining()) {
            m_Failed = true;
            return false;
        }
        if (n)
            memcpy(dst, m_Bytes.data() + m_Pos, n);
        m_Pos += n;
        return true;
    }
    // The next n bytes to read in place, or null (and the stream failed)
    // when fewer remain.
    const uint8_t* Take(size_t n)
    {
        if (m_Failed || n > Remaining()) {
            m_Failed = true;
            return nullptr;
        }
        const uint8_t* at = m_Bytes.data() + m_Pos;
        m_Pos += n;
        return at;
    }
    bool Skip(size_t n)
    {
        if (m_Failed || n > Remaining()) {
            m_Failed = true;
            return false;
        }
        m_Pos += n;
        return true;
    }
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
    // True when the n bytes at the two positions are the same.
    bool BytesEqual(size_t a, size_t b, size_t n) const
    {
        const size_t size = m_Bytes.size();
        return a <= size && b <= size && n <= size - a && n <= size - b &&
               (n == 0 || memcmp(m_Bytes.data() + a, m_Bytes.data() + b, n) == 0);
    }

    // A string as the record format stores it: int32 length counting the
    // terminating zero, then the bytes (none for length 1).
    bool ReadString(std::string& s);

private:
    std::vector<uint8_t> m_Bytes;
    size_t m_Pos = 0;
    size_t m_Noted = SIZE_MAX;
    bool m_Failed = false;
};

// A write stream collects its bytes in memory, or streams them to an open
// file in blocks so that a large file never has to fit in memory at once.
// A failed file write is remembered and reported by Finish; the writes after
// it are dropped.
class cOutStream {
public:
    static constexpr size_t FileBlockSize = size_t{1} << 20;

    cOutStream() = default;
    explicit cOutStream(FILE* file, size_t blockSize = FileBlockSize);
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
