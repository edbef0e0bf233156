#pragma once
// The stage document's files in the project folder: the stage and the
// common palette written by the replace-on-success save, the backup copy
// taken the same way, the threaded stage load with its recovery, which
// leaves the stage it replaces to the release it is handed.
#include "editor/stage/stagefiles.h"

class cPalette;
class cStage;
class cStageRelease;

class cProjectStageFiles : public iStageFiles {
public:
    cProjectStageFiles(cStage& stage, cPalette& commonPalette, cStageRelease& release)
        : m_Stage(stage), m_CommonPalette(commonPalette), m_Release(release)
    {
    }

    bool Exists(const std::string& path) override;
    bool Copy(const std::string& from, const std::string& to) override;
    bool Move(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool IsWholeStage(const std::string& path) override;
    bool MakeRelative(std::string& path) override;
    bool WriteStage(const std::string& path) override;
    bool WriteStagePalette(const std::string& path) override;
    bool WriteCommonPalette() override;
    bool ReadStage(const std::string& path) override;
    bool ReadStagePalette(const std::string& path) override;

private:
    cStage& m_Stage;
    cPalette& m_CommonPalette;
    cStageRelease& m_Release;
};
