// Holds every dialog's item table (app/dialogtables.h) against the dialog
// templates of the given resource scripts: each dialog must exist once, each
// item it binds must exist in it with a window class that fits, and no item id
// may appear twice in one template. Prints one line per fault and exits 1 when
// there is any.
//
//   check_dialog_ids FILE.rc|FOLDER...
#include "app/dialogtables.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One lexical unit of a script. Numbers fill value and leave text empty; the other kinds fill
// text. A default-made token is the end mark.
struct sToken {
    enum eKind { Name, Number, String, Punct, End } kind = End;
    std::string text;
    long long value = 0;
    int line = 0;
};

struct sItem {
    long long id = 0;
    std::string rcClass;   // "Edit", "Button", "msctls_updown32", ...
    std::string keyword;   // EDITTEXT, CONTROL, ...
    std::string style;     // the style expression's names, joined
    int line = 0;
};

// One DIALOG or DIALOGEX template. line is where its name stands, and id is -1 when that name has
// no known number.
struct sDialog {
    long long id = 0;
    std::string file;
    int line = 0;
    std::vector<sItem> items;
};

// Every stage adds its faults here and goes on, so one run shows them all. main prints the list,
// and its being empty decides the exit code.
std::vector<std::string> g_Faults;

void Fault(const std::string& file, int line, const std::string& text)
{
    g_Faults.push_back(file + ":" + std::to_string(line) + ": " + text);
}

std::string Upper(std::string s)
{
    // toupper is undefined for negative values, which a plain char can hold, so each goes through
    // unsigned char.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Splits a script into tokens and enters its defines in the caller's map. It keeps references to
// the text and the map, so both must outlive it.
class cLexer {
public:
    cLexer(const std::string& text, std::map<std::string, long long>& defines) : m_Text(text), m_Defines(defines) {}

    // Returns the tokens of the text, with an End token last, which the parser relies on to stop.
    // Included files are looked up from folder.
    std::vector<sToken> Run(const fs::path& folder)
    {
        std::vector<sToken> out;
        // True until the first token of a line: a # is a directive only with nothing but blanks or
        // comments before it.
        bool lineStart = true;
        while (m_Pos < m_Text.size()) {
            char c = m_Text[m_Pos];
            if (c == '\n') {
                ++m_Line;
                ++m_Pos;
                lineStart = true;
                continue;
            }
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++m_Pos;
                continue;
            }
            if (c == '/' && Peek(1) == '/') {
                SkipToLineEnd();
                continue;
            }
            if (c == '/' && Peek(1) == '*') {
                m_Pos += 2;
                // Newlines inside the comment still count, because the parser uses token line
                // numbers to find where a statement's line ends.
                while (m_Pos < m_Text.size() && !(m_Text[m_Pos] == '*' && Peek(1) == '/')) {
                    if (m_Text[m_Pos] == '\n')
                        ++m_Line;
                    ++m_Pos;
                }
                m_Pos += 2;
                continue;
            }
            if (c == '#' && lineStart) {
                Directive(folder);
                continue;
            }
            lineStart = false;
            sToken t;
            t.line = m_Line;
            // A wide string such as L"Edit" gives the same token as "Edit": the prefix is stepped
            // over and ReadString starts at the quote.
            if (c == '"' || ((c == 'L' || c == 'l') && Peek(1) == '"')) {
                if (c != '"')
                    ++m_Pos;
                t.kind = sToken::String;
                t.text = ReadString();
            } else if (std::isdigit(static_cast<unsigned char>(c))) {
                t.kind = sToken::Number;
                size_t used = 0;
                // Base 0 reads 0x10 as 16 and 1001 as 1001. For 1001L, used is 4, and the loop
                // below steps over the suffix.
                t.value = std::stoll(m_Text.substr(m_Pos, 32), &used, 0);
                m_Pos += used;
                while (m_Pos < m_Text.size() && (m_Text[m_Pos] == 'L' || m_Text[m_Pos] == 'l' ||
                                                 m_Text[m_Pos] == 'U' || m_Text[m_Pos] == 'u'))
                    ++m_Pos;
            } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
                t.kind = sToken::Name;
                while (m_Pos < m_Text.size() &&
                       (std::isalnum(static_cast<unsigned char>(m_Text[m_Pos])) || m_Text[m_Pos] == '_'))
                    t.text += m_Text[m_Pos++];
            } else {
                t.kind = sToken::Punct;
                t.text = std::string(1, c);
                ++m_Pos;
            }
            out.push_back(t);
        }
        sToken end;
        end.line = m_Line;
        out.push_back(end);
        return out;
    }

