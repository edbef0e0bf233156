#pragma once
// What the numeric edit control does with its text, without the window: the
// Win32 control hands it the edit's text at each notification and writes back
// the text it returns. Holds the range, the step and its decimals, and the
// state between notifications: whether the field is empty and the text being
// typed that is not yet a number ("-", "-0", or a floating entry as typed).
#include "ui/editvaltype.h"
#include "ui/numbertext.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <type_traits>

template <class T>
class cEditValCore {
    static_assert(EditValTypeCode<T>() != EditValOther, "no edit control for this value type");

public:
    static constexpr int TypeCode() { return EditValTypeCode<T>(); }
    static constexpr bool Floating() { return EditValIsFloating(TypeCode()); }
    static T TypeMax() { return static_cast<T>(EditValTypeMax(TypeCode())); }
    static T TypeMin() { return static_cast<T>(EditValTypeMin(TypeCode())); }

    void Bind(T minimum, T maximum, T step)
    {
        m_Min = minimum;
        m_Max = maximum;
        m_Step = step;
        m_Decimals = DecimalsOf(static_cast<double>(step));
    }
    void SetRange(T minimum, T maximum)
    {
        m_Min = minimum;
        m_Max = maximum;
    }

    T Minimum() const { return m_Min; }
    T Maximum() const { return m_Max; }
    T Step() const { return m_Step; }
    int Decimals() const { return m_Decimals; }
    bool IsEmpty() const { return m_Empty; }
    const std::string& PendingText() const { return m_Pending; }

    T ClampToRange(T value) const
    {
        if (!(value >= m_Min))  // also a NaN from a damaged file
            return m_Min;
        if (value > m_Max)
            return m_Max;
        return value;
    }

    // What an empty field stands for.
    T EmptyValue() const { return m_Min > 0 ? m_Min : T(0); }

    // Reads the edit's text (GetValue): the number it holds within the type's
    // range, not yet within the binding's range; updates the empty flag and the
    // pending text.
    T Read(const std::string& editText)
    {
        const std::string clean = CleanNumberText(editText.substr(0, EditValTextLimit));
        T value{};
        if constexpr (Floating()) {
            m_Pending = clean;
            if (!clean.empty())
                value = static_cast<T>(Round(std::atof(clean.c_str())));
            if (value == 0)
                value = 0;  // "-0" reads as 0, not as a negative zero that prints as "-0.0"
        } else {
            m_Pending.clear();
            int64_t n = ParseIntPrefix(clean);
            if (clean == "-")
                m_Pending = "-";
            else if (!clean.empty() && clean[0] == '-' && n == 0)
                m_Pending = "-0";
            const int64_t top = EditValTypeMax(TypeCode()), bottom = EditValTypeMin(TypeCode());
            if (n > top) {
                n = top;
                m_Pending.clear();
            } else if (n < bottom) {
                n = bottom;
                m_Pending.clear();
            }
            value = static_cast<T>(n);
        }
        if (!clean.empty()) {
            m_Empty = false;
            return value;
        }
        m_Empty = true;
        return EmptyValue();
    }

    // ShowValue: the text to write into the edit for a value, false when the
    // edit keeps its text (an empty field, or a floating entry being typed).
    bool Show(T value, bool force, std::string& text) const
    {
        const T shown = ClampToRange(value);
        const bool clamped = !(shown == value);
        if (m_Empty)
            return false;
        if constexpr (Floating()) {
            if (force || clamped) {
                text = FormatFixed(static_cast<double>(shown), m_Decimals);
                return true;
            }
        }
        return ShowAsTyped(shown, text);
    }

    // A number between 0 and a range that lies wholly on one side of 0: the
    // digits typed so far of a number in the range (20 on the way to 25 is
    // first a 2), since each further digit takes it away from 0.
    bool ShortOfRange(T value) const
    {
        if constexpr (std::is_unsigned_v<T>)
            return value < m_Min;
        else
            return (value >= 0 && value < m_Min) || (value <= 0 && value > m_Max);
    }

    bool SetValue(T value, std::string& text)
    {
        m_Empty = false;
        return Show(value, true, text);
    }

    // DataToCtrl: the bound value, always shown.
    bool Present(T bound, std::string& text)
    {
        m_Pending.clear();
        return SetValue(bound, text);
    }

    // The text change (EN_UPDATE): integer entries are rewritten in their plain
    // form and out-of-range entries replaced by the nearer limit at once;
    // except that while the author types (typing), a number short of the
    // range keeps its digits. Its limit comes when the focus leaves, on a spin
    // click and when the dialog stores the field, so no stored value is out of
    // the range; a number past the far end of the range is replaced at once.
    bool Change(const std::string& editText, bool typing, std::string& text)
    {
        const T value = Read(editText);
        if (m_Empty)
            return false;
        if (typing && ShortOfRange(value))
            return ShowAsTyped(value, text);
        return Show(value, false, text);
    }

    // Leaving the field (EN_KILLFOCUS): an empty field is filled again, and the
    // field shows the number it will store, so a lone "-" does not stay.
    bool Leave(const std::string& editText, std::string& text)
    {
        T value = Read(editText);
        if (m_Empty) {
            m_Empty = false;
            m_Pending.clear();
            value = EmptyValue();
        }
        if constexpr (!Floating())
            m_Pending.clear();
        return SetValue(value, text);
    }

    // One notch of the up-down control: delta steps from the value read, held
    // to the range before it is narrowed to T, so it never wraps.
    bool Spin(const std::string& editText, int delta, std::string& text)
    {
        const T value = Read(editText);
        T next;
        if constexpr (Floating()) {
            double wide = static_cast<double>(value) + static_cast<double>(delta) * static_cast<double>(m_Step);
            if (wide < static_cast<double>(m_Min))
                wide = static_cast<double>(m_Min);
            if (wide > static_cast<double>(m_Max))
                wide = static_cast<double>(m_Max);
            next = static_cast<T>(wide);
        } else {
            int64_t wide = static_cast<int64_t>(value) + static_cast<int64_t>(delta) * static_cast<int64_t>(m_Step);
            if (wide < static_cast<int64_t>(m_Min))
                wide = static_cast<int64_t>(m_Min);
            if (wide > static_cast<int64_t>(m_Max))
                wide = static_cast<int64_t>(m_Max);
            next = static_cast<T>(wide);
        }
        m_Empty = false;
        m_Pending.clear();
        return SetValue(next, text);
    }

    // CtrlToData: what the bound variable receives, always within the range.
    T Stored(const std::string& editText) { return ClampToRange(Read(editText)); }

private:
    // The pending text when there is one, else the number in its plain form.
    bool ShowAsTyped(T value, std::string& text) const
    {
        if constexpr (Floating()) {
            if (m_Pending.empty())
                return false;
            text = m_Pending;
        } else {
            text = m_Pending.empty() ? std::to_string(static_cast<int64_t>(value)) : m_Pending;
        }
        return true;
    }

    double Round(double x) const
    {
        // Digits beyond the double range read as infinity, which not every C
        // library prints back as a number.
        if (!std::isfinite(x))
            x = std::copysign(DBL_MAX, x);
        return std::atof(FormatFixed(x, m_Decimals).c_str());
    }

    T m_Min{};
    T m_Max{};
    T m_Step{};
    int m_Decimals = 0;
    bool m_Empty = false;
    std::string m_Pending;
};
