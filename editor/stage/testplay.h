#pragma once
// Starting the game program of the project folder on the stage being edited
// or on the whole game. While a stage is open both kinds need its file path
// and a placed player, and save the stage and the common palette first; the
// undo memory is given up while the game runs.
//
// The running flag is 1 from the checks on until the game reports the end
// (the application window clears it then, or when the game's process ends
// without its report). A second start within three seconds of the last one
// is ignored without a word: one F5 press reaches the command twice.
#include <cstdint>

class cStage;
class cStageEdit;
class iTestPlayHost;

// Milliseconds after a start in which another start is ignored silently.
constexpr uint32_t TestPlayRepeatMs = 3000;

class cTestPlay {
public:
    // running: the program's test-play flag; lastStart: the clock at the
    // last start, kept for the life of the program.
    cTestPlay(cStageEdit& edit, const cStage& stage, int& running, uint32_t& lastStart, iTestPlayHost& host);

    // whole 0: the stage being edited; 1: the whole game. 1 when the game
    // was started.
    int Start(int whole);

private:
    // The checks and saves of an open stage; false stops the start.
    bool PrepareStage();

    cStageEdit& m_Edit;
    const cStage& m_Stage;
    int& m_Running;
    uint32_t& m_LastStart;
    iTestPlayHost& m_Host;
};
