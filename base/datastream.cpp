#include "base/datastream.h"

#include "base/datarecord.h"
#include "base/platform.h"
#include "base/strutil.h"

bool cInStream::ReadString(std::string& s)
{
    int32_t length;
    if (!ReadInt32(length))
        return false;
    if (length < 0 || (length > 1 && static_cast<size_t>(length) > Remaining())) {
        m_Failed = true;
        return false;
    }
    if (length <= 1) {
        // Length 1 is the empty string with no bytes after it.
        s.clear();
        return true;
    }
    const char* p = reinterpret_cast<const char*>(m_Bytes.data() + m_Pos);
    s.assign(p, strnlen(p, static_cast<size_t>(length)));
    m_Pos += static_cast<size_t>(length);
    return true;
}

void cOutStream::WriteString(const std::string& s)
{
    // Strings go out up to their first zero byte, at most 5119 bytes.
    size_t n = strnlen(s.c_str(), s.size());
    if (n > FormatBufferSize - 1)
        n = FormatBufferSize - 1;
    WriteInt32(static_cast<int32_t>(n + 1));
    if (n) {
        Write(s.data(), n);
        m_Bytes.push_back(0);
    }
}

bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes)
{
    FILE* f = Platform().OpenFile(path, "rb");
    if (!f)
        return false;
    bytes.clear();
    // One read of the known size; the loop covers files that grow meanwhile
    // or report no size.
    long size = (fseek(f, 0, SEEK_END) == 0) ? ftell(f) : -1;
    fseek(f, 0, SEEK_SET);
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        bytes.resize(fread(bytes.data(), 1, bytes.size(), f));
    }
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        bytes.insert(bytes.end(), buf, buf + n);
    bool ok = !ferror(f);
    fclose(f);
    return ok;
}

bool WriteWholeFile(const char* path, const void* data, size_t size)
{
    FILE* f = Platform().OpenFile(path, "wb");
    if (!f)
        return false;
    bool ok = size == 0 || fwrite(data, 1, size, f) == size;
    return (fclose(f) == 0) && ok;
}

cInStream* OpenDataFileRead(const char* path)
{
    // A null or empty path is looked up as "err", which never exists.
    if (!path || !*path)
        path = "err";
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes))
        return nullptr;
    cInStream* stream = new cInStream(std::move(bytes));
    int32_t version;
    if (stream->Remaining() >= 4) {
        stream->ReadInt32(version);
        LoadDataVersion = version;
    } else {
        stream->Fail();
    }
    return stream;
}

void CloseDataFile(cInStream* stream)
{
    delete stream;
}

cDataFileWriter::~cDataFileWriter()
{
    if (m_File)
        fclose(m_File);
}

bool cDataFileWriter::Close()
{
    if (!m_File)
        return false;
    const auto& bytes = Bytes();
    bool ok = bytes.empty() || fwrite(bytes.data(), 1, bytes.size(), m_File) == bytes.size();
    ok = (fclose(m_File) == 0) && ok;
    m_File = nullptr;
    return ok;
}

cDataFileWriter* OpenDataFileWrite(const char* path)
{
    if (!path || !*path)
        return nullptr;
    FILE* f = Platform().OpenFile(path, "wb");
    if (!f)
        return nullptr;
    cDataFileWriter* stream = new cDataFileWriter(f);
    stream->WriteInt32(CurrentDataVersion);
    return stream;
}

bool CloseDataFile(cDataFileWriter* stream)
{
    if (!stream)
        return false;
    bool ok = stream->Close();
    delete stream;
    return ok;
}
