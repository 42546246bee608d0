// Engine speed: each level's move choice on fixed opening, middle-game and late positions, a
// place-and-take-back cycle, and level 4's edge re-rating after a corner stone. Every benchmark
// also reports the heap allocations per iteration (from the counting operator new below), which
// must stay at 0: nothing is allocated during play.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/EdgeLearningEngine.h"
#include "engine/RandomSource.h"
#include "tools/Match.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kVariant = 1;
constexpr int kFirstSide = 2;

// One fixed game (seeded), as the list of its steps; the positions below are points in it.
const std::vector<MatchStep>& FixedGame() {
    static const std::vector<MatchStep> steps = [] {
        RandomSource::Seed(20261222);
        std::vector<MatchStep> list;
        auto one = MakeLevel(4, kVariant, kFirstSide);
        auto two = MakeLevel(3, kVariant, kFirstSide);
        PlayMatch(*one, *two, [&](const MatchStep& step) { list.push_back(step); });
        return list;
    }();
    return steps;
}

// A level's engine at the point of the fixed game where `stones` stones are down.
std::unique_ptr<GameEngine> LevelAt(int level, int stones) {
    auto engine = MakeLevel(level, kVariant, kFirstSide);
    for (const MatchStep& step : FixedGame()) {
        if (engine->GetMoveCount() == stones) {
            break;
        }
        if (step.row == 0) {
            engine->Pass();
        } else {
            engine->PlaceStone(step.row, step.col, step.side, false);
        }
    }
    return engine;
}

void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}

void BM_ChooseMove(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const int stones = static_cast<int>(state.range(1));
    const auto engine = LevelAt(level, stones);
    const int side = engine->GetSideToMove();
    const long before = allocations.load();
    for (auto _ : state) {
        int row = 0;
        int col = 0;
        benchmark::DoNotOptimize(engine->ChooseMove(&row, &col, side));
        benchmark::DoNotOptimize(row + col);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_ChooseMove)->ArgNames({"level", "stones"})->ArgsProduct({{1, 2, 3, 4}, {4, 30, 52}});

void BM_PlaceAndTakeBack(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const auto engine = LevelAt(level, 30);
    const long before = allocations.load();
    for (auto _ : state) {
        for (int i = 0; i < 2; ++i) {
            int row = 0;
            int col = 0;
            const int side = engine->GetSideToMove();
            engine->ChooseMove(&row, &col, side);
            engine->PlaceStone(row, col, side, false);
        }
        benchmark::DoNotOptimize(engine->TakeBack());
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_PlaceAndTakeBack)->ArgName("level")->Arg(1)->Arg(4);

// Re-rating both edge lines through a corner with an edge position from the fixed game.
void BM_RerateEdgesAfterCornerStone(benchmark::State& state) {
    const auto engine = LevelAt(4, 40);
    auto& level4 = static_cast<EdgeLearningEngine&>(*engine);
    const long before = allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(level4.RerateEdges(1, 1));
        benchmark::DoNotOptimize(level4.RerateEdges(8, 8));
    }
    ReportAllocations(state, before);
    state.SetLabel("two corners per iteration");
}
BENCHMARK(BM_RerateEdgesAfterCornerStone);

}  // namespace

BENCHMARK_MAIN();
