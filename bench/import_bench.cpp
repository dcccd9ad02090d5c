// Speed of the import on the largest project the export writes: 18 courses
// of 255 records each (bench/maximal_project.h), read back from its
// QXLEVEL.8xv and from its ZQXLEVEL.Z80, wall end points searched and the
// export of what was read compared with the file.  The issue's budget is a
// second on one core.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/maximal_project.h"
#include "export/appvar_export.h"
#include "export/course_records.h"
#include "export/export_source.h"
#include "export/project_import.h"

namespace qxl {

namespace {

// The two files of the maximal project; false (and the benchmark skipped)
// when the export refuses it or the files do not come back exactly.
bool maximalFiles(benchmark::State& state, std::string* source, std::string* appVar)
{
    Project project;
    buildMaximalProject(project);
    ExportFailure why{};
    AppVarRefusal refusal;
    if (courseRecordCount(project.course(1)) != MAX_COURSE_RECORDS || !Export(project, source, &why) ||
        !appVarFromExport(*source, false, appVar, &refusal)) {
        state.SkipWithError("the maximal project does not export to both files");
        return false;
    }
    ImportResult result;
    ImportRefusal refused;
    if (!importProject(*appVar, &result, &refused) || !result.exact) {
        state.SkipWithError("the maximal project's .8xv does not come back exactly");
        return false;
    }
    state.counters["walls"] = result.walls.walls;
    state.counters["searched"] = result.walls.beyondIdeal;
    state.counters["farthest"] = result.walls.farthest;
    return true;
}

void importLoop(benchmark::State& state, const std::string& bytes)
{
    for (auto _ : state) {
        ImportResult result;
        ImportRefusal refusal;
        bool ok = importProject(bytes, &result, &refusal);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(result.project.course(18));
    }
}

void BM_ImportAppVarFile(benchmark::State& state)
{
    std::string source, appVar;
    if (maximalFiles(state, &source, &appVar)) importLoop(state, appVar);
}
BENCHMARK(BM_ImportAppVarFile)->Unit(benchmark::kMillisecond);

void BM_ImportExportSource(benchmark::State& state)
{
    std::string source, appVar;
    if (maximalFiles(state, &source, &appVar)) importLoop(state, source);
}
BENCHMARK(BM_ImportExportSource)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace qxl
