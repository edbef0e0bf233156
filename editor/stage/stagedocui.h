#pragma once
// What the stage document commands need of the main window: its message
// boxes, the file dialogs, the message window of a long file operation and
// the title.
#include <string>

enum class eSaveAnswer { Yes, No, Cancel };

// A file dialog.
struct sFileChoice {
    bool save = false;
    const char* folder = "";
    const char* title = "";
    // Pairs of a description and a pattern, each ended by a zero byte; the
    // list ends with one more.
    std::string filter;
    std::string defaultExt;   // empty: none
};

class iStageDocUi {
public:
    virtual ~iStageDocUi() = default;
    // A box with OK, owned by the main window.
    virtual void Warn(const char* text, const char* caption) = 0;
    // A box with YES, NO and CANCEL, owned by the main window.
    virtual eSaveAnswer Ask(const char* text, const char* caption) = 0;
    // path: the name proposed (empty for none); then the chosen file's full
    // path. False when the author cancelled.
    virtual bool ChooseFile(const sFileChoice& choice, std::string& path) = 0;
    virtual void ShowProgress(const char* text, const char* caption) = 0;
    virtual void CloseProgress() = 0;
    // The stage file path or the modified flag changed.
    virtual void UpdateTitle() = 0;
};