private:
    // Gives 0 beyond the end, so callers can look ahead without a bounds check of their own.
    char Peek(size_t ahead) const { return m_Pos + ahead < m_Text.size() ? m_Text[m_Pos + ahead] : 0; }

    void SkipToLineEnd()
    {
        while (m_Pos < m_Text.size() && m_Text[m_Pos] != '\n')
            ++m_Pos;
    }

    // Starts on the opening quote and ends after the closing one. A doubled quote stands for one
    // quote, so "a""b" reads as a"b. A backslash only keeps the next character from being special:
    // \" does not end the string, and \n gives the letter n.
    std::string ReadString()
    {
        std::string s;
        ++m_Pos;
        while (m_Pos < m_Text.size()) {
            char c = m_Text[m_Pos++];
            if (c == '"') {
                if (Peek(0) == '"') {
                    s += '"';
                    ++m_Pos;
                    continue;
                }
                break;
            }
            if (c == '\\' && m_Pos < m_Text.size()) {
                s += m_Text[m_Pos++];
                continue;
            }
            if (c == '\n')
                ++m_Line;
            s += c;
        }
        return s;
    }

    // #define NAME number is remembered; #include "local.h" is read for its
    // defines; every other directive is skipped.
    void Directive(const fs::path& folder)
    {
        // Takes the rest of the line without its newline. The position is left on that newline, so
        // Run counts it and sees a new line start.
        size_t end = m_Text.find('\n', m_Pos);
        std::string line = m_Text.substr(m_Pos, end == std::string::npos ? std::string::npos : end - m_Pos);
        SkipToLineEnd();
        // Without the # the first word is the directive's name, also when blanks stand between the
        // two.
        std::istringstream in(line.substr(1));
        std::string word, name, value;
        in >> word;
        // A define without a value fails the extraction and is not entered.
        if (word == "define" && (in >> name >> value)) {
            try {
                size_t used = 0;
                long long v = std::stoll(value, &used, 0);
                m_Defines[name] = v;
            } catch (...) {
                // stoll throws when the value does not start with a number. It may then name an
                // earlier define: after A is 5, defining B as A makes B 5. Anything else leaves
                // the name unknown.
                auto it = m_Defines.find(value);
                if (it != m_Defines.end())
                    m_Defines[name] = it->second;
            }
        } else if (word == "include") {
            // An include in angle brackets has no quotes and is passed over here.
            size_t q1 = line.find('"'), q2 = line.rfind('"');
            if (q1 != std::string::npos && q2 > q1) {
                fs::path header = folder / line.substr(q1 + 1, q2 - q1 - 1);
                std::ifstream f(header, std::ios::binary);
                // A header that cannot be opened raises no fault here. A name it would have
                // defined shows up later, when an item or dialog uses it as its id.
                if (f) {
                    std::stringstream ss;
                    ss << f.rdbuf();
                    // Only the defines are wanted, so the header's tokens are dropped. Its own
                    // includes are looked up from its own folder. The temporary text lives until
                    // Run returns, as the lexer's reference needs.
                    cLexer(ss.str(), m_Defines).Run(header.parent_path());
                }
            }
        }
    }

    const std::string& m_Text;
    std::map<std::string, long long>& m_Defines;
    size_t m_Pos = 0;
    int m_Line = 1;
};

// Control statements and the window class each makes.
struct sKeywordClass {
    const char* keyword;
    const char* rcClass;
    bool textFirst;  // "text", id, ... rather than id, ...
};

// CONTROL has an empty class because the statement names its class itself, in its third argument;
// cParser::Dialog fills it in.
const sKeywordClass KeywordClasses[] = {
    { "EDITTEXT", "Edit", false },       { "COMBOBOX", "ComboBox", false },
    { "LISTBOX", "ListBox", false },     { "SCROLLBAR", "ScrollBar", false },
    { "LTEXT", "Static", true },         { "CTEXT", "Static", true },
    { "RTEXT", "Static", true },         { "ICON", "Static", true },
    { "PUSHBUTTON", "Button", true },    { "DEFPUSHBUTTON", "Button", true },
    { "PUSHBOX", "Button", true },       { "GROUPBOX", "Button", true },
    { "CHECKBOX", "Button", true },      { "AUTOCHECKBOX", "Button", true },
    { "RADIOBUTTON", "Button", true },   { "AUTORADIOBUTTON", "Button", true },
    { "STATE3", "Button", true },        { "AUTO3STATE", "Button", true },
    { "CONTROL", "", true },
};

// Class macros of the SDK headers that templates may use instead of strings.
const std::pair<const char*, const char*> ClassMacros[] = {
    { "UPDOWN_CLASS", "msctls_updown32" },   { "UPDOWN_CLASSA", "msctls_updown32" },
    { "TRACKBAR_CLASS", "msctls_trackbar32" }, { "TRACKBAR_CLASSA", "msctls_trackbar32" },
    { "WC_EDIT", "Edit" },   { "WC_EDITA", "Edit" },   { "WC_BUTTON", "Button" }, { "WC_BUTTONA", "Button" },
    { "WC_STATIC", "Static" }, { "WC_STATICA", "Static" }, { "WC_COMBOBOX", "ComboBox" },
    { "WC_COMBOBOXA", "ComboBox" }, { "WC_LISTBOX", "ListBox" }, { "WC_LISTBOXA", "ListBox" },
    { "WC_SCROLLBAR", "ScrollBar" }, { "WC_SCROLLBARA", "ScrollBar" },
};

// Resource types whose content is normally a BEGIN ... END block, which cParser::Run must skip as
// a whole so that nothing inside it is read as a new resource.
const char* const BlockResourceTypes[] = {
    "MENU", "MENUEX", "ACCELERATORS", "VERSIONINFO", "STRINGTABLE", "RCDATA", "DLGINIT", "TEXTINCLUDE",
    "TOOLBAR", "DESIGNINFO", "GUIDELINES",
};

// Reads the dialog templates out of a token list and skips the other resources. All methods share
// one position, m_I, and each leaves it on the first token it did not use. The list must end with
// an End token: Cur reads without a bounds check, and Take returns End again and again without
// stepping past it.
class cParser {
public:
    cParser(std::vector<sToken> tokens, std::string file, std::map<std::string, long long>& defines)
        : m_T(std::move(tokens)), m_File(std::move(file)), m_Defines(defines) {}

    // Adds every dialog template to dialogs. A resource begins with its name and then its type, so
    // two tokens are taken before it is decided how to read or skip the rest.
    void Run(std::vector<sDialog>& dialogs)
    {
        while (Cur().kind != sToken::End) {
            const sToken head = Take();
            const std::string up = Upper(head.text);
            // LANGUAGE and STRINGTABLE stand where other resources have their name, so they are
            // handled before a type is taken.
            if (head.kind == sToken::Name && (up == "LANGUAGE")) {
                SkipLine(head.line);
                continue;
            }
            if (head.kind == sToken::Name && up == "STRINGTABLE") {
                SkipBlock();
                continue;
            }
            const sToken type = Take();
            const std::string kind = Upper(type.text);
            if (kind == "DIALOG" || kind == "DIALOGEX") {
                sDialog d;
                d.file = m_File;
                d.line = head.line;
                if (!Value(head, d.id)) {
                    Fault(m_File, head.line, "dialog name '" + head.text + "' is not a number");
                    // The template is still read and kept, which moves the position past it and
                    // lets its items be checked for doubles.
                    d.id = -1;
                }
                Dialog(d);
                dialogs.push_back(d);
            } else if (std::find(std::begin(BlockResourceTypes), std::end(BlockResourceTypes), kind) !=
                       std::end(BlockResourceTypes)) {
                // Such a resource may name a file instead of having a block, as in 1 RCDATA
                // "data.bin". Looking for a block would then run on and swallow the next
                // resource's.
                if (Cur().kind == sToken::String && Cur().line == type.line)
                    SkipLine(type.line);
                else
                    SkipBlock();
            } else {
                // Other types are taken as one-line statements, such as 1 ICON "app.ico".
                SkipLine(type.line);
            }
        }
    }

private:
    const sToken& Cur() const { return m_T[m_I]; }
    sToken Take() { return m_T[m_I].kind == sToken::End ? m_T[m_I] : m_T[m_I++]; }
    bool IsOpen(const sToken& t) const { return t.text == "{" || Upper(t.text) == "BEGIN"; }
    bool IsClose(const sToken& t) const { return t.text == "}" || Upper(t.text) == "END"; }

    // Drops what is left of the given line. Nothing happens when the next token is already on
    // another line.
    void SkipLine(int line)
    {
        while (Cur().kind != sToken::End && Cur().line == line)
            Take();
    }

