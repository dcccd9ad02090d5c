// What undo costs on the largest project (18 courses of 255 records): every
// command from the menu bar takes a snapshot before and after it and
// compares them, and an undo or redo puts a snapshot back in place.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/maximal_project.h"
#include "editor/project_snapshot.h"
#include "model/course_table.h"

namespace {

// The record around every command: one snapshot before, one after, compared.
void BM_RecordCommand(benchmark::State& state)
{
    buildMaximalProject();
    for (auto _ : state) {
        ProjectSnapshot before = takeProjectSnapshot();
        ProjectSnapshot after = takeProjectSnapshot();
        bool changed = before != after;
        benchmark::DoNotOptimize(changed);
    }
    state.counters["bytes_per_step"] = static_cast<double>(takeProjectSnapshot().size());
    freeAllLevels();
}
BENCHMARK(BM_RecordCommand)->Unit(benchmark::kMicrosecond);

// An undo: the project read back from its snapshot, course 1 shown.
void BM_RestoreSnapshot(benchmark::State& state)
{
    buildMaximalProject();
    const ProjectSnapshot snap = takeProjectSnapshot();
    for (auto _ : state) {
        bool ok = restoreProjectSnapshot(snap, 1);
        benchmark::DoNotOptimize(ok);
    }
    freeAllLevels();
}
BENCHMARK(BM_RestoreSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace
