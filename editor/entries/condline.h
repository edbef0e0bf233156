#pragma once
// The one-line text of a condition in every condition list, and the subject
// wording it uses. Both read the entry window's context: the subject reads
// "自分" inside a character's own behaviour and "主人公" elsewhere, and the
// variable names come from the context's common and stage variables.
#include "base/containers.h"

#include <string>

class cEdCond;
class cEntryEditContext;

// The subject words of the context's window, with "システム" as a third
// when withSystem is set; empty without a context.
void BuildSubjectList(cVector<std::string>& out, bool withSystem, const cEntryEditContext* context);

// The row text of a condition list: row is not read, context is the
// window's cEntryEditContext. A number outside its name table shows "?".
void FormatCondLine(std::string& out, unsigned row, const cEdCond* cond, const void* context);

std::string CondLineText(const cEdCond& cond, const cEntryEditContext* context);
