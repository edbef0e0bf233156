#include "ui/textlimit.h"

#include "ui/dbcstext.h"

#include <algorithm>

int TextReadLimit(const sTextLimits& limits)
{
    int limit = limits.dbcs ? 2 * limits.bufferSize - 1 : limits.bufferSize;
    return ClampDlgTextLimit(limit);
}

int TextLength(const std::string& text, int dbcs)
{
    return dbcs ? DbcsCharCount(text) : static_cast<int>(text.size());
}

int TextLineCount(const std::string& text)
{
    if (text.empty())
        return 0;
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

namespace {

// Removes bytes from the end until the length fits; a lone lead byte counts
// like its character, so the cut always falls on a character boundary.
void CutToLength(std::string& text, int limit, int dbcs)
{
    int removals = dbcs ? 2 * limit : limit;
    // At most as many removals as the text has bytes beyond the limit's worth.
    removals = std::max(removals, static_cast<int>(text.size()));
    while (removals-- > 0 && !text.empty() && TextLength(text, dbcs) > limit)
        text.pop_back();
    TrimLoneLeadByte(text);
}

// Keeps the first maxLines lines of a text.
void KeepLines(std::string& text, int maxLines)
{
    size_t pos = 0;
    for (int line = 1; line <= maxLines; ++line) {
        size_t lf = text.find('\n', pos);
        if (lf == std::string::npos)
            return;
        if (line == maxLines) {
            size_t cut = (lf > 0 && text[lf - 1] == '\r') ? lf - 1 : lf;
            text.resize(cut);
            return;
        }
        pos = lf + 1;
    }
}

}

sTextChange LimitTextChange(const sTextLimits& limits, const std::string& read, int start, int end,
                            const std::string& accepted, bool backspaceDown, bool attaching)
{
    sTextChange out;
    out.text = read;
    out.start = start;
    out.end = end;
    const int dbcs = limits.dbcs;

    if (limits.maxLines <= 0 && limits.lineLimit <= 0)
        return out;

    // Backspace at the start of a line joins it to a line that is full
    // already: refuse rather than wrap the joined line straight back.
    if (backspaceDown && start == end && accepted.size() == read.size() + 2 &&
        TextLineCount(accepted) > TextLineCount(read)) {
        std::string head = accepted.substr(0, std::min<size_t>(static_cast<size_t>(std::max(start, 0)), accepted.size()));
        size_t cr = head.rfind('\r');
        std::string part = cr == std::string::npos ? head : head.substr(cr);
        if (TextLength(part, dbcs) >= limits.lineLimit) {
            out.text = accepted;
            return out;
        }
    }

    std::string& text = out.text;
    if (limits.maxLines > 0) {
        size_t lineStart = 0;
        for (int line = 0; line < limits.maxLines && lineStart <= text.size(); ++line) {
            size_t br = text.find("\r\n", lineStart);
            size_t lineEnd = br == std::string::npos ? text.size() : br;
            std::string fit = text.substr(lineStart, lineEnd - lineStart);
            if (limits.lineLimit > 0 && TextLength(fit, dbcs) > limits.lineLimit) {
                int removals = dbcs ? 2 * limits.lineLimit : limits.lineLimit;
                removals = std::max(removals, static_cast<int>(fit.size()));
                while (removals-- > 0 && !fit.empty() && TextLength(fit, dbcs) > limits.lineLimit)
                    fit.pop_back();
                size_t at = lineStart + fit.size();
                text.insert(at, "\r\n");
                if (out.start >= static_cast<int>(at))
                    out.start += 2;
                if (out.end >= static_cast<int>(at))
                    out.end += 2;
                // The break that ended the line goes, so the cut-off part
                // begins the following line.
                size_t old = text.find("\r\n", at + 2);
                if (old != std::string::npos) {
                    text.erase(old, 2);
                    if (out.start > static_cast<int>(old))
                        out.start = std::max(static_cast<int>(old), out.start - 2);
                    if (out.end > static_cast<int>(old))
                        out.end = std::max(static_cast<int>(old), out.end - 2);
                }
                lineEnd = at;
            }
            if (lineEnd >= text.size())
                break;
            lineStart = lineEnd + 2;
        }

        if (TextLineCount(text) > limits.maxLines) {
            if (attaching) {
                // The bound text does not fit: show what fits of it, so the
                // field stays editable.
                text = accepted;
                KeepLines(text, limits.maxLines);
                CutToLength(text, limits.lineLimit, dbcs);
                return out;
            }
            text = accepted;
            out.start = start;
            out.end = end;
        }
    }

    int len = static_cast<int>(text.size());
    if (out.start >= 0 && out.start < len && text[out.start] == '\n')
        ++out.start;
    if (out.end >= 0 && out.end < len && text[out.end] == '\n')
        ++out.end;
    out.start = std::clamp(out.start, 0, len);
    out.end = std::clamp(out.end, 0, len);
    return out;
}
