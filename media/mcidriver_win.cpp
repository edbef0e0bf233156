/*
 * Passes the sound player's device calls on to Windows as MCI commands and returns the system's
 * result unchanged. The driver keeps no state of its own: Open yields the device id that the other
 * calls need, until Close ends it. Opening, closing, stopping and seeking wait for completion,
 * while Play does not wait for the sound to end.
 */
#include "media/mcidriver.h"

#include <windows.h>
#include <mmsystem.h>

namespace {

class cWin32MciDriver : public iMciDriver {
public:
    uint32_t Open(void* window, const char* type, const char* element, uint32_t* deviceId) override
    {
        MCI_OPEN_PARMSA open = {};
        open.dwCallback = reinterpret_cast<DWORD_PTR>(window);
        open.lpstrDeviceType = type;
        open.lpstrElementName = element;
        MCIERROR result = mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_WAIT,
            reinterpret_cast<DWORD_PTR>(&open));
        *deviceId = result == 0 ? open.wDeviceID : 0;
        return result;
    }
    uint32_t Close(uint32_t deviceId) override
    {
        MCI_GENERIC_PARMS close = {};
        return mciSendCommandA(deviceId, MCI_CLOSE, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&close));
    }
    uint32_t Play(uint32_t deviceId, uint32_t from, void* notifyWindow) override
    {
        MCI_PLAY_PARMS play = {};
        play.dwCallback = reinterpret_cast<DWORD_PTR>(notifyWindow);
        play.dwFrom = from;
        // MCI_FROM makes the system read dwFrom, so a start of 0 plays from the beginning and not
        // from the current position. Without a window the notify flag is left out.
        DWORD flags = MCI_FROM | (notifyWindow ? MCI_NOTIFY : 0);
        return mciSendCommandA(deviceId, MCI_PLAY, flags, reinterpret_cast<DWORD_PTR>(&play));
    }
    uint32_t Stop(uint32_t deviceId) override
    {
        MCI_GENERIC_PARMS stop = {};
        return mciSendCommandA(deviceId, MCI_STOP, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&stop));
    }
    uint32_t SeekToStart(uint32_t deviceId) override
    {
        MCI_SEEK_PARMS seek = {};
        return mciSendCommandA(deviceId, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&seek));
    }
};

}

iMciDriver& SystemMciDriver()
{
    static cWin32MciDriver driver;
    return driver;
}
