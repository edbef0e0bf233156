#include "base/datastream.h"

#include "base/datarecord.h"
#include "base/platform.h"
#include "base/savereplacing.h"
#include "base/strutil.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

cInStream::cInStream(FILE* file, size_t size, size_t blockSize) : m_Size(size), m_File(file)
{
    // A small file needs no whole block (most data files are a few
    // kilobytes, and the block is cleared when it is made).
    const size_t block = blockSize < 16 ? 16 : blockSize;
    m_Bytes.resize(size < block ? (size < 16 ? 16 : size) : block);
}

cInStream::~cInStream()
{
    if (m_File)
        fclose(m_File);
}

bool cInStream::Fetch(size_t n)
{
    if (m_Failed || n > Remaining()) {
        m_Failed = true;
        return false;
    }
    if (!m_File) {
        m_Failed = true;
        return false;
    }
    // The bytes still wanted (from the kept position, else the next one)
    // move to the front of the buffer, and the rest of it is read.
    const size_t from = m_Keep < m_Pos && m_Keep >= m_Start ? m_Keep : m_Pos;
    const size_t kept = m_End - from;
    if (kept)
        memmove(m_Bytes.data(), m_Bytes.data() + (from - m_Start), kept);
    m_Start = from;
    const size_t wanted = (m_Pos - from) + n;
    if (wanted > m_Bytes.size())
        m_Bytes.resize(wanted);
    size_t room = m_Bytes.size() - kept;
    if (room > m_Size - m_End)
        room = m_Size - m_End;
    const size_t got = room ? fread(m_Bytes.data() + kept, 1, room, m_File) : 0;
    m_End += got;
    if (n > m_End - m_Pos) {
        // The file ended early or could not be read.
        m_Failed = true;
        return false;
    }
    return true;
}

bool cInStream::Skip(size_t n)
{
    if (m_Failed || n > Remaining()) {
        m_Failed = true;
        return false;
    }
    if (n <= m_End - m_Pos || !m_File) {
        m_Pos += n;
        return true;
    }
    // Past what is at hand: the file goes on from the new position.
    m_Pos += n;
    if (fseek(m_File, static_cast<long>(m_Pos), SEEK_SET) != 0) {
        m_Failed = true;
        return false;
    }
    m_Start = m_End = m_Pos;
    return true;
}

bool cInStream::AheadFar(size_t n)
{
    if (m_Failed || n > Remaining())
        return false;
    return n <= m_End - m_Pos || Fetch(n);
}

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
    const char* p = reinterpret_cast<const char*>(Take(static_cast<size_t>(length)));
    if (!p)
        return false;
    s.assign(p, strnlen(p, static_cast<size_t>(length)));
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
        uint8_t* at = Append(n + 1);
        memcpy(at, s.data(), n);
        at[n] = 0;
    }
}

struct cOutStream::cSender {
    FILE* file = nullptr;
    std::vector<uint8_t> block;   // the half being written
    size_t size = 0;              // its bytes to write
    bool busy = false;
    bool quit = false;
    bool failed = false;
    std::mutex lock;
    std::condition_variable changed;
    std::thread thread;

    void Run()
    {
        std::unique_lock<std::mutex> guard(lock);
        for (;;) {
            changed.wait(guard, [&] { return busy || quit; });
            if (!busy)
                return;
            const size_t n = size;
            guard.unlock();
            const bool ok = fwrite(block.data(), 1, n, file) == n;
            guard.lock();
            failed = failed || !ok;
            busy = false;
            changed.notify_all();
        }
    }
};

cOutStream::cOutStream() = default;

cOutStream::cOutStream(FILE* file, size_t blockSize) : m_File(file)
{
    const size_t half = blockSize / 2 < 16 ? 16 : blockSize / 2;
    m_Block.resize(half);
    m_End = m_Block.data();
    m_Limit = m_End + m_Block.size();
    auto sender = std::make_unique<cSender>();
    sender->file = file;
    sender->block.resize(half);
    try {
        sender->thread = std::thread([s = sender.get()] { s->Run(); });
        m_Sender = std::move(sender);
    } catch (const std::system_error&) {
        // No thread to be had: the stream writes its blocks itself.
    }
}

cOutStream::~cOutStream()
{
    StopSender();
}

void cOutStream::WaitForSender()
{
    if (!m_Sender)
        return;
    std::unique_lock<std::mutex> guard(m_Sender->lock);
    m_Sender->changed.wait(guard, [&] { return !m_Sender->busy; });
    if (m_Sender->failed)
        m_Failed = true;
}

void cOutStream::StopSender()
{
    if (!m_Sender)
        return;
    WaitForSender();
    {
        std::lock_guard<std::mutex> guard(m_Sender->lock);
        m_Sender->quit = true;
    }
    m_Sender->changed.notify_all();
    m_Sender->thread.join();
    m_Sender.reset();
}

