/*
 * Turns a stored condition into one line of text. FormatCondLine deals with a missing record and
 * passes the rest to CondLineText, which writes the kind's name and appends the details, directly
 * for simple kinds and through cLineBuilder for statuses and states. The builder writes to the
 * same string, so the order of calls is the order of the words. Table lookups go through Named or
 * RowAt, which answer an index outside the table with "?" or null.
 */
#include "editor/entries/condline.h"

#include "base/strutil.h"
#include "data/cmdnames.h"
#include "data/condnames.h"
#include "data/edcond.h"
#include "data/nametable.h"
#include "data/statustables.h"
#include "data/varwording.h"
#include "editor/shared/entryeditcontext.h"

#include <iterator>

namespace {

constexpr const char* Unknown = "?";

const char* Named(const char* const* names, int index)
{
    if (index < 0 || index >= NameCount(names))
        return Unknown;
    return names[index];
}

// Taking the table as an array reference makes the bound its real length. Callers turn the null
// into "?".
template <class Row, size_t N>
const Row* RowAt(const Row (&table)[N], int index)
{
    return index >= 0 && index < static_cast<int>(N) ? &table[index] : nullptr;
}

const char* StatusName(const cStatusInfo* row)
{
    return row ? row->name : Unknown;
}

// Options are counted from the row's firstValue: if that is 1, value 1 takes option 0, while value
// 0 gives index -1 and so "?".
const char* StateValueName(const cStateInfo* row, int value)
{
    return row ? Named(row->options, value - row->firstValue) : Unknown;
}

// Character variables are stored 1..8; variable n is named by entry n - 1.
const char* CharaVarName(int number)
{
    return Named(CharaVarNames, number - 1);
}

// The sign is written apart from the padding, so -5 becomes "-005"; a plain "%03d" would give
// "-05".
std::string ThreeDigits(int value)
{
    std::string text;
    if (value < 0)
        FormatString(text, "-%03d", -value);
    else
        FormatString(text, "%03d", value);
    return text;
}

// Appends behind whatever the caller's string already holds. It keeps a reference to that string,
// which must outlive the builder.
class cLineBuilder {
public:
    cLineBuilder(std::string& out, const cEntryEditContext* context) : m_Out(out), m_Context(context)
    {
        // Without a context this list stays empty, and Subject then gives "?" for any index.
        BuildSubjectList(m_Subjects, true, context);
    }

    const char* Subject(int index) const
    {
        return m_Subjects.IsIndex(index) ? m_Subjects[index].c_str() : Unknown;
    }

    // Scope 0 is common and other scopes are the stage's. Without a context the name is empty, so
    // the number alone still identifies the variable.
    const char* VarName(int scope, int number) const
    {
        if (!m_Context)
            return "";
        return scope == 0 ? m_Context->CommonVarName(number) : m_Context->StageVarName(number);
    }

    // The format needs two %s, first the number and then the name. The temporary from ThreeDigits
    // lives until the statement ends, so its c_str() is valid during the call.
    void Variable(const char* format, int scope, int number)
    {
        AppendFormat(m_Out, format, ThreeDigits(number).c_str(), VarName(scope, number));
    }

    // Writes the left side, the operand, the percent sign and the comparison, in that order. With
    // leftType 1, varNo 5, rightType 0 and value 10, the text is "「005 name」が 10" followed by the
    // comparison word.
    void Status(const cEdCond& c)
    {
        m_Out += " ：";
        if (c.leftType == 0) {
            // For subjects 0 and 1 a status of 0 means a character variable, taken from varNo.
            // Subject 2 reads the game's table and gets no subject word; other subjects add
            // nothing.
            if (c.subject == 0 || c.subject == 1) {
                if (c.status != 0)
                    AppendFormat(m_Out, " %s の %s が", Subject(c.subject),
                                 StatusName(RowAt(CharaStatusTable, c.status)));
                else
                    AppendFormat(m_Out, " %s の 「%s」 が", Subject(c.subject), CharaVarName(c.varNo));
            } else if (c.subject == 2) {
                AppendFormat(m_Out, " %s が", StatusName(RowAt(GameStatusTable, c.status)));
            }
        } else if (c.leftType == 1) {
            Variable(" 「%s %s」が", c.leftScope, c.varNo);
        }
        // The operand is a number, a range, a status or a variable. An unknown type adds nothing,
        // and the line goes on to the comparison.
        switch (c.rightType) {
        case 0:
            AppendFormat(m_Out, " %d", c.value);
            break;
        case 1:
            AppendFormat(m_Out, " %d～%d", c.randMin, c.randMax);
            break;
        case 2:
            // Follows the same rules as the left side, using the right-hand fields.
            if (c.rightSubject == 0 || c.rightSubject == 1) {
                if (c.rightStatus != 0)
                    AppendFormat(m_Out, " %s の %s", Subject(c.rightSubject),
                                 StatusName(RowAt(CharaStatusTable, c.rightStatus)));
                else
                    AppendFormat(m_Out, " %s の 「%s」", Subject(c.rightSubject), CharaVarName(c.rightVarNo));
            } else if (c.rightSubject == 2) {
                AppendFormat(m_Out, " %s", StatusName(RowAt(GameStatusTable, c.rightStatus)));
            }
            break;
        case 3:
            Variable(" 「%s %s」", c.rightScope, c.rightVarNo);
            break;
        default:
            break;
        }
        if (c.percent)
            m_Out += "%";
        AppendFormat(m_Out, " %s", Named(CompareNames, c.compare));
    }

