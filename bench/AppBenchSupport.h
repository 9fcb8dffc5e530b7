#pragma once
// What the program's benchmarks share: the messages answered without a box, spans of work timed on the wall clock
// and in the processor time of the process, and the medians they print.

#include "app/invoice/UserMessages.h"
#include "bench/WindowsBenchSupport.h"
#include "rtl/text/CodePages.h"

#include <algorithm>
#include <string>
#include <vector>

namespace bench {

// The messages of the import and the export, answered without a box: the amounts exclude tax; what would be shown
// is counted.
class TSilentMessages final : public app::IUserMessages {
public:
    void ShowBox(app::TMessageKind, rtl::UnicodeStringView) override { ++Shown; }
    void ShowMessage(rtl::UnicodeStringView) override { ++Shown; }
    bool AskYesNo(rtl::UnicodeStringView) override { return false; }

    int Shown = 0;
};

// A span of work timed on the wall clock and in the processor time of the process.
struct TTimes {
    double Milliseconds = 0;
    double CpuMilliseconds = 0;
};

class TStopwatch {
public:
    TTimes Elapsed() const { return {MillisecondsSince(FStart), ProcessCpuMilliseconds() - FCpuStart}; }

private:
    Clock::time_point FStart = Clock::now();
    double FCpuStart = ProcessCpuMilliseconds();
};

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of one figure over the runs.
template <class Run, class Field>
double MedianOf(const std::vector<Run>& runs, Field field) {
    std::vector<double> values;
    for (const Run& run : runs) {
        values.push_back(field(run));
    }
    return Median(std::move(values));
}

inline std::string Utf8(const rtl::UnicodeString& text) {
    return rtl::UnicodeToAnsi(text, rtl::cpUtf8);
}

// The file's name without its folder, for the tables.
inline std::string FileNameOf(const rtl::UnicodeString& fileName) {
    return Utf8(fileName.substr(fileName.find_last_of(u"\\/") + 1));
}

} // namespace bench
