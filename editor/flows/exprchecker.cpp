#include "editor/flows/exprchecker.h"

#include "base/containers.h"
#include "editor/flows/exprkeywords.h"
#include "editor/flows/exprtoken.h"

#include <cstddef>
#include <utility>

namespace {

const char* const MissingCloseMessage = "\")\"が見つかりません！";
const char* const BadArgumentsMessage = "関数 %s の引数が不正です！";
const char* const BadConstantMessage = "定数 \"%s\" が認識できません！";
const char* const BadObjectMessage = "オブジェクト \"%s.\" が認識できません！";
const char* const BadOperatorMessage = "演算子 \"%s\" の使い方が不正です！";
const char* const DivisionByZeroMessage = "0除算が行われました！(%s)";

// What every operand that only exists while the game runs reads here.
constexpr int32_t PlaceholderValue = 1;

// The position of the ")" that closes the "(" before from, or npos.
size_t FindClose(const std::string& text, size_t from)
{
    // Counts the opening brackets still to be closed. In "(1 + (2))" searched from index 1, the
    // bracket at 7 closes the inner pair and the one at 8, met at level 0, is returned.
    int level = 0;
    for (size_t i = from; i < text.size(); ++i) {
        if (text[i] == '(')
            ++level;
        else if (text[i] == ')' && level-- == 0)
            return i;
    }
    return std::string::npos;
}

// The text with [from, to) replaced by the number.
std::string Splice(const std::string& text, size_t from, size_t to, int value)
{
    return text.substr(0, from) + std::to_string(value) + text.substr(to);
}

// Decimal digits with at most one sign in front; beyond 32 bits the value
// saturates, so a long run of digits cannot overflow.
bool ParseConstant(const std::string& word, int32_t& value)
{
    size_t i = 0;
    const bool negative = word[0] == '-';
    if (word[0] == '+' || word[0] == '-')
        i = 1;
    // A sign with no digits after it is not a number.
    if (i == word.size())
        return false;
    int64_t v = 0;
    for (; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9')
            return false;
        // Once past the limit the value stops growing but the remaining characters are still
        // checked. For "99999999999" it stops at 9999999999 and is clamped to 2147483647 below.
        if (v <= INT64_C(0x100000000))
            v = v * 10 + (word[i] - '0');
    }
    if (negative)
        v = -v;
    // Clamping comes after the sign is applied, so -2147483648 is kept exactly.
    value = v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
    return true;
}

cExprToken Constant(int32_t value)
{
    // Only the value is set. The default kind and target make a result a plain operand that cannot
    // be assigned to.
    cExprToken t;
    t.value = value;
    return t;
}

// + - * wrap in 32 bits as the game's arithmetic does; / and % truncate, and
// the one quotient that does not fit wraps to itself.
int32_t Apply(int op, int32_t a, int32_t b)
{
    // Signed overflow is undefined in C++, so the sums are done unsigned: 2147483647 plus 1 gives
    // -2147483648.
    const uint32_t ua = static_cast<uint32_t>(a);
    const uint32_t ub = static_cast<uint32_t>(b);
    switch (op) {
    case ExprAdd:
        return static_cast<int32_t>(ua + ub);
    case ExprSubtract:
        return static_cast<int32_t>(ua - ub);
    case ExprMultiply:
        return static_cast<int32_t>(ua * ub);
    case ExprDivide:
        // The caller must have ruled out a zero divisor, as EvalExpression does before calling.
        return a == INT32_MIN && b == -1 ? INT32_MIN : a / b;
    case ExprRemainder:
        // Any number divided by -1 leaves 0; answering directly avoids INT32_MIN % -1, which is
        // undefined.
        return b == -1 ? 0 : a % b;
    default:
        return b;
    }
}

}

cExprChecker::cExprChecker(MessageSink sink, RandomSource random) : m_Sink(std::move(sink)), m_Random(std::move(random))
{
}

void cExprChecker::Report(const char* format, const std::string& argument)
{
    // Set even when there is no sink, so the check still fails silently.
    m_Error = 1;
    std::string text = format;
    const size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, argument);
    if (m_Sink)
        m_Sink(text);
}