    // Subjects 0 and 1 look up status in CharaFlagTable, subject 2 in ScrollFlagTable. The same
    // status number therefore names different things, and another subject leaves only the
    // comparison.
    void State(const cEdCond& c)
    {
        m_Out += " ：";
        // The value a state is compared with is held in the variable number.
        if (c.subject == 0 || c.subject == 1) {
            const cStateInfo* row = RowAt(CharaFlagTable, c.status);
            AppendFormat(m_Out, " %s の %s が %s", Subject(c.subject), row ? row->name : Unknown,
                         StateValueName(row, c.varNo));
        } else if (c.subject == 2) {
            const cStateInfo* row = RowAt(ScrollFlagTable, c.status);
            AppendFormat(m_Out, " %s が %s", row ? row->name : Unknown, StateValueName(row, c.varNo));
        }
        AppendFormat(m_Out, " %s", Named(CompareNames, c.compare));
    }

private:
    std::string& m_Out;
    const cEntryEditContext* m_Context;
    cVector<std::string> m_Subjects;
};

}

void BuildSubjectList(cVector<std::string>& out, bool withSystem, const cEntryEditContext* context)
{
    out.clear();
    if (!context)
        return;
    const char* const* words = context->SubjectWording() == SubjectSelf
                                   ? (withSystem ? SelfTargetSystemNames : SelfTargetNames)
                                   : (withSystem ? HeroTargetSystemNames : HeroTargetNames);
    // NameCount receives only a pointer here, so each table has to mark its own end.
    for (int i = 0; i < NameCount(words); ++i)
        out.push_back(words[i]);
}

std::string CondLineText(const cEdCond& c, const cEntryEditContext* context)
{
    std::string out;
    // Checked before the lookup below, because CondKindNames is indexed directly and not through
    // Named.
    if (c.kind <= 0 || c.kind >= CondKindCount) {
        // A blank record has the empty name; a damaged kind says so.
        if (c.kind != 0)
            out = Unknown;
        return out;
    }
    out = CondKindNames[c.kind];
    cLineBuilder line(out, context);
    switch (c.kind) {
    case CondCommonVar:
    case CondStageVar:
        // The kind itself decides the scope, 0 for common and 1 for stage; leftScope is not read.
        AppendFormat(out, " ： 「%s %s」 が %d %s", ThreeDigits(c.varNo).c_str(),
                     line.VarName(c.kind == CondCommonVar ? 0 : 1, c.varNo), c.value, Named(CompareNames, c.compare));
        break;
    case CondCharaVar:
        AppendFormat(out, " ： キャラ変数 「%s」が %d %s", CharaVarName(c.varNo), c.value,
                     Named(CompareNames, c.compare));
        break;
    case CondStatus:
        line.Status(c);
        break;
    case CondState:
        line.State(c);
        break;
    case CondSituation:
        // Situation and distance look up compare in TruthNames and DistSideNames instead of
        // CompareNames, so one stored number reads differently from kind to kind.
        AppendFormat(out, " ： %s が %s %s", line.Subject(c.subject), Named(CharaStateNames, c.status),
                     Named(TruthNames, c.compare));
        break;
    case CondDistance:
        AppendFormat(out, " ： %s が %s %d %s", Named(DistSubjectNames, c.subject), Named(DistShapeNames, c.shape),
                     c.value, Named(DistSideNames, c.compare));
        break;
    default:
        break;
    }
    return out;
}

// The context is cast back unchecked, so the caller must pass a cEntryEditContext or null. The
// previous text in out is replaced, by an empty one if there is no condition.
void FormatCondLine(std::string& out, unsigned, const cEdCond* cond, const void* context)
{
    out = cond ? CondLineText(*cond, static_cast<const cEntryEditContext*>(context)) : std::string();
}
