/*
 * Carries out the file requests of the stage document by passing each to the platform, the path
 * helpers or the stage and palette objects. It keeps no state beyond the three references from the
 * constructor, which must outlive it. Results are reduced to true for success, so callers learn
 * that a step failed but not why.
 */
#include "editor/stage/projectstagefiles.h"

#include "base/copyreplacing.h"
#include "base/pathutil.h"
#include "base/platform.h"
#include "base/removetree.h"
#include "data/palette.h"
#include "data/projectfolder.h"
#include "data/stage.h"
#include "data/stageload.h"
#include "data/stagerecovery.h"

bool cProjectStageFiles::Exists(const std::string& path)
{
    return Platform().FileExists(path.c_str());
}

bool cProjectStageFiles::Copy(const std::string& from, const std::string& to)
{
    return LinkOrCopyReplacing(from.c_str(), to.c_str());
}

bool cProjectStageFiles::Move(const std::string& from, const std::string& to)
{
    return Platform().MoveFileTo(from.c_str(), to.c_str());
}

bool cProjectStageFiles::Remove(const std::string& path)
{
    // A backup or an old stage file, by its own name; a read-only one stays.
    return RemoveOwnFile(path.c_str(), eReadOnlyFile::Keep).empty();
}

bool cProjectStageFiles::IsWholeStage(const std::string& path)
{
    return StageFileIsWhole(path.c_str());
}

// Rewrites the caller's string in place; the result tells whether StrMakePathRelative reported
// success.
bool cProjectStageFiles::MakeRelative(std::string& path)
{
    return StrMakePathRelative(path) != 0;
}

bool cProjectStageFiles::WriteStage(const std::string& path)
{
    return m_Stage.SaveFile(path.c_str()) != 0;
}

bool cProjectStageFiles::WriteStagePalette(const std::string& path)
{
    return m_Stage.ExportPalette(path.c_str()) != 0;
}

// The one write without a path argument: the target is the project's own common palette path.
bool cProjectStageFiles::WriteCommonPalette()
{
    return m_CommonPalette.SaveFile(ProjectPath(PathCommonPalette)) != 0;
}

// Loads into the same m_Stage object that WriteStage saves, so references to it stay good across a
// load.
bool cProjectStageFiles::ReadStage(const std::string& path)
{
    return LoadStageThreaded(m_Stage, path.c_str(), m_Release) != 0;
}

bool cProjectStageFiles::ReadStagePalette(const std::string& path)
{
    return m_Stage.ImportPalette(path.c_str()) != 0;
}
