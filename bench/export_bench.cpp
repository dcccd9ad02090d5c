// Speed of the export on the largest project it accepts: 18 courses of 255
// records each, mostly slanted walls with both ends marked, in the slope and
// beside it.  Measured into memory and into a file (temporary file, flush to
// disk and rename, as the command writes it).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "export/course_records.h"
#include "export/export_check.h"
#include "export/export_source.h"
#include "model/course_table.h"
#include "model/file_replace.h"

namespace {

element* append(element* last, std::int16_t id, std::initializer_list<int> slots)
{
    element* e = newElement();
    e->id = id;
    int i = 0;
    for (int v : slots) e->coords[i++] = static_cast<std::int16_t>(v);
    last->pNext = e;
    return e;
}

// One course of 255 records: window, start plate and hole, settings, slope
// (4 records), then 82 walls with both ends marked and one with end 1 marked
// (248 records).  Every third wall lies in the slope, the others beside it;
// one in eight is axis-parallel.
element* maximalCourse(int n)
{
    element* base = newElement();
    base->id = ID_BASE;
    base->coords[0] = 400;
    base->coords[1] = 240;
    element* last = append(base, ID_STARTPLATE, {n % 4, 20, 20, 0, 0, 10, 10});
    last = append(last, ID_HOLE, {0, 0, 0, 480, 290});
    last = append(last, ID_STARTSCREEN, {10, 10, 970, 850, 45});
    last = append(last, ID_SLOPE, {300, 100, 150, 100, 60});
    unsigned seed = 12345u + static_cast<unsigned>(n);
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
    };
    for (int w = 0; w < 83; w++) {
        bool inSlope = w % 3 == 0;
        int x0 = inSlope ? 300 : 0, y0 = inSlope ? 100 : 0, xs = inSlope ? 150 : 290, ys = inSlope ? 100 : 300;
        int x1 = x0 + next(xs + 1), y1 = y0 + next(ys + 1);
        int x2 = x0 + next(xs + 1), y2 = y0 + next(ys + 1);
        if (w % 8 == 0) y2 = y1;
        if (w % 8 == 4) x2 = x1;
        last = append(last, ID_WALL, {x1, y1, x2, y2, 1, w < 82 ? 1 : 0});
    }
    return base;
}

void buildMaximalProject()
{
    freeAllLevels();
    for (int n = 1; n <= MAX_LEVELS; n++) pLevels[n - 1] = maximalCourse(n);
}

bool ready(benchmark::State& state)
{
    buildMaximalProject();
    if (checkExport().refusal != ExportRefusal::None || courseRecordCount(pLevels[0]) != MAX_COURSE_RECORDS) {
        state.SkipWithError("the maximal project is not a valid 18 x 255 project");
        return false;
    }
    return true;
}

void BM_ExportToMemory(benchmark::State& state)
{
    if (!ready(state)) return;
    std::string text;
    ExportFailure why{};
    for (auto _ : state) {
        bool ok = exportSource(&text, &why);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    freeAllLevels();
}
BENCHMARK(BM_ExportToMemory)->Unit(benchmark::kMillisecond);

void BM_ExportToFile(benchmark::State& state)
{
    if (!ready(state)) return;
    char dir[] = "/tmp/qxl-bench-XXXXXX";
    if (mkdtemp(dir) == nullptr) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::string path = std::string(dir) + "/ZQXLEVEL.Z80";
    std::string text;
    ExportFailure why{};
    for (auto _ : state) {
        bool ok = exportSource(&text, &why) && replaceFile(path, text);
        if (!ok) state.SkipWithError("export failed");
    }
    unlink(path.c_str());
    rmdir(dir);
    freeAllLevels();
}
BENCHMARK(BM_ExportToFile)->Unit(benchmark::kMillisecond);

}  // namespace
