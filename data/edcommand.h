#pragma once
// One command of a flow, or of an item entry's command list: a command of
// the catalogue named by group and number, with its integer parameters (as
// many as the catalogue gives it), an optional text, the run time, the
// parallel flag, a sound effect and an animation; the movement and shot
// commands carry a movement or shot record, and the system command
// "フローの変更" carries the flows it installs.
#include "base/datarecord.h"
#include "data/datacontext.h"
#include "data/edmove.h"
#include "data/edshot.h"

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <string>

class cEdFlow;

class cEdCommand : public cDataRecord {
public:
    int8_t cmdGroup = 0;         // eCmdGroup
    int8_t cmdNumber = 0;        // number in its group's catalogue
    std::string text;            // the message, or the code
    int16_t time = 0;            // run time, tenths of a second
    int16_t timeClone = 0;       // times the clone number, added to the run time
    int8_t parallel = 0;
    int16_t sound = 0;           // sound-effect entry, 0 none
    int8_t muteOffScreen = 0;
    int16_t anime = 0;           // animation entry, 0 none

    // Owned by this command alone: copies clone them, so no two commands
    // ever share a record. Empty until a dialog or a file gives one.
    boost::shared_ptr<cEdMove> move;
    boost::shared_ptr<cEdShot> shot;
    // The flows "フローの変更" installs; empty for every other command.
    cVector<cEdFlow> subFlows;
    cVector<int32_t> params;

    cEdCommand();
    cEdCommand(const cEdCommand& source);
    cEdCommand(cEdCommand&& source) noexcept;
    cEdCommand& operator=(const cEdCommand& source);
    cEdCommand& operator=(cEdCommand&& source) noexcept;
    ~cEdCommand() override;

    void SetDefaults() override;

    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;

    // Resets references outside the context's database lists, sizes the
    // parameters by the catalogue and derives the time of "ソード"; then
    // validates the nested flows.
    void Validate(const cDataContext& context = CurrentDataContext());
    // Resets palette-entry references outside the context's palettes.
    void CheckRefs(const cDataContext& context = CurrentDataContext());
    // Sizes the parameters to the catalogue's count (new ones 0). A command
    // the catalogue does not know keeps its parameters.
    void FitParams();

    static bool Equals(const cEdCommand& a, const cEdCommand& b);

    // Commands inside more levels of nested flows than this fail a load: the
    // editor nests one level, and a hostile file must not exhaust the stack.
    static constexpr int MaxFlowNesting = 16;

protected:
    void RegisterFields(uint32_t version) override;

private:
    void Upgrade(uint32_t version);
    // Parameter access for upgrades of files whose lists may be short:
    // a missing entry reads as 0, and a store past the end grows the list.
    int32_t Param(int index) const;
    void SetParam(int index, int32_t value);
    void ShiftInParam(int index, int32_t value);
    void ShiftStatusParams(int fromRow);
    void CheckGetItem(const cDataContext& context);
};

// Makes the pointer own a new record with its defaults, dropping the old one.
cEdMove& NewMove(boost::shared_ptr<cEdMove>& move);
cEdShot& NewShot(boost::shared_ptr<cEdShot>& shot);
// The command's record; a command without one is given a default record
// first, so a caller never reaches through an empty pointer.
cEdMove& CmdMoveGet(cEdCommand& command);
cEdShot& CmdShotGet(cEdCommand& command);
