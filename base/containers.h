#pragma once
// Bounds-checked containers. A bad index is a programming error: it is logged
// with the container kind, index, size and element size, the program is
// brought down (or the author asked, for the closing policy), and the caller
// goes on with element 0 or a default element. No access ever leaves the
// container.
#include <cstddef>
#include <cstdint>
#include <list>
#include <utility>
#include <vector>

enum class eErrorPolicy { End, Close };

// Logs "err V[...]" / "err L[...]" and applies the policy.
void ReportBadIndex(char kind, int index, int size, int elementSize, eErrorPolicy policy);

// One default element per element type and container kind, built on first
// use; what a failed access returns when there is no real element.
template <class T, char Kind>
T& FallbackElement()
{
    static T fallback{};
    return fallback;
}

template <class T>
class cVector : public std::vector<T> {
    using base = std::vector<T>;

public:
    using base::base;
    cVector() = default;
    cVector(const base& v) : base(v) {}
    cVector(base&& v) : base(std::move(v)) {}

    int Count() const { return static_cast<int>(base::size()); }
    bool IsIndex(int index) const { return index >= 0 && index < Count(); }

    // Ending policy: a bad index ends the program.
    T& At(int index) { return Access(index, eErrorPolicy::End); }
    const T& At(int index) const { return const_cast<cVector*>(this)->Access(index, eErrorPolicy::End); }
    // Closing policy: a bad index asks the author whether to quit.
    T& AtClosing(int index) { return Access(index, eErrorPolicy::Close); }
    const T& AtClosing(int index) const { return const_cast<cVector*>(this)->Access(index, eErrorPolicy::Close); }

    T& operator[](int index) { return At(index); }
    const T& operator[](int index) const { return At(index); }

    // Unchecked address of an element (for walks that already know the range).
    T* PtrAt(int index) { return base::data() + index; }

    void Resize(int count, const T& prototype)
    {
        if (count < 0)
            count = 0;
        if (count != Count())
            base::resize(static_cast<size_t>(count), prototype);
    }
    void Resize(int count) { Resize(count, T{}); }

    void Reset(int count)
    {
        base::clear();
        if (count > 0)
            base::resize(static_cast<size_t>(count));
    }

    cVector& Assign(const cVector& source)
    {
        if (this != &source)
            base::operator=(source);
        return *this;
    }

    void InsertAt(int index, const T& record)
    {
        if (index >= 0 && index < Count())
            base::insert(base::begin() + index, record);
        else
            base::push_back(record);
    }

    int EraseAt(int index)
    {
        if (index < 0 || index >= Count())
            return 0;
        base::erase(base::begin() + index);
        return 1;
    }
    // Erases the element at index, count times; 0 as soon as index is not
    // below the size (what was erased so far stays erased), else 1.
    int EraseAt(int index, int count)
    {
        for (int i = 0; i < count; ++i)
            if (!EraseAt(index))
                return 0;
        return 1;
    }

private:
    T& Access(int index, eErrorPolicy policy)
    {
        if (index >= 0 && index < Count())
            return base::operator[](static_cast<size_t>(index));
        ReportBadIndex('V', index, Count(), static_cast<int>(sizeof(T)), policy);
        if (!base::empty())
            return base::front();
        return FallbackElement<T, 'V'>();
    }
};

template <class T>
class cList : public std::list<T> {
    using base = std::list<T>;

public:
    using base::base;
    cList() = default;

    int Count() const { return static_cast<int>(base::size()); }

    T& At(int index)
    {
        if (index >= 0 && index < Count()) {
            auto it = base::begin();
            std::advance(it, index);
            return *it;
        }
        ReportBadIndex('L', index, Count(), static_cast<int>(sizeof(T)), eErrorPolicy::End);
        return FallbackElement<T, 'L'>();
    }
    const T& At(int index) const { return const_cast<cList*>(this)->At(index); }

    void Resize(int count, const T& prototype)
    {
        if (count < 0)
            count = 0;
        if (count != Count())
            base::resize(static_cast<size_t>(count), prototype);
    }

    cList& Assign(const cList& other)
    {
        if (this != &other)
            base::operator=(other);
        return *this;
    }
};