int cExprChecker::CheckExpression(const std::string& text, const void* context)
{
    // Cleared only here and not in the recursive calls, so an error inside a nested part survives
    // to the end.
    m_Error = 0;
    ParseExpression(text, context);
    return m_Error ? 0 : 1;
}

int cExprChecker::ParseExpression(const std::string& text, const void* context)
{
    // Works on a copy that shrinks as parts are solved: "2 * (3 + 4)" becomes "2 * 7" before it is
    // evaluated.
    std::string work = text;
    size_t s = 0;
    size_t i = s;
    while (i < work.size()) {
        if (work[i] == ' ') {
            s = ++i;
            continue;
        }
        if (work[i] != '(') {
            ++i;
            continue;
        }
        const size_t close = FindClose(work, i + 1);
        if (close == std::string::npos) {
            Report(MissingCloseMessage, "");
            return 0;
        }
        // The bracket starts a word, so it is plain grouping. If the inside fails, 0 is put in its
        // place and checking goes on, with m_Error already set.
        if (i == s) {
            const int value = ParseExpression(work.substr(i + 1, close - i - 1), context);
            work = Splice(work, s, close + 1, value);
            // Rescans from the start of the word, since the number may run on into what follows.
            // Each replacement removes a pair of brackets, so this ends.
            i = s;
            continue;
        }
        // A word that runs into a parenthesis calls the function it names.
        const size_t nameEnd = work.find_first_of("()", s);
        // Only the first bracket of a word can make a call. In "foo(bar(1))" the second one still
        // finds nameEnd at the first, so bar is not looked up.
        if (work[nameEnd] == '(' && nameEnd == i) {
            const std::string name = work.substr(s, nameEnd - s);
            if (FindExprKeyword(ExprFunctionNames, name) == 0) {
                int value = 0;
                if (!CallRand(name, work.substr(i + 1, close - i - 1), context, value))
                    return 0;
                work = Splice(work, s, close + 1, value);
                i = s;
                continue;
            }
        }
        // Not a call: the word stays as it is and the evaluator refuses it,
        // but what stands inside is still checked on the way.
        ++i;
    }
    return EvalExpression(work, context);
}

int cExprChecker::CallRand(const std::string& name, const std::string& arguments, const void* context, int& value)
{
    int64_t values[2] = {};
    int count = 0;
    int level = 0;
    size_t start = 0;
    // Runs one step past the end so that the last argument is closed like the others. Commas
    // inside brackets do not split: "1, (2 + 3)" gives 1 and 5.
    for (size_t i = 0; i <= arguments.size(); ++i) {
        if (i < arguments.size()) {
            if (arguments[i] == '(')
                ++level;
            else if (arguments[i] == ')')
                --level;
            if (arguments[i] != ',' || level != 0)
                continue;
        }
        // An argument with no characters is skipped and not counted, while one made only of spaces
        // evaluates to 0 and counts.
        if (i > start) {
            const int v = ParseExpression(arguments.substr(start, i - start), context);
            // Further arguments are still checked and counted but not stored, so the test below
            // can refuse them.
            if (count < 2)
                values[count] = v;
            ++count;
        }
        start = i + 1;
    }
    if (count != 2) {
        Report(BadArgumentsMessage, name);
        return 0;
    }
    // The bounds may come in either order. 64 bits are needed because the full range holds
    // 4294967296 values.
    const int64_t lo = values[0] < values[1] ? values[0] : values[1];
    const int64_t hi = values[0] < values[1] ? values[1] : values[0];
    const int64_t r = m_Random ? m_Random() : 0;
    // Both ends are included: for 1 and 5, a random 7 gives 1 + 7 % 5 = 3. Without a random source
    // the lower bound is returned.
    value = static_cast<int>(lo + r % (hi - lo + 1));
    return 1;
}