    // Skips to the block that follows and over it.
    void SkipBlock()
    {
        // Options may stand between the type and the block; they are dropped.
        while (Cur().kind != sToken::End && !IsOpen(Cur()))
            Take();
        // The first token taken is the opening one, so depth goes to 1. A block nested in it takes
        // depth to 2 and back, and the loop ends when it reaches 0 or the tokens run out.
        int depth = 0;
        do {
            const sToken t = Take();
            if (IsOpen(t))
                ++depth;
            else if (IsClose(t))
                --depth;
            if (t.kind == sToken::End)
                return;
        } while (depth > 0);
    }

    // Gives the number of a single token: a literal or a known define. It returns false and leaves
    // value alone for anything else.
    bool Value(const sToken& t, long long& value) const
    {
        if (t.kind == sToken::Number) {
            value = t.value;
            return true;
        }
        if (t.kind == sToken::Name) {
            // IDC_STATIC counts as -1 even when no header that was read defines it.
            if (t.text == "IDC_STATIC") {
                value = -1;
                return true;
            }
            auto it = m_Defines.find(t.text);
            if (it != m_Defines.end()) {
                value = it->second;
                return true;
            }
        }
        return false;
    }

    // One argument: a primary with unary operators, joined by binary ones.
    std::vector<sToken> Argument()
    {
        std::vector<sToken> arg;
        for (;;) {
            while (Cur().text == "-" || Cur().text == "~" || Cur().text == "+" || Upper(Cur().text) == "NOT")
                arg.push_back(Take());
            // A group in parentheses is taken whole, so a comma inside it does not end the
            // argument.
            if (Cur().text == "(") {
                int depth = 0;
                do {
                    const sToken t = Take();
                    depth += t.text == "(" ? 1 : t.text == ")" ? -1 : 0;
                    arg.push_back(t);
                    if (t.kind == sToken::End)
                        return arg;
                } while (depth > 0);
            } else if (Cur().kind != sToken::End && Cur().kind != sToken::Punct) {
                arg.push_back(Take());
            }
            // Only an operator carries the argument on, across line ends too, as styles are often
            // split after a |. Without one, a second word ends it. That is how the last argument
            // of a statement stops before the next statement's keyword.
            if (Cur().text == "|" || Cur().text == "&" || Cur().text == "+" || Cur().text == "-")
                arg.push_back(Take());
            else
                return arg;
        }
    }

    // Returns at least one argument. One with nothing between its commas comes back as an empty
    // list, so callers must test before taking its first token.
    std::vector<std::vector<sToken>> Arguments()
    {
        std::vector<std::vector<sToken>> args;
        args.push_back(Argument());
        while (Cur().text == ",") {
            Take();
            args.push_back(Argument());
        }
        return args;
    }

    // Works out an id strictly from left to right, without operator precedence. It fails on an
    // empty argument, an unknown name or a parenthesis. For 1000 + 5 - 2, value goes 1000, 1005,
    // 1003.
    bool Evaluate(const std::vector<sToken>& arg, long long& value) const
    {
        value = 0;
        long long sign = 1;
        char op = '+';
        bool any = false;
        for (const sToken& t : arg) {
            if (t.kind == sToken::Punct && (t.text == "|" || t.text == "+" || t.text == "&")) {
                op = t.text[0];
                continue;
            }
            if (t.kind == sToken::Punct && t.text == "-") {
                // A minus after a value becomes the addition of a negated one; before the first
                // value it is just the sign, so -1 gives -1.
                if (any)
                    op = '+';
                sign = -sign;
                continue;
            }
            long long v = 0;
            if (!Value(t, v))
                return false;
            v *= sign;
            sign = 1;
            // The first value is taken as it is, since & with the starting 0 would always give 0.
            value = !any ? v : op == '|' ? (value | v) : op == '&' ? (value & v) : value + v;
            any = true;
        }
        return any;
    }

    // Joins the words of a style in upper case, for the searches in IsCheckStyle. Numbers add only
    // a blank, as their tokens have no text.
    static std::string Names(const std::vector<sToken>& arg)
    {
        std::string s;
        for (const sToken& t : arg)
            s += Upper(t.text) + " ";
        return s;
    }

