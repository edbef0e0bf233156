#pragma once
// Layout of the project folder (the current directory, shared with the game
// program): the table of relative paths that names every folder and data
// file, the folders made at every start, and two small name tables.
#include <string>
#include <vector>

// Rows of the path table. Code names a row by its meaning; the numbers are
// the table's fixed order, which the game program's table shares.
enum eProjectPath : int {
    PathDataDir = 0,               // "data\"; its existence decides about default data
    PathDefaultDir,                // "default\", copied to "data\" on a first start
    PathOldStageDir,               // stage files of older versions
    PathWorkDir,                   // backup copy while a stage is saved
    PathEditConfig,
    PathPrjOption,
    PathDefPrjOption,
    PathCommonPalette,
    PathDefCommonPalette,
    PathGValInfo,
    PathDefGValInfo,
    PathDefaultStage,              // "***" stands for the numbered suffix
    PathDefDefaultStage,
    PathWorldMap,
    PathDefWorldMap,
    PathAnimeSet,
    PathDefAnimeSet,
    PathAnime,
    PathDefAnime,
    PathBmpCharaExc,
    PathDefBmpCharaExc,
    PathSwordType,
    PathDefSwordType,
    PathEffect,
    PathDefEffect,
    PathCharaEffect,
    PathDefCharaEffect,
    PathScrEffect,
    PathDefScrEffect,
    PathPicture,
    PathDefPicture,
    PathSound,
    PathDefSound,
    PathBgm,
    PathDefBgm,
    PathSystem,
    PathDefSystem,
    // The game program's own files; the editor only keeps them in the table.
    PathGameStageC,
    PathUserStoryDir,
    PathUserChallengeDir,
    PathUserFreeDir,
    PathUserStory,
    PathUserChallenge,
    PathUserOption,
    PathUserDataDir,
    PathUserKeyConfig,
    PathUserBoot,
    PathUserWindow,
    PathCount
};

const char* ProjectPath(eProjectPath row);

// The ten database files in the database's load order.
constexpr int DatabaseFileCount = 10;
extern const eProjectPath DatabaseFiles[DatabaseFileCount];

// Folders created at every start, editor folders first; each list ends with null.
extern const char* const EditorFolders[];
extern const char* const ProjectFolders[];
// Creates the folders of both lists in order. A folder that cannot be made
// shows up later as a file that cannot be read or written, so failures are ignored.
void CreateProjectFolders();

// The folders the editor saves its files into: those of the path table's
// rows that it writes, then the default folders of the files it writes
// where the author chooses, each once.
std::vector<std::string> SaveFolders();
// Removes from them, and from the sub-folders of "bmp" (where the bitmap
// conversion writes beside its input), the temporary files that saves killed
// half-way left behind (and only those; see savereplacing.h).
void RemoveStaleTempFiles();

// File kinds, the extensions of the project's data files.
enum eFileKind : int { FileKindCommonPalette = 0, FileKindStage, FileKindStagePalette, FileKindRkg, FileKindCount };
const char* FileKindExt(eFileKind kind);
// Extension of stage files of this program: "stg4" and the data version, e.g. "stg4_693".
std::string StageFileExt();

// Colour choices of a character's look page, ended by an empty string.
constexpr int CharaColourNameCount = 11;
extern const char* const CharaColourNames[CharaColourNameCount];

// First start: what to do about "data\" given what exists.
enum class eDefaultData {
    Present,   // "data\" is a folder, or a link to one: go on, never ask
    Missing,   // neither exists: start-up fails without a message
    Ask,       // only "default\" exists: ask, then copy it to "data\"
    InTheWay   // "default\" exists, and the name "data" is taken by what is no
               // folder (a link that leads nowhere or to a file, a file): no
               // copy could take the name, so none is offered; start-up fails
               // and names it
};
// dataFolder: "data\" is a folder or leads to one; dataNamed: anything at all
// is under the name "data", a link that leads nowhere too.
eDefaultData DefaultDataStep(bool dataFolder, bool dataNamed, bool defaultExists);
// The same, looking at the project folder.
eDefaultData CheckDefaultData();
extern const char* const DefaultDataQuestion;
extern const char* const DefaultDataCaption;
// Why no copy is made while a name that the copy's temporary folder left,
// or that stands under its name, cannot go: stays names it, and the line
// says what is there (NameInTheWayText: a file, a folder, a link, something
// the program may not look at) and, where that is not plain, what to do.
// Whoever put it there, a killed copy or another program, the box does not
// guess.
std::string DefaultDataLeftoverText(const std::string& stays);
