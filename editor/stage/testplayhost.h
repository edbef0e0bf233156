#pragma once
// What starting a test play needs of the editor around it: the game
// program, the stage and palette saves, the undo memory and the boxes that
// belong to the main window or to the application window.
#include <cstdint>
#include <string>

class iTestPlayHost {
public:
    virtual ~iTestPlayHost() = default;

    // The game program of the project folder; false when there is none.
    virtual bool FindGame(std::string& path) = 0;
    // The stage written over its file (or nothing to write); 0 when it was not.
    virtual int SaveStage() = 0;
    // The common palette written; false when it was not (the save reports why).
    virtual bool SaveCommonPalette() = 0;
    // Gives the undo memory up for the game, and takes it back when the game
    // could not be started after all.
    virtual void FreeUndo() = 0;
    virtual void RestoreUndo() = 0;
    // A box with OK, owned by the main window.
    virtual void WarnMain(const char* text, const char* caption) = 0;
    // A box with OK, owned by the application window.
    virtual void WarnApp(const char* text, const char* caption) = 0;
    // The game runs: its process is watched (0: none to watch; the host owns
    // the handle) and the editor waits for messages until it is activated.
    virtual void GameStarted(uintptr_t process) = 0;
};
