// What keeping unsaved work costs after a command on the largest project the
// export accepts: telling whether it changed since the last save (serialize
// and compare), and writing its recovery file (encode, temporary file,
// fsync, rename).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/maximal_project.h"
#include "editor/document/recovery_store.h"
#include "model/project.h"
#include "model/project_file.h"
#include "model/recovery_record.h"

namespace qxl {

namespace {

void BM_UnsavedCheck(benchmark::State& state)
{
    Project project;
    buildMaximalProject(project);
    const std::string saved = serializeProject(project);
    for (auto _ : state) {
        bool unsaved = serializeProject(project) != saved;
        benchmark::DoNotOptimize(unsaved);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * saved.size()));
}
BENCHMARK(BM_UnsavedCheck)->Unit(benchmark::kMicrosecond);

void BM_RecoveryWrite(benchmark::State& state)
{
    Project project;
    buildMaximalProject(project);
    char tmpl[] = "/tmp/qxl-bench-state-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) {
        state.SkipWithError("no temporary directory");
        return;
    }
    {
        RecoveryStore store;
        if (!store.open(std::string(tmpl) + "/qxledit")) {
            state.SkipWithError("cannot open the recovery store");
        } else {
            RecoveryRecord record;
            record.projectName = "BENCH.QXL";
            record.workingDirectory = tmpl;
            for (auto _ : state) {
                record.projectBytes = serializeProject(project);
                if (!store.write(record)) state.SkipWithError("write failed");
            }
            store.close();
        }
    }
    std::filesystem::remove_all(tmpl);
}
BENCHMARK(BM_RecoveryWrite)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace qxl
