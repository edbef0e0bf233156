#pragma once
// A record list bound to a stand-in list box, with the vectors and the edit
// buffer a page would hold, for the list tests.
#include "ui/ctrllistcore.h"
#include "tests/support/fakelistbox.h"

#include <initializer_list>
#include <string>
#include <vector>

struct sTestRec {
    std::string name;
    int value = 7;
    void SetDefaults()
    {
        name.clear();
        value = 7;
    }
};

inline void TestRecText(std::string& out, unsigned, const sTestRec* r)
{
    out = r->name;
}

inline cVector<sTestRec> MakeRecs(std::initializer_list<const char*> names)
{
    cVector<sTestRec> v;
    for (const char* n : names)
        v.push_back(sTestRec{n, 1});
    return v;
}

inline cVector<sTestRec> NumberedRecs(const char* prefix, int count)
{
    cVector<sTestRec> v;
    for (int i = 0; i < count; ++i)
        v.push_back(sTestRec{prefix + std::to_string(i), 1});
    return v;
}

inline std::vector<std::string> Names(const cVector<sTestRec>& v)
{
    std::vector<std::string> out;
    for (const sTestRec& r : v)
        out.push_back(r.name);
    return out;
}

// The shape of a list: what a page passes besides its vectors.
struct sListShape {
    bool multi = true;
    bool numbered = false;
    int minCount = 0;
    int maxCount = 99;
    int firstIndex = 0;
    bool appendRow = true;
    bool allowNone = false;
    bool bound = true;     // a bound vector copied in and out
    bool editBuf = true;
};

// The record lists of a database page: entry 0 hidden, numbered, 1 to 999.
inline sListShape DatabaseShape()
{
    sListShape s;
    s.numbered = true;
    s.minCount = 1;
    s.maxCount = 999;
    s.firstIndex = 1;
    return s;
}

struct cListRig {
    cFakeListBox box;
    cCtrlListCore<sTestRec> list;
    cVector<sTestRec> bound;
    cVector<sTestRec> work;
    sTestRec edit;

    explicit cListRig(cVector<sTestRec> records, sListShape shape = {}) : box(shape.multi)
    {
        CtrlListParam<sTestRec> p;
        if (shape.bound)
            bound = records;
        else
            work = records;
        p.Set(1044, shape.bound ? &bound : nullptr, &work, shape.editBuf ? &edit : nullptr, shape.multi, TestRecText,
              shape.numbered, shape.minCount, shape.maxCount, shape.firstIndex, shape.appendRow, shape.allowNone);
        list.Bind(&box, p);
    }

    // The page's handling of an accelerator key: the command it sends goes
    // to the list, then the dialog thaws its lists.
    int Command(uint16_t id)
    {
        box.redraw = false;
        const int r = list.OnCommand(id);
        list.EndUpdate();
        return r;
    }

    // A key in a modal dialog: the list turns it into commands, which come
    // back through the dialog's command handler.
    int Key(int vk, bool ctrl)
    {
        box.commands.clear();
        list.OnKey(vk, ctrl ? 1 : 0);
        int r = 0;
        for (uint16_t id : box.commands)
            r += Command(id);
        return r;
    }

    void Click(int row)
    {
        box.Click(row);
        list.ReadSelection();
    }
    void ShiftClick(int row)
    {
        box.ShiftClick(row);
        list.ReadSelection();
    }
};