int cExprChecker::EvalExpression(const std::string& text, const void* context)
{
    cVector<cExprToken> tokens;
    std::string word;
    for (size_t i = 0; i <= text.size(); ++i) {
        // The space supplied past the end flushes the last word. Words end only at a space or a
        // dot, so "1+2" stays one word and operators must stand apart.
        const char c = i < text.size() ? text[i] : ' ';
        if (c == '.') {
            // An object names whose status or value follows; the check needs
            // no object, so the word is dropped.
            if (FindExprKeyword(ExprObjectNames, word) < 0) {
                Report(BadObjectMessage, word);
                return 0;
            }
            word.clear();
            continue;
        }
        if (c != ' ') {
            word += c;
            continue;
        }
        if (word.empty())
            continue;
        cExprToken t;
        int index = -1;
        // Operators are tried first, so a lone sign is not taken for a malformed constant.
        if ((index = FindExprKeyword(ExprOperatorTexts, word)) >= 0) {
            t.kind = ExprOperator;
            t.op = index;
        } else if (FindExprKeyword(ExprVariablePrefixes, word.substr(0, 1)) >= 0) {
            t.kind = ExprVariable;
        } else if ((index = FindExprKeyword(ExprStatusNames, word)) >= 0) {
            t.kind = ExprStatus;
            t.status = index;
        } else if ((index = FindExprKeyword(ExprSystemValueNames, word)) >= 0) {
            t.kind = ExprSystemValue;
            t.systemValue = index;
        } else if (!ParseConstant(word, t.value)) {
            Report(BadConstantMessage, word);
            return 0;
        }
        if (t.kind != ExprConstant && t.kind != ExprOperator) {
            t.value = PlaceholderValue;
            // All such operands share one scratch target, which marks them as assignable while
            // keeping the write inside the checker.
            t.target = &m_Scratch;
            if (t.kind != ExprVariable) {
                t.lower = ExprStatusLowest;
                t.upper = ExprStatusHighest;
            }
        }
        tokens.push_back(t);
        word.clear();
    }
    if (tokens.empty())
        return 0;

    // The answer when there is no operator, as with a lone number; otherwise each reduction
    // replaces it.
    int32_t result = tokens[tokens.Count() - 1].value;
    for (int level = 0; level < ExprLevelCount; ++level) {
        for (int k = 0; k < tokens.Count();) {
            const cExprToken& op = tokens[k];
            if (op.kind != ExprOperator || ExprOperatorLevels[op.op] != level) {
                ++k;
                continue;
            }
            const char* const opText = ExprOperatorTexts[op.op];
            // Each side must be an operand, and "=" needs one it can write.
            if (k == 0 || k + 1 >= tokens.Count() || tokens[k - 1].kind == ExprOperator ||
                tokens[k + 1].kind == ExprOperator || (op.op == ExprAssign && !tokens[k - 1].target)) {
                Report(BadOperatorMessage, opText);
                return 0;
            }
            const cExprToken& left = tokens[k - 1];
            const int32_t right = tokens[k + 1].value;
            int32_t v = 0;
            if (op.op == ExprAssign) {
                // The assignment's own result is the clamped value, not the one on the right.
                v = right < left.lower ? left.lower : right > left.upper ? left.upper : right;
                *left.target = v;
            } else if ((op.op == ExprDivide || op.op == ExprRemainder) && right == 0) {
                // Shows the text at this depth, where a solved part such as (2 - 2) already reads
                // 0.
                Report(DivisionByZeroMessage, text);
                return 0;
            } else {
                v = Apply(op.op, left.value, right);
            }
            // left and op refer into tokens, so v must be ready before this overwrites the left
            // operand and the next line removes the operator and the right one.
            tokens[k - 1] = Constant(v);
            tokens.EraseAt(k, 2);
            result = v;
            // Starting again from the left makes equal levels group leftwards: 8 minus 3 minus 2
            // becomes 5 minus 2, then 3.
            k = 0;
        }
    }
    return result;
}

int CheckExpression(const std::string& text, const void* context, const cExprChecker::MessageSink& sink,
                    const cExprChecker::RandomSource& random)
{
    // A fresh checker serves each call, so no error carries over between expressions.
    cExprChecker checker(sink, random);
    return checker.CheckExpression(text, context);
}