    // Reads one template into d, from after its type to after its END. A statement that cannot be
    // used is reported and left out, and reading goes on with the next one.
    void Dialog(sDialog& d)
    {
        // Passes over position, caption, font and style, which no check needs.
        while (Cur().kind != sToken::End && !IsOpen(Cur()))
            Take();
        Take();
        while (Cur().kind != sToken::End && !IsClose(Cur())) {
            const sToken key = Take();
            const std::string up = Upper(key.text);
            const sKeywordClass* kc = nullptr;
            for (const sKeywordClass& row : KeywordClasses)
                if (up == row.keyword)
                    kc = &row;
            if (!kc) {
                Fault(m_File, key.line, "dialog " + std::to_string(d.id) + ": unknown statement '" + key.text + "'");
                // With the keyword unknown, the shape of its arguments is too, so the rest of its
                // line is dropped.
                SkipLine(key.line);
                continue;
            }
            // All arguments are taken before any is judged, so each continue below leaves the
            // position at the next statement.
            const auto args = Arguments();
            // The id is argument 0 in EDITTEXT 1001, ... but argument 1 in LTEXT "Name", 1001, ...
            const size_t idArg = kc->textFirst ? 1 : 0;
            sItem item;
            item.keyword = up;
            item.line = key.line;
            item.rcClass = kc->rcClass;
            if (args.size() <= idArg || !Evaluate(args[idArg], item.id)) {
                // The item is not listed, so a table that binds it reports it as missing as well.
                Fault(m_File, key.line, "dialog " + std::to_string(d.id) + ": " + up + " without a known id");
                continue;
            }
            if (up == "CONTROL") {
                if (args.size() < 4) {
                    Fault(m_File, key.line, "dialog " + std::to_string(d.id) + ": CONTROL without class and style");
                    continue;
                }
                // The arguments of CONTROL are text, id, class and style. The class is a string or
                // a macro name, and only a name is looked up in ClassMacros; one not found there
                // stays as written.
                const std::vector<sToken>& cls = args[2];
                item.rcClass = cls.empty() ? "" : cls[0].text;
                for (const auto& [macro, name] : ClassMacros)
                    if (!cls.empty() && cls[0].kind == sToken::Name && cls[0].text == macro)
                        item.rcClass = name;
                item.style = Names(args[3]);
            }
            d.items.push_back(item);
        }
        Take();
    }

    std::vector<sToken> m_T;
    size_t m_I = 0;
    std::string m_File;
    std::map<std::string, long long>& m_Defines;
};

// Tells check boxes and radio buttons from other buttons, which share the class Button. A
// statement of its own shows it by keyword, a CONTROL by its style names.
bool IsCheckStyle(const sItem& item)
{
    static const char* const CheckKeywords[] = { "CHECKBOX", "AUTOCHECKBOX", "RADIOBUTTON", "AUTORADIOBUTTON",
                                                 "STATE3", "AUTO3STATE" };
    for (const char* k : CheckKeywords)
        if (item.keyword == k)
            return true;
    if (item.keyword != "CONTROL")
        return false;
    // Parts of names are enough: BS_AUTOCHECKBOX contains CHECKBOX, BS_AUTO3STATE contains 3STATE,
    // and BS_AUTORADIOBUTTON contains RADIOBUTTON.
    return item.style.find("CHECKBOX") != std::string::npos || item.style.find("3STATE") != std::string::npos ||
        item.style.find("RADIOBUTTON") != std::string::npos;
}

// Class names are compared without regard to case, as Windows does. ItemButton also accepts a
// check box, but ItemCheckBox does not accept a push button.
bool ClassFits(eItemClass wanted, const sItem& item)
{
    const std::string cls = Upper(item.rcClass);
    switch (wanted) {
    case ItemAny: return true;
    case ItemEdit: return cls == "EDIT";
    case ItemButton: return cls == "BUTTON";
    case ItemCheckBox: return cls == "BUTTON" && IsCheckStyle(item);
    case ItemStatic: return cls == "STATIC";
    case ItemComboBox: return cls == "COMBOBOX";
    case ItemListBox: return cls == "LISTBOX";
    case ItemScrollBar: return cls == "SCROLLBAR";
    case ItemTrackbar: return cls == "MSCTLS_TRACKBAR32";
    case ItemUpDown: return cls == "MSCTLS_UPDOWN32";
    }
    // Reached only by a value outside the cases above, which fits nothing.
    return false;
}

// Lexes and parses one script and adds its templates to dialogs. An unreadable script is a fault
// and so makes the whole run fail.
void ReadScript(const fs::path& path, std::vector<sDialog>& dialogs)
{
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        g_Faults.push_back(path.filename().string() + ": cannot be read");
        return;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    // Must be a named variable, because the lexer keeps a reference to it.
    const std::string text = ss.str();
    // Each script starts with no defines, so a name known in one script does not hide that another
    // lacks it.
    std::map<std::string, long long> defines;
    cLexer lexer(text, defines);
    // The whole script is lexed before parsing starts, so the parser sees every define, wherever
    // it stands.
    std::vector<sToken> tokens = lexer.Run(path.parent_path());
    cParser(std::move(tokens), path.filename().string(), defines).Run(dialogs);
}

