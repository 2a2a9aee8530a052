// Times Windows programs from CreateProcess to their window's first paint and reads their peak
// working set, next to a baseline program, round after round in one run so that the machine's
// drift touches all alike. Runs on Windows or under Wine, beside the programs it starts.
//
// Usage: verolune-bench-windows-start [--rounds N] <baseline.exe> <program.exe>...
//
// A program has painted once its top-level window is visible with nothing left to paint: showing a
// window invalidates all of it, and only its WM_PAINT (BeginPaint) validates it again. The peak
// working set is read once the program has idled a moment after that paint; then WM_CLOSE ends it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <windows.h>
// after windows.h, whose types it takes
#include <psapi.h>

namespace {

struct Run {
    double milliseconds = 0;
    double peakKilobytes = 0;
};

struct Program {
    std::wstring path;
    std::string name;
    std::vector<Run> runs;
    std::vector<double> timeRatios, memoryRatios; // against the baseline's run of the same round
};

std::string narrow(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(std::max(size, 1)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
    out.resize(out.size() - 1);
    return out;
}

struct WindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK takeMainWindow(HWND window, LPARAM context)
{
    auto& search = *reinterpret_cast<WindowSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search.processId || !IsWindowVisible(window) || GetWindow(window, GW_OWNER))
        return TRUE;
    search.found = window;
    return FALSE;
}

// The process's visible unowned top-level window: its main window, not a tooltip or a menu.
HWND mainWindowOf(DWORD processId)
{
    WindowSearch search{processId, nullptr};
    EnumWindows(takeMainWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

double millisecondsSince(const LARGE_INTEGER& start)
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

bool runOnce(const Program& program, Run& run)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program.path + L"\"";
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(program.path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
            &startup, &process)) {
        std::fprintf(stderr, "%s: cannot start it (error %lu)\n", program.name.c_str(), GetLastError());
        return false;
    }
    WaitForInputIdle(process.hProcess, 30000);
    HWND window = nullptr;
    bool painted = false;
    while (!painted && millisecondsSince(start) < 30000) {
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0)
            break;
        window = mainWindowOf(process.dwProcessId);
        painted = window && !GetUpdateRect(window, nullptr, FALSE);
        if (!painted)
            Sleep(1);
    }
    run.milliseconds = millisecondsSince(start);

    bool ok = painted;
    if (painted) {
        Sleep(300);
        PROCESS_MEMORY_COUNTERS memory{};
        memory.cb = sizeof memory;
        ok = GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory) && memory.PeakWorkingSetSize > 0;
        run.peakKilobytes = static_cast<double>(memory.PeakWorkingSetSize) / 1024.0;
        if (!ok)
            std::fprintf(stderr, "%s: no peak working set (error %lu)\n", program.name.c_str(), GetLastError());
        PostMessageW(window, WM_CLOSE, 0, 0);
    } else {
        std::fprintf(stderr, "%s: no painted window within 30 s\n", program.name.c_str());
    }
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "%s: still running 10 s after WM_CLOSE\n", program.name.c_str());
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
        ok = false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ok;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The full path, so that the program is found whatever the current folder.
std::wstring fullPath(const wchar_t* path)
{
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetFullPathNameW(path, MAX_PATH, buffer, nullptr);
    return length > 0 && length < MAX_PATH ? std::wstring(buffer, length) : std::wstring(path);
}

std::string fileName(const std::wstring& path)
{
    const auto slash = path.find_last_of(L"\\/");
    return narrow(slash == std::wstring::npos ? path : path.substr(slash + 1));
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    int rounds = 15;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::wstring argument = argv[i];
        if (argument == L"--rounds" && i + 1 < argc)
            rounds = std::max(1, _wtoi(argv[++i]));
        else
            programs.push_back(Program{fullPath(argv[i]), fileName(argv[i]), {}, {}, {}});
    }
    if (programs.size() < 2) {
        std::fprintf(stderr, "usage: verolune-bench-windows-start [--rounds N] <baseline.exe> <program.exe>...\n");
        return 2;
    }

    // One round not counted: the first start loads the system's files from disk.
    for (const Program& program : programs) {
        Run warmUp;
        if (!runOnce(program, warmUp))
            return 1;
    }
    for (int round = 0; round < rounds; ++round) {
        // Each round starts with another program, so none always runs right after another one.
        std::vector<Run> thisRound(programs.size());
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t i = (k + static_cast<std::size_t>(round)) % programs.size();
            if (!runOnce(programs[i], thisRound[i]))
                return 1;
        }
        for (std::size_t i = 0; i < programs.size(); ++i) {
            programs[i].runs.push_back(thisRound[i]);
            programs[i].timeRatios.push_back(thisRound[i].milliseconds / thisRound[0].milliseconds);
            programs[i].memoryRatios.push_back(thisRound[i].peakKilobytes / thisRound[0].peakKilobytes);
        }
    }

    std::printf("%d rounds, medians; ratios are each round's against %s, then their median\n\n", rounds,
        programs[0].name.c_str());
    std::printf(
        "%-28s %14s %18s %11s %13s\n", "program", "to paint (ms)", "peak working set", "time ratio", "memory ratio");
    // Against a baseline that loads what any themed program loads: the first paint may take half as
    // long again, the memory a third more.
    const double timeGoal = 1.5;
    const double memoryGoal = 1.3;
    bool withinGoal = true;
    for (const Program& program : programs) {
        std::vector<double> times, memory;
        for (const Run& run : program.runs) {
            times.push_back(run.milliseconds);
            memory.push_back(run.peakKilobytes);
        }
        const double timeRatio = median(program.timeRatios), memoryRatio = median(program.memoryRatios);
        withinGoal = withinGoal && timeRatio <= timeGoal && memoryRatio <= memoryGoal;
        std::printf("%-28s %14.1f %15.0f KiB %11.2f %13.2f\n", program.name.c_str(), median(times), median(memory),
            timeRatio, memoryRatio);
    }
    std::printf("\ngoal: each time ratio at most %.1f, each memory ratio at most %.1f: %s\n", timeGoal, memoryGoal,
        withinGoal ? "met" : "NOT met");
    return 0;
}
