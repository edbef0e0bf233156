#pragma once
// A platform for native tests of what the program does with a name that is
// a symbolic link: removing the name removes the file the link leads to, as
// under Wine, and the link itself goes only where allowed (canRemoveLinks),
// as Wine cannot remove one. Moving the name moves that file too, and
// leaves the link leading nowhere. Everything else goes to the recorder.
#include "tests/support/recorder.h"

#include <filesystem>

class cWineLikeLinks : public cForwardingPlatform {
public:
    // As an iPlatform: a recorder is a forwarding platform too, and would be
    // taken for a copy of its forwarding half, which leads past the recorder.
    cWineLikeLinks() : cForwardingPlatform(Recorder()) {}
    bool canRemoveLinks = true;
    bool RemoveFile(const char* path) override
    {
        const std::filesystem::path name = HostName(path);
        if (std::filesystem::is_symlink(name))
            return std::filesystem::remove(std::filesystem::read_symlink(name));
        return Real().RemoveFile(path);
    }
    bool RemoveLink(const char* path) override { return canRemoveLinks && Real().RemoveLink(path); }
    bool MoveFileOver(const char* from, const char* to) override
    {
        const std::filesystem::path name = HostName(from);
        if (std::filesystem::is_symlink(name))
            return Real().MoveFileOver(std::filesystem::read_symlink(name).string().c_str(), to);
        return Real().MoveFileOver(from, to);
    }

private:
    static std::filesystem::path HostName(const char* path)
    {
        std::string host = path;
        for (char& c : host)
            if (c == '\\')
                c = '/';
        return host;
    }
};
