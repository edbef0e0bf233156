#pragma once
// What the benchmarks share: wall and processor time, page faults, and the
// two heap states a load is timed from. A later load of a session finds the
// memory earlier ones freed still with the process; the first load of a
// session takes every page fresh from the system and pays a page fault for
// each, and so must the floor it is held against.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <malloc.h>
#include <memory>
#include <sys/mman.h>
#include <sys/resource.h>

// Repetitions of a benchmark whose run holds few iterations (each one
// longer than a fraction of its minimum time), so that each of its figures
// is more than one sample: each repetition is a run of its own, and the
// report adds their mean, median and spread.
constexpr int FewIterationsRepeats = 5;
// Iterations of each repetition of a benchmark whose minimum time would hold
// only one or two (an iteration of a second or more): each repetition's
// figures are then the mean of this many samples, not one sample.
constexpr int SlowIterationSamples = 6;

inline double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Processor time of the calling thread, in seconds: on a machine that other
// work shares, the time the work itself took.
inline double ThreadSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The page faults of the process so far.
inline long PageFaults()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// Sums over a benchmark's runs of what timed operations took: the time
// that passed, the processor time of the calling thread and the page faults
// of the process.
class cTimedRuns {
public:
    double wall = 0, cpu = 0, faults = 0;

    // Runs op, adds what it took, and returns what op returns.
    template <class Op>
    decltype(auto) Run(Op&& op)
    {
        const cStart start{*this};
        return op();
    }

private:
    // Adds what passed since it was made when it goes, which is after op's
    // result is made: Run returns that result whatever its type.
    struct cStart {
        cTimedRuns& runs;
        long faults = PageFaults();
        double cpu = ThreadSeconds();
        std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
        ~cStart()
        {
            runs.wall += Seconds(wall);
            runs.cpu += ThreadSeconds() - cpu;
            runs.faults += static_cast<double>(PageFaults() - faults);
        }
    };
};

// A sum of seconds over a benchmark's runs and the counter of its mean.
struct sTimedSum {
    const char* name;
    double seconds;
};

// The counters of an operation against its baseline: the ratio of their
// sums, and the mean of each per run in the unit of its name (the scale
// from seconds: 1e3 for milliseconds, 1e6 for microseconds).
inline void RatioCounters(benchmark::State& state, const char* ratio, sTimedSum timed, sTimedSum baseline,
                          double scale = 1e3)
{
    const double n = static_cast<double>(state.iterations());
    state.counters[ratio] = timed.seconds / baseline.seconds;
    state.counters[timed.name] = timed.seconds * scale / n;
    state.counters[baseline.name] = baseline.seconds * scale / n;
}

// Memory a load frees stays with the process for the next one, as a
// baseline's buffer made once does: the figures of later loads compare the
// work on memory already touched, not the system's page faults.
inline void KeepFreedMemory()
{
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
}

// Every whole free page of the heap goes back to the system, so that the
// next load touches fresh pages as the first load of a session does.
inline void GiveFreedMemoryBack()
{
    malloc_trim(0);
}

// Memory fresh from the system, made in the timed part of a floor so that
// the floor pays a page fault for each page it touches, as a first load
// does; given back when it goes.
class cFreshMemory {
public:
    explicit cFreshMemory(size_t bytes) : m_Size(bytes)
    {
        void* p = bytes ? mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                        : MAP_FAILED;
        m_Data = p == MAP_FAILED ? nullptr : static_cast<uint8_t*>(p);
        if (!m_Data)
            m_Size = 0;
    }
    cFreshMemory(const cFreshMemory&) = delete;
    cFreshMemory& operator=(const cFreshMemory&) = delete;
    ~cFreshMemory()
    {
        if (m_Data)
            munmap(m_Data, m_Size);
    }
    uint8_t* Data() const { return m_Data; }
    size_t Size() const { return m_Size; }

private:
    uint8_t* m_Data = nullptr;
    size_t m_Size = 0;
};

// Writes as many bytes into memory fresh from the system, paying a page
// fault for each page; the memory is handed back to be given back once the
// clock has stopped, as what a load made is.
inline std::unique_ptr<cFreshMemory> WriteFreshMemory(size_t bytes)
{
    auto memory = std::make_unique<cFreshMemory>(bytes);
    memset(memory->Data(), 1, memory->Size());
    benchmark::DoNotOptimize(memory->Data());
    benchmark::ClobberMemory();
    return memory;
}

// The counters of a first load of a session against its floor, each with
// the page faults it paid.
inline void FirstLoadCounters(benchmark::State& state, const cTimedRuns& loads, const cTimedRuns& floors)
{
    const double n = static_cast<double>(state.iterations());
    RatioCounters(state, "ratio_to_read_and_write", {"load_ms", loads.wall}, {"floor_ms", floors.wall});
    state.counters["cpu_ratio_to_read_and_write"] = loads.cpu / floors.cpu;
    state.counters["page_faults"] = loads.faults / n;
    state.counters["floor_page_faults"] = floors.faults / n;
}
