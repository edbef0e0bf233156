// The built-in platform of the native build: POSIX calls, with the project's
// backslash paths turned into slash paths.
#ifndef _WIN32
#include "base/platform.h"
#include "base/sjis.h"
#include "base/worker.h"

#include <dirent.h>
#include <fnmatch.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <pthread.h>
#include <unistd.h>

namespace {

std::string HostPath(const char* path)
{
    std::string out(path ? path : "");
    for (size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (IsSjisLead(c) && i + 1 < out.size()) {
            ++i;
            continue;
        }
        if (c == '\\')
            out[i] = '/';
    }
    return out;
}

// A folder that the mode lets no one open (no permission) is unreadable, as
// the Windows build finds it: there it cannot be opened to be looked at, so
// whether it is a link is unknown. Both builds then answer alike, and
// nothing that asks depends on which build it runs in.
bool FolderOpens(const char* path)
{
    const int fd = open(HostPath(path).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno != EACCES;
    close(fd);
    return true;
}

class cPosixPlatform : public iPlatform {
public:
    void EndProgram() override {}
    void RequestClose() override {}

    FILE* OpenFile(const char* path, const char* mode) override
    {
        std::string m;
        for (const char* p = mode; *p; ++p)
            if (*p != 't')
                m += *p;
        return fopen(HostPath(path).c_str(), m.c_str());
    }
    FILE* CreateNewFile(const char* path) override
    {
        // O_EXCL also refuses a symbolic link, even one that leads nowhere.
        const int fd = open(HostPath(path).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd < 0)
            return nullptr;
        FILE* f = fdopen(fd, "wb");
        if (!f)
            close(fd);
        return f;
    }
    bool FileExists(const char* path) override
    {
        struct stat st;
        return stat(HostPath(path).c_str(), &st) == 0;
    }
    bool DirExists(const char* path) override
    {
        struct stat st;
        return stat(HostPath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    bool CreateDir(const char* path) override { return mkdir(HostPath(path).c_str(), 0777) == 0; }
    bool RemoveFile(const char* path) override { return unlink(HostPath(path).c_str()) == 0; }
    // A file without write permission stands for the read-only attribute.
    bool ClearReadOnly(const char* path) override
    {
        const std::string host = HostPath(path);
        struct stat st;
        if (lstat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1)
            return false;
        return (st.st_mode & S_IWUSR) || chmod(host.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0;
    }
    eNameKind NameKind(const char* path) override
    {
        struct stat st;
        // What cannot be looked at may well be there, and is never removed
        // through: a name in a folder without permission is unreadable, one
        // behind a loop of links on the way counts as a link.
        if (lstat(HostPath(path).c_str(), &st) != 0)
            return errno == ENOENT || errno == ENOTDIR ? eNameKind::Missing
                   : errno == EACCES                  ? eNameKind::Unreadable
                                                      : eNameKind::Link;
        if (S_ISLNK(st.st_mode))
            return eNameKind::Link;
        if (S_ISDIR(st.st_mode))
            return FolderOpens(path) ? eNameKind::Folder : eNameKind::Unreadable;
        return st.st_nlink > 1 ? eNameKind::SecondName : eNameKind::File;
    }
    // unlink never follows a link.
    bool RemoveLink(const char* path) override
    {
        return NameKind(path) == eNameKind::Link && unlink(HostPath(path).c_str()) == 0;
    }
    // rmdir never follows a link.
    bool RemoveDir(const char* path) override { return rmdir(HostPath(path).c_str()) == 0; }
    bool CopyFileTo(const char* from, const char* to) override
    {
        FILE* in = OpenFile(from, "rb");
        if (!in)
            return false;
        FILE* out = OpenFile(to, "wb");
        if (!out) {
            fclose(in);
            return false;
        }
        char buf[65536];
        size_t n;
        bool ok = true;
        while ((n = fread(buf, 1, sizeof buf, in)) > 0)
            ok = ok && fwrite(buf, 1, n, out) == n;
        fclose(in);
        return (fclose(out) == 0) && ok;
    }
    bool GetCurrentDir(std::string& out) override
    {
        char buf[4096];
        if (!getcwd(buf, sizeof buf))
            return false;
        out = buf;
        return true;
    }
    bool ListFiles(const char* folder, const char* ext, std::vector<std::string>& names) override
    {
        DIR* d = opendir(HostPath(folder).c_str());
        if (!d)
            return false;
        std::string pattern = std::string("*.") + ext;
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.' && (e->d_name[1] == 0 || (e->d_name[1] == '.' && e->d_name[2] == 0)))
                continue;
            // "*.*" takes every name on Windows, one without a dot too.
            if (strcmp(ext, "*") == 0 || fnmatch(pattern.c_str(), e->d_name, 0) == 0)
                names.push_back(e->d_name);
        }
        closedir(d);
        return true;
    }

    bool MoveFileTo(const char* from, const char* to) override
    {
        if (FileExists(to))
            return false;
        if (rename(HostPath(from).c_str(), HostPath(to).c_str()) == 0)
            return true;
        return errno == EXDEV && CopyFileTo(from, to) && RemoveFile(from);
    }

    bool MoveFileOver(const char* from, const char* to) override
    {
        // A target without write permission stands for the read-only
        // attribute, which rename alone would not respect; only a regular
        // file is ever replaced (never a device or a folder).
        const std::string target = HostPath(to);
        struct stat st;
        if (stat(target.c_str(), &st) == 0 &&
            (!S_ISREG(st.st_mode) || !(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))) {
            errno = EACCES;
            return false;
        }
        if (rename(HostPath(from).c_str(), target.c_str()) != 0)
            return false;
        // The new name is on the disk only once its folder is.
        const size_t slash = target.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
        const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (dir >= 0) {
            fsync(dir);
            close(dir);
        }
        return true;
    }

    bool LinkFile(const char* from, const char* to) override
    {
        const std::string source = HostPath(from);
        struct stat st;
        if (stat(source.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
            return false;
        return link(source.c_str(), HostPath(to).c_str()) == 0;
    }

    bool FlushFile(FILE* f) override { return fflush(f) == 0 && fsync(fileno(f)) == 0; }

    uint64_t FreePhysMemory() override
    {
        long pages = sysconf(_SC_AVPHYS_PAGES);
        long size = sysconf(_SC_PAGESIZE);
        return pages > 0 && size > 0 ? static_cast<uint64_t>(pages) * static_cast<uint64_t>(size) : 0;
    }

    // No message queue here: the caller simply waits for the worker.
    eWorkerRun RunOnWorker(const std::function<void()>& work) override
    {
        ClearWorkerCancel();
        pthread_t thread;
        auto body = [](void* arg) -> void* {
            (*static_cast<const std::function<void()>*>(arg))();
            return nullptr;
        };
        if (pthread_create(&thread, nullptr, body, const_cast<std::function<void()>*>(&work)) != 0)
            return eWorkerRun::NotStarted;
        pthread_join(thread, nullptr);
        return eWorkerRun::Finished;
    }

    uint32_t TimeMs() override
    {
        timespec ts;
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
    }
    void SleepMs(uint32_t ms) override
    {
        timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
        nanosleep(&ts, nullptr);
    }
    void GetFullScreenSize(int& width, int& height) override
    {
        width = 1920;
        height = 1040;
    }
    void ShowMessage(const std::string& text, const std::string& caption) override
    {
        fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    }
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
};

}

iPlatform& DefaultPlatform()
{
    static cPosixPlatform platform;
    return platform;
}
#endif
