/*
 * Builds the last page in two steps: the fixed combos come from the row table, the edits from a
 * plan made out of the records.
 */
#include "editor/project/syspageini_win.h"

#include "app/appobjects_win.h"
#include "editor/project/sysiniplan.h"
#include "editor/project/systemids.h"

#include <vector>

cSysPageIni::cSysPageIni(cWindow* owner, cWindowManager* manager) : cSysPage(SysTabIni, owner, manager)
{
    // This must come first, as BuildRows resets the edit and text arrays to the table's sizes.
    BuildRows(SysPageRows(SysTabIni));
    cVector<cSysTextPair>& records = SystemData.m_IniDefaults;
    const std::vector<sIniBinding> plan = PlanIniBindings(records);
    int numbers = 0, texts = 0;
    for (const sIniBinding& b : plan) {
        numbers += b.kind == IniDefaultNumber;
        // Each record has a key text, and a text default adds one more: 10 records with 3 text
        // defaults need 13.
        texts += 1 + (b.kind == IniDefaultText);
    }
    m_Edits.Reset(numbers);
    m_Texts.Reset(texts);
    int e = 0, t = 0;
    for (const sIniBinding& b : plan) {
        cSysTextPair& record = records[b.record];
        m_Texts[t++].m_Param.Set(b.keyId, &record.m_sKey, IniKeyBytes, 0);
        if (b.kind == IniDefaultNumber)
            m_Edits[e++].m_Param.Set(b.defaultId, &record.m_nNumber, IniNumberMin, IniNumberMax, b.spinId, 1);
        else if (b.kind == IniDefaultText)
            m_Texts[t++].m_Param.Set(b.defaultId, &record.m_sText, IniTextBytes, 0);
    }
}
