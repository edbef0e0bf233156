#pragma once
// The new stage of the new-stage dialog: a copy of the newest version of a
// template stage file, or the default stage, with its stage palette taken
// from the template, left empty, copied from the common palette (each entry
// then inherits from its own number by the project options' defaults for
// stage-palette entries), or read from a stage palette file.
//
// Template and palette file are read into a stage of its own first: when
// either cannot be read, the open stage and its undo history stay as they
// were.
#include <cstdint>
#include <string>

class cPalette;
class cPrjOption;
class cStage;
class cStageEdit;

// How the new stage gets its stage palette (the dialog's combo position).
enum eNewStagePalette : int32_t {
    NewPaletteOfTemplate = 0,
    NewPaletteEmpty = 1,
    NewPaletteFromCommon = 2,
    NewPaletteFromFile = 3
};

struct sNewStageChoice {
    std::string templatePath;    // empty: the default stage
    int32_t palette = NewPaletteEmpty;
    std::string palettePath;     // for NewPaletteFromFile
};

// The message window of the long file operation.
class iNewStageProgress {
public:
    virtual ~iNewStageProgress() = default;
    virtual void Show(const char* text, const char* caption) = 0;
    virtual void Close() = 0;
};

// 1 when the stage was replaced: it is open, has no file yet and its undo
// history is released (the caller allocates it for the new size). 0 after a
// reported failure, with nothing changed.
int MakeNewStage(const sNewStageChoice& choice, cStage& stage, cStageEdit& edit, const cPrjOption& options,
                 const cPalette& common, iNewStageProgress& progress);
