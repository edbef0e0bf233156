#pragma once
// The check of a code command's text. The game evaluates the code; the
// editor evaluates it once with stand-in values to prove it well formed, and
// reports every problem it meets (the first of each parenthesis level) to
// the message sink. Operands that only exist while the game runs (variables,
// statuses, system values) read 1; "=" writes into a scratch cell that
// nothing reads.
#include <cstdint>
#include <functional>
#include <string>

class cExprChecker {
public:
    using MessageSink = std::function<void(const std::string&)>;
    // A number of 0..32767 for each rand call.
    using RandomSource = std::function<int()>;

    cExprChecker(MessageSink sink, RandomSource random);

    // 1 when the text passes, 0 when anything was reported. The context is
    // handed down untouched: the check itself needs none.
    int CheckExpression(const std::string& text, const void* context);
    // Resolves groups and rand calls, then evaluates; 0 after an error.
    int ParseExpression(const std::string& text, const void* context);
    // Evaluates a text without groups; 0 after an error.
    int EvalExpression(const std::string& text, const void* context);

    // Whether anything was reported since the last CheckExpression.
    int Failed() const { return m_Error; }

private:
    void Report(const char* format, const std::string& argument);
    int CallRand(const std::string& name, const std::string& arguments, const void* context, int& value);

    MessageSink m_Sink;
    RandomSource m_Random;
    int m_Error = 0;
    int32_t m_Scratch = 0;
};

// Checks text with the given sink and source.
int CheckExpression(const std::string& text, const void* context, const cExprChecker::MessageSink& sink,
                    const cExprChecker::RandomSource& random);
