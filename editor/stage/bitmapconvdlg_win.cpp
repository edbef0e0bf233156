/*
 * Collects bitmap paths in a list and converts them one after another with settings kept in the
 * global EditConfig. The controls are bound straight to its fields and OnCommand stores each
 * change at once, so there is no OK step and Convert can read the configuration instead of the
 * controls. Paths arrive from the file dialog or from a drop, and both ways end in the list's
 * AddFiles, which is bound to m_Files.
 */
#include "editor/stage/bitmapconvdlg_win.h"

#include "app/appobjects_win.h"
#include "base/pathutil.h"
#include "editor/stage/bitmapconvfiles.h"
#include "editor/shared/stagetoolids.h"
#include "media/editorpalette.h"
#include "ui/commondlg_win.h"
#include "ui/msgbox_win.h"

#include <memory>
#include <new>
#include <vector>

const char* const ConvDoneText = "変換完了";
const char* const ConvDoneCaption = "変換完了！";

namespace {

constexpr int ColourNumberMax = 255;
constexpr int OutputFolderLength = MaxPath - 1;
// Room for the folder and every name of a multiple selection.
constexpr int FileDialogBufferSize = 260000;
const char* const BitmapFilter = "BitmapFile ( *.bmp )\0*.bmp\0";

// The controls whose every command stores them at once.
constexpr uint16_t StoredAtOnce[] = {
    ConvOutputFolderId, ConvInPlaceId, ConvUseTransparentId, ConvReplaceLineId,
    ConvTransparentIndexId, ConvLineInId, ConvLineOutId,
};

void PathRowText(std::string& out, unsigned, const std::string* path)
{
    // The row shows the path itself; the row number plays no part.
    out = *path;
}

sBitmapConvSettings SettingsFromConfig(const cEditConfig& c)
{
    // Copies the values, so one run of Convert uses the same settings for every file.
    sBitmapConvSettings s;
    s.useTransparent = c.m_ConvUseTransparency != 0;
    s.transparentIndex = c.m_ConvTransparentIndex;
    s.replaceLine = c.m_ConvReplaceLine != 0;
    s.lineIn = c.m_ConvInLineColour;
    s.lineOut = c.m_ConvOutLineColour;
    return s;
}

}

cBitmapConvDlg::cBitmapConvDlg(cWindow* parent, cWindowManager* manager)
    : cDialog(BitmapConvDlgDialog, parent, WindowKindDialog, manager, parent, 1)
{
    m_FileListParam.Set(ConvFileListId, nullptr, &m_Files, nullptr, 0, PathRowText, 0, 0, INT32_MAX, 0, 1, 0);
    // UpdateEnable reads these three checks by position, so their order here must match the
    // indices there.
    m_Checks[0].m_Param.Set(ConvUseTransparentId, &EditConfig.m_ConvUseTransparency);
    m_Checks[1].m_Param.Set(ConvReplaceLineId, &EditConfig.m_ConvReplaceLine);
    m_Checks[2].m_Param.Set(ConvInPlaceId, &EditConfig.m_ConvOverwrite);
    m_Values[0].m_Param.Set(ConvTransparentIndexId, &EditConfig.m_ConvTransparentIndex, 0, ColourNumberMax,
                            ConvTransparentSpinId, 1);
    m_Values[1].m_Param.Set(ConvLineInId, &EditConfig.m_ConvInLineColour, 0, ColourNumberMax, ConvLineInSpinId, 1);
    m_Values[2].m_Param.Set(ConvLineOutId, &EditConfig.m_ConvOutLineColour, 0, ColourNumberMax, ConvLineOutSpinId, 1);
    m_Texts[0].m_Param.Set(ConvOutputFolderId, &EditConfig.m_ConvOutputFolder, OutputFolderLength, 0);
}

void cBitmapConvDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    ShowWindow(GetDlgItem(m_hWnd, StageToolCanvasId), SW_HIDE);
    ::AddCtrl(this, m_FileList, m_FileListParam);
    RegisterCtrlsEditVal(this, m_Values);
    RegisterCtrlsText(this, m_Texts);
    RegisterCtrlsCheck(this, m_Checks);
    // The list box takes the drops and, as list boxes do, hands WM_DROPFILES
    // on to its dialog.
    DragAcceptFiles(m_FileList.m_hWnd, TRUE);
    UpdateCtrls();
    // The enabling depends on the checks, so it follows UpdateCtrls. m_Initialised is set last
    // because filling edit fields can itself send commands, which OnCommand would otherwise store
    // while the set-up is still running.
    UpdateEnable();
    m_Initialised = 1;
}

int cBitmapConvDlg::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const int result = DefProc(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_CLOSE:
        Close(0);
        return 1;
    // The default handling has already run by now; the result 1 marks the drop as handled here,
    // and OnDropFiles releases the handle.
    case WM_DROPFILES:
        OnDropFiles(reinterpret_cast<HDROP>(wParam));
        return 1;
    default:
        return result;
    }
}

void cBitmapConvDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    const unsigned code = HIWORD(wParam);
    if (m_Initialised) {
        // The notification code is not looked at, so typing, spinning and clicking all store the
        // control. The enabling is then renewed, since the command may have come from one of the
        // three checks.
        for (uint16_t stored : StoredAtOnce) {
            if (id != stored)
                continue;
            for (int i = 0; i < CtrlCount(); ++i)
                if (CtrlAt(i)->m_Id == id)
                    CtrlAt(i)->CtrlToData();
            UpdateEnable();
        }
    }
    if (code == BN_CLICKED) {
        switch (id) {
        case ConvAddId:
            AddFromFileDialog();
            break;
        case ConvClearId:
            ClearFiles();
            break;
        case ConvBrowseId:
            BrowseOutputFolder();
            break;
        case ConvRunId:
            Convert();
            break;
        default:
            break;
        }
    }
    // Notification codes overlap between control classes, so the code means a changed selection
    // only together with the list's id.
    if (id == ConvFileListId && code == LBN_SELCHANGE)
        m_FileList.ReadSelection();
    m_FileList.EndUpdate();
    // Escape leaves the tool as its close box does: every setting is stored
    // already.
    if (id == IDCANCEL)
        Close(0);
}

void cBitmapConvDlg::UpdateEnable()
{
    const int transparent = m_Checks[0].m_Ctrl.GetCheck() == BST_CHECKED;
    const int line = m_Checks[1].m_Ctrl.GetCheck() == BST_CHECKED;
    const int inPlace = m_Checks[2].m_Ctrl.GetCheck() == BST_CHECKED;
    EnableCtrlEditVal(m_Values, ConvTransparentIndexId, transparent);
    EnableCtrlEditVal(m_Values, ConvLineInId, line);
    EnableCtrlEditVal(m_Values, ConvLineOutId, line);
    // The folder works the other way round from the value fields: checking in-place conversion
    // disables it, as the output then needs no folder.
    EnableCtrlText(m_Texts, ConvOutputFolderId, !inPlace);
}

void cBitmapConvDlg::AddFromFileDialog()
{
    // The buffer is too large to put on the stack comfortably, so it comes from the heap. The
    // nothrow form gives null on failure, which is reported here instead of an exception leaving
    // the message handler.
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[FileDialogBufferSize]);
    if (!buffer) {
        OutOfMemory();
        return;
    }
    std::vector<std::string> chosen;
    if (!OpenFileDialog(m_hWnd, buffer.get(), FileDialogBufferSize, "bmp\\", "bmpの選択", BitmapFilter, "bmp", 1,
                        &chosen))
        return;
    // A path on another drive stays absolute.
    for (std::string& path : chosen)
        StrMakePathRelative(path);
    m_FileList.AddFiles(chosen);
}

void cBitmapConvDlg::ClearFiles()
{
    // The list shows this very vector, so it has to read its selection again once the rows are
    // gone.
    m_Files.clear();
    m_FileList.ReadSelection();
    m_FileList.EndUpdate();
}

void cBitmapConvDlg::BrowseOutputFolder()
{
    char folder[MaxPath] = {};
    if (!BrowseFolder(m_hWnd, folder, "bmp\\convert\\", "出力先のパス指定"))
        return;
    // Unlike a chosen bitmap, a folder that cannot be made relative is refused and the old setting
    // stays.
    if (!MakePathRelative(folder))
        return;
    cCtrlText& text = m_Texts[0].m_Ctrl;
    text.SetText(folder);
    // SetText changes the control; this call stores the folder in EditConfig without waiting for a
    // command from the edit field.
    text.CtrlToData();
}

void cBitmapConvDlg::OnDropFiles(HDROP drop)
{
    // With the index 0xFFFFFFFF the call returns the number of dropped items instead of copying a
    // name.
    const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    std::vector<std::string> names;
    for (UINT i = 0; i < count; ++i) {
        char name[MaxPath] = {};
        DragQueryFileA(drop, i, name, sizeof name);
        names.push_back(name);
    }
    // DragFinish frees the memory behind the handle, so every name has been copied out before it.
    DragFinish(drop);
    m_FileList.AddFiles(DroppedBitmapPaths(names));
}

void cBitmapConvDlg::Convert()
{
    // m_Busy stays set until the closing message is dismissed, so a second run command arriving
    // meanwhile does nothing. An empty list returns without a message.
    if (m_Busy || m_Files.empty())
        return;
    m_Busy = 1;
    const bool inPlace = EditConfig.m_ConvOverwrite != 0;
    std::vector<std::string> outputs;
    // All output paths are worked out before the first file is written, in list order, so
    // outputs[i] belongs to inputs[i].
    for (const std::string& input : m_Files)
        outputs.push_back(ConvOutputPath(input, inPlace, EditConfig.m_ConvOutputFolder));
    // The loop runs over a copy, so its indices keep fitting the outputs whatever happens to
    // m_Files.
    const std::vector<std::string> inputs(m_Files.begin(), m_Files.end());
    const sBitmapConvSettings settings = SettingsFromConfig(EditConfig);
    SetWaitCursor();
    for (size_t i = 0; i < inputs.size(); ++i)
        ConvertBitmap(outputs[i].c_str(), inputs[i].c_str(), settings, SecondPalette, EditorPalette);
    SetArrowCursor();
    MessageBoxSafe(m_hWnd, ConvDoneText, ConvDoneCaption, MB_OK);
    m_Busy = 0;
}
