#pragma once
// Byte streams of the data files. A read stream holds the whole file and
// never reads past its end: a short read marks the stream failed, and counts
// taken from the file are checked against the bytes that remain before
// anything is allocated from them. A write stream collects the bytes and
// writes them when it is closed, so that a failed write is seen.
#include <cstdint>
#include <cstdio>
#include <cstring>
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

    // A string as the record format stores it: int32 length counting the
    // terminating zero, then the bytes (none for length 1).
    bool ReadString(std::string& s);

private:
    std::vector<uint8_t> m_Bytes;
    size_t m_Pos = 0;
    bool m_Failed = false;
};

class cOutStream {
public:
    void Write(const void* src, size_t n)
    {
        const uint8_t* p = static_cast<const uint8_t*>(src);
        m_Bytes.insert(m_Bytes.end(), p, p + n);
    }
    template <class T>
    void WriteValue(const T& value)
    {
        Write(&value, sizeof(T));
    }
    void WriteInt32(int32_t value) { Write(&value, 4); }
    void WriteString(const std::string& s);

    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }
    std::vector<uint8_t>& Bytes() { return m_Bytes; }

private:
    std::vector<uint8_t> m_Bytes;
};

// Data files: an int32 data version, then the payload.
// Opening for reading sets LoadDataVersion from the first four bytes (a file
// shorter than that leaves it unchanged). Returns null when the file cannot
// be opened.
cInStream* OpenDataFileRead(const char* path);
void CloseDataFile(cInStream* stream);

// A write stream that starts with CurrentDataVersion; the file is created at
// once (null when it cannot be), the bytes go out when it is closed.
class cDataFileWriter : public cOutStream {
public:
    explicit cDataFileWriter(FILE* file) : m_File(file) {}
    ~cDataFileWriter();
    bool Close();

private:
    FILE* m_File;
};
cDataFileWriter* OpenDataFileWrite(const char* path);
// Writes and closes; false when the write or the close failed.
bool CloseDataFile(cDataFileWriter* stream);

// Whole-file helpers.
bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes);
bool WriteWholeFile(const char* path, const void* data, size_t size);
