#pragma once
// cCtrlText: an edit item bound to a string. While the author types, its
// change handling keeps each line within the line limit and the text within
// the allowed lines; the bound string is written only when the dialog stores
// its values.
#include "ui/ctrl_win.h"
#include "ui/textlimit.h"

#include <string>

// The binding record of a text element.
struct CtrlTextParam {
    uint16_t id = 0;
    std::string* text = nullptr;
    int32_t bufferSize = 0;   // 0: 4096
    int32_t lineLimit = 0;    // 0: 1024
    int32_t maxLines = 0;     // 0: 32
    int32_t dbcs = 0;
    int32_t extra[4] = {};

    // A one-line field of n characters (n bytes without double-byte counting).
    void Set(uint16_t ctrlId, std::string* bound, int n, int doubleByte)
    {
        id = ctrlId;
        text = bound;
        bufferSize = n + 1;
        lineLimit = doubleByte ? n : 0;
        maxLines = 1;
        dbcs = doubleByte;
    }
    // A multi-line text of at most maxLineCount lines of lineLength characters
    // each, in the text control's default buffer.
    void SetLimits(uint16_t ctrlId, std::string* bound, int doubleByte, int lineLength, int maxLineCount)
    {
        *this = CtrlTextParam();
        id = ctrlId;
        text = bound;
        lineLimit = lineLength;
        maxLines = maxLineCount;
        dbcs = doubleByte;
    }
};

class cCtrlText : public cCtrlEdit {
public:
    cCtrlText() { m_Kind = KindText; }

    void Attach(cDialog* owner, const CtrlTextParam& p);
    void DataToCtrl() override;
    void CtrlToData() override;
    void OnChange() override;

    // Shows a text chosen by the program, limited like typed text.
    void SetText(const char* text);
    void GetText(std::string& out) const;

    sTextLimits Limits() const;
    int ReadLimit() const { return TextReadLimit(Limits()); }

    std::string* m_lpText = nullptr;
    int32_t m_BufferSize = 4096;
    int32_t m_Dbcs = 0;
    int32_t m_LineLimit = 1024;
    int32_t m_MaxLines = 32;
    int32_t m_Attaching = 0;
    std::string m_Accepted;
    int32_t m_SelStart = 0, m_SelEnd = 0;
    int32_t m_Extra[4] = {};
};