void cOutStream::WriteSlow(const void* src, size_t n)
{
    const uint8_t* p = static_cast<const uint8_t*>(src);
    if (m_File) {
        // A file stream fills and sends whole blocks.
        while (n) {
            if (m_End == m_Limit)
                Send();
            size_t part = static_cast<size_t>(m_Limit - m_End);
            if (part > n)
                part = n;
            memcpy(m_End, p, part);
            m_End += part;
            p += part;
            n -= part;
        }
        return;
    }
    MakeRoom(n);
    memcpy(m_End, p, n);
    m_End += n;
}

void cOutStream::MakeRoom(size_t n)
{
    const size_t used = static_cast<size_t>(m_End - m_Block.data());
    if (m_File) {
        Send();
        // Only a single piece larger than a block grows the block.
        if (n > m_Block.size()) {
            m_Block.resize(n);
            m_End = m_Block.data();
        }
        m_Limit = m_Block.data() + m_Block.size();
        return;
    }
    size_t capacity = m_Block.size() < 256 ? 256 : m_Block.size() * 2;
    if (capacity < used + n)
        capacity = used + n;
    m_Block.resize(capacity);
    m_End = m_Block.data() + used;
    m_Limit = m_Block.data() + m_Block.size();
}

void cOutStream::Send()
{
    const size_t used = static_cast<size_t>(m_End - m_Block.data());
    if (used && !m_Failed) {
        if (m_Sender) {
            // The full half goes to the writing thread once it has written
            // the one before; the stream goes on in that one.
            WaitForSender();
            std::lock_guard<std::mutex> guard(m_Sender->lock);
            m_Block.swap(m_Sender->block);
            m_Sender->size = used;
            m_Sender->busy = true;
            m_Sender->changed.notify_all();
        } else if (fwrite(m_Block.data(), 1, used, m_File) != used) {
            m_Failed = true;
        }
    }
    m_Sent += used;
    m_End = m_Block.data();
    m_Limit = m_End + m_Block.size();
}

void cOutStream::PatchInt32(size_t position, int32_t value)
{
    if (position + 4 > Position())
        return;
    if (position >= m_Sent) {
        memcpy(m_Block.data() + (position - m_Sent), &value, 4);
        return;
    }
    m_Patches.push_back(cPatch{position, value});
}

const std::vector<uint8_t>& cOutStream::Bytes() const
{
    static const std::vector<uint8_t> none;
    if (m_File)
        return none;
    // The used part becomes the vector's size; the next write grows it again.
    m_Block.resize(static_cast<size_t>(m_End - m_Block.data()));
    m_Limit = m_End;
    return m_Block;
}

std::vector<uint8_t> cOutStream::TakeBytes()
{
    if (m_File)
        return {};
    Bytes();
    std::vector<uint8_t> bytes;
    bytes.swap(m_Block);
    m_End = m_Limit = nullptr;
    m_Sent = 0;
    return bytes;
}

bool cOutStream::Finish()
{
    if (!m_File)
        return !m_Failed;
    Send();
    StopSender();
    for (const cPatch& patch : m_Patches) {
        if (m_Failed)
            break;
        // Data files stay far below the 2 GB that a long reaches on Windows.
        if (fseek(m_File, static_cast<long>(patch.position), SEEK_SET) != 0 || fwrite(&patch.value, 1, 4, m_File) != 4)
            m_Failed = true;
    }
    m_Patches.clear();
    if (!m_Failed && fseek(m_File, 0, SEEK_END) != 0)
        m_Failed = true;
    if (fflush(m_File) != 0 || ferror(m_File))
        m_Failed = true;
    return !m_Failed;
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
    return SaveReplacing(path, [&](cOutStream& out) {
               out.Write(data, size);
               return true;
           }).saved;
}

cInStream* OpenDataFileRead(const char* path)
{
    // A null or empty path is looked up as "err", which never exists.
    if (!path || !*path)
        path = "err";
    FILE* f = Platform().OpenFile(path, "rb");
    if (!f)
        return nullptr;
    cInStream* stream;
    const long size = (fseek(f, 0, SEEK_END) == 0) ? ftell(f) : -1;
    if (size >= 0 && fseek(f, 0, SEEK_SET) == 0) {
        stream = new cInStream(f, static_cast<size_t>(size));
    } else {
        // No size to go by: the file is read whole.
        fclose(f);
        std::vector<uint8_t> bytes;
        if (!ReadWholeFile(path, bytes))
            return nullptr;
        stream = new cInStream(std::move(bytes));
    }
    int32_t version;
    if (stream->Remaining() >= 4 && stream->ReadInt32(version))
        LoadDataVersion = version;
    else
        stream->Fail();
    return stream;
}

void CloseDataFile(cInStream* stream)
{
    delete stream;
}

bool SaveDataFile(const char* path, const std::function<bool(cOutStream&)>& write)
{
    return SaveReplacing(path, [&](cOutStream& out) {
               out.WriteInt32(CurrentDataVersion);
               return write(out);
           }).saved;
}
