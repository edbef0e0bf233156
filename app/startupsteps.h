#pragma once
// The steps of start-up, the idle tick and shut-down that work on documents
// and files only; the Win32 start-up (startup_win) runs them in its order.
#include <string>

class cEditConfig;
class cGValInfo;
class cStageEdit;

extern const char* const ProjectLoadFailedText;

// Reads "e_data\EditConfig.dat"; when it cannot be read every setting keeps
// its default (a file that breaks off half-way leaves no mixture). Then the
// layout heights of toolbars and status bars are taken from it.
void LoadEditConfig(cEditConfig& config);

// After a failed project load: the message, and the configuration saved
// without the remembered stage, so that the next start does not try it again.
void FailProjectLoad(cEditConfig& config);

// The saves of shut-down: the configuration with the stage that is open
// (only after a complete start-up), then the common variable names.
void SaveAtExit(bool started, cEditConfig& config, const cStageEdit& edit, cGValInfo& varNames);

// How the idle tick waits: for the next of 60 frames a second while the
// database window shows one of its two animated pages, else for a message.
enum class eIdleWait { NextFrame, NextMessage };
eIdleWait IdleWaitFor(bool databaseOpen, int databasePage);
constexpr int IdleFrameRate = 60;