// First looks at the templates by themselves, then holds each table of the program against the
// template of its number.
void Check(const std::vector<sDialog>& dialogs)
{
    // Points into dialogs, which must not change while the map is in use.
    std::map<long long, const sDialog*> byId;
    for (const sDialog& d : dialogs) {
        // emplace keeps the first template of a number. A later one is reported and its own items
        // are still checked, but the tables below are held against the first.
        auto [it, fresh] = byId.emplace(d.id, &d);
        if (!fresh)
            Fault(d.file, d.line, "dialog " + std::to_string(d.id) + " is defined again (first in " +
                                      it->second->file + ":" + std::to_string(it->second->line) + ")");
        // Ids -1 and 0xFFFF, the same value in 16 bits, mark items nobody addresses, so they may
        // repeat. Others must be new to this set, which starts empty for each template.
        std::set<long long> seen;
        for (const sItem& item : d.items)
            if (item.id != -1 && item.id != 0xFFFF && !seen.insert(item.id).second)
                Fault(d.file, item.line, "dialog " + std::to_string(d.id) + ": item " + std::to_string(item.id) +
                                             " appears twice");
    }
    for (int t = 0; t < ProgramDialogTableCount(); ++t) {
        const sDlgItemTable& table = ProgramDialogTableAt(t);
        auto it = byId.find(table.dialog);
        if (it == byId.end()) {
            // There is no template to point at, so this fault has no file and line.
            g_Faults.push_back(std::string("dialog ") + std::to_string(table.dialog) + " of " + table.name +
                               " is in no resource script");
            continue;
        }
        const sDialog& d = *it->second;
        for (int i = 0; i < table.count; ++i) {
            const sDlgItem& want = table.items[i];
            // The first item with the id counts; a second one has been reported above.
            const sItem* found = nullptr;
            for (const sItem& item : d.items)
                if (item.id == want.id) {
                    found = &item;
                    break;
                }
            const std::string where = "dialog " + std::to_string(d.id) + " (" + table.name + "): item " +
                std::to_string(want.id);
            // A missing item has no line of its own, so the fault points at the dialog; a wrong
            // class points at the item.
            if (!found)
                Fault(d.file, d.line, where + " is missing, " + table.name + " binds it as " +
                                          ItemClassName(want.itemClass));
            else if (!ClassFits(want.itemClass, *found))
                Fault(d.file, found->line, where + " is a " + found->keyword + " of class '" + found->rcClass +
                                               "', " + table.name + " binds it as " + ItemClassName(want.itemClass));
        }
    }
}

}

// Exits with 0 when all fits, 1 when there is a fault and 2 when no argument was given.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE.rc|FOLDER...\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> scripts;
    for (int i = 1; i < argc; ++i) {
        fs::path p(argv[i]);
        if (fs::is_directory(p)) {
            std::vector<fs::path> found;
            // Only the folder itself is read, not its subfolders. The extension matches in either
            // case, so .RC and .rc both count.
            for (const auto& entry : fs::directory_iterator(p))
                if (entry.is_regular_file() && Upper(entry.path().extension().string()) == ".RC")
                    found.push_back(entry.path());
            // A folder is listed in no fixed order. Sorting keeps the output the same from run to
            // run, and also which of two equal dialogs is called the first.
            std::sort(found.begin(), found.end());
            scripts.insert(scripts.end(), found.begin(), found.end());
        } else {
            // Anything that is not a folder is taken as a script, whatever its extension; if it
            // does not exist, ReadScript reports it.
            scripts.push_back(p);
        }
    }
    std::vector<sDialog> dialogs;
    // All scripts are read before Check, since a table's dialog may be in any of them and a number
    // may be used twice across files.
    for (const fs::path& p : scripts)
        ReadScript(p, dialogs);
    Check(dialogs);
    for (const std::string& f : g_Faults)
        std::printf("%s\n", f.c_str());
    if (!g_Faults.empty())
        return 1;
    // Shows that the check ran and on how much. The two counts may differ, as a template without a
    // table is no fault.
    std::printf("dialog items: %d dialogs of the program checked against %zu templates\n", ProgramDialogTableCount(),
                dialogs.size());
    return 0;
}
