// What undo costs on the largest project (18 courses of 255 records): every
// command from the menu bar takes a snapshot before and after it and
// compares them, and an undo or redo puts a snapshot back in place.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/maximal_project.h"
#include "editor/project_snapshot.h"
#include "editor/session.h"
#include "model/project.h"

namespace qxl {

namespace {

// The record around every command: one snapshot before, one after, compared.
void BM_RecordCommand(benchmark::State& state)
{
    Project project;
    buildMaximalProject(project);
    for (auto _ : state) {
        ProjectSnapshot before = takeProjectSnapshot(project);
        ProjectSnapshot after = takeProjectSnapshot(project);
        bool changed = before != after;
        benchmark::DoNotOptimize(changed);
    }
    state.counters["bytes_per_step"] = static_cast<double>(takeProjectSnapshot(project).size());
}
BENCHMARK(BM_RecordCommand)->Unit(benchmark::kMicrosecond);

// An undo: the project read back from its snapshot, course 1 shown.
void BM_RestoreSnapshot(benchmark::State& state)
{
    Project project;
    Session session;
    buildMaximalProject(project);
    const ProjectSnapshot snap = takeProjectSnapshot(project);
    for (auto _ : state) {
        bool ok = restoreProjectSnapshot(session, project, snap, 1);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_RestoreSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace qxl
