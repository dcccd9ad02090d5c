// What undo costs on the largest project (18 courses of 255 records): every
// change goes through the document, which takes one snapshot after it and
// compares it with the one the last change left, and an undo or redo puts a
// snapshot back in place.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/maximal_project.h"
#include "editor/document/document.h"
#include "editor/document/project_snapshot.h"
#include "editor/document/session.h"
#include "model/project.h"

namespace qxl {

namespace {

// What the document does after every command: one snapshot, compared with
// the last one, the saved state judged, the title set.
void BM_RecordCommand(benchmark::State& state)
{
    Document doc;
    Session session;
    doc.begin([](Edit& e) { buildMaximalProject(e.project()); });
    for (auto _ : state) doc.change(session, [](Edit&) {});
    state.counters["bytes_per_step"] = static_cast<double>(takeProjectSnapshot(doc.project()).size());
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
