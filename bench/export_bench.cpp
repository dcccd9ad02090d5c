// Speed of the export on the largest project it accepts: 18 courses of 255
// records each, mostly slanted walls with both ends marked, in the slope and
// beside it.  Measured into memory and into a file (temporary file, flush to
// disk and rename, as the command writes it).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "bench/maximal_project.h"
#include "export/course_records.h"
#include "export/export_check.h"
#include "export/export_source.h"
#include "model/file_replace.h"

namespace qxl {

namespace {

bool ready(benchmark::State& state, Project& project)
{
    buildMaximalProject(project);
    if (checkExport(project).refusal != ExportRefusal::None || courseRecordCount(project.course(1)) != MAX_COURSE_RECORDS) {
        state.SkipWithError("the maximal project is not a valid 18 x 255 project");
        return false;
    }
    return true;
}

void BM_ExportToMemory(benchmark::State& state)
{
    Project project;
    if (!ready(state, project)) return;
    std::string text;
    ExportFailure why{};
    for (auto _ : state) {
        bool ok = Export(project, &text, &why);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ExportToMemory)->Unit(benchmark::kMillisecond);

void BM_ExportToFile(benchmark::State& state)
{
    Project project;
    if (!ready(state, project)) return;
    char dir[] = "/tmp/qxl-bench-XXXXXX";
    if (mkdtemp(dir) == nullptr) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::string path = std::string(dir) + "/ZQXLEVEL.Z80";
    std::string text;
    ExportFailure why{};
    for (auto _ : state) {
        bool ok = Export(project, &text, &why) && replaceFile(path, text);
        if (!ok) state.SkipWithError("export failed");
    }
    unlink(path.c_str());
    rmdir(dir);
}
BENCHMARK(BM_ExportToFile)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace qxl
