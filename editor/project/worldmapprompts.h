#pragma once
// The questions and reports of the world-map window's save and close, so
// that its decisions can run without message boxes.
#include <string>

enum class eSaveAnswer { Yes, No, Cancel };

class iWorldMapPrompts {
public:
    virtual ~iWorldMapPrompts() = default;

    // "ワールドマップが変更された可能性があります。\n保存しますか？"
    virtual eSaveAnswer AskSaveChanges() = 0;
    virtual void ReportSaveFailure(const std::string& path) = 0;
    virtual void ReportLoadFailure(const std::string& path) = 0;
};
