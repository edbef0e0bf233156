#pragma once
// A platform that answers the look at one name itself, as the system would
// for what a test cannot make there (or not on every host), and hands
// everything else to the recorder.
#include "tests/support/recorder.h"

#include <string>
#include <utility>
#include <vector>

class cNameKindAnswers : public cForwardingPlatform {
public:
    // The answers to the looks at name in turn, the last one from then on.
    cNameKindAnswers(std::string name, std::vector<eNameKind> answers)
        : cForwardingPlatform(Recorder()), m_Name(std::move(name)), m_Answers(std::move(answers))
    {
    }
    eNameKind NameKind(const char* path) override
    {
        if (m_Name != path || m_Answers.empty())
            return Real().NameKind(path);
        const eNameKind kind = m_Answers.front();
        if (m_Answers.size() > 1)
            m_Answers.erase(m_Answers.begin());
        return kind;
    }

private:
    std::string m_Name;
    std::vector<eNameKind> m_Answers;
};
