// NextGrid on a table of 32767 grids, beside the floor of reading (and writing) the whole file
// in one system call. Two cases: all played but the last (scan and choose read everything),
// and all played (the reset rewrites every mark).
#include "logic/files/GridTable.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kCount = 32767;

std::string tablePath() {
    static const std::string path = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vornix-bench-XXXXXX").string();
        return std::string(::mkdtemp(tmpl.data())) + "/Level1.dat";
    }();
    return path;
}

void writeTable(bool lastUnplayed) {
    std::vector<uint8_t> bytes(static_cast<size_t>(kCount) * vx::kGridRecordSize);
    for (int r = 0; r < kCount; ++r) {
        vx::GridRecord g;
        g.cells.fill(static_cast<int16_t>(r % 4));
        g.mark = (lastUnplayed && r == kCount - 1) ? 0 : vx::kPlayedMark;
        g.encode(bytes.data() + static_cast<size_t>(r) * vx::kGridRecordSize);
    }
    const int fd = ::open(tablePath().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    ::close(fd);
}

void BM_NextGrid_LastUnplayed(benchmark::State& state) {
    vx::GridRecord buf;
    for (auto _ : state) {
        state.PauseTiming();
        writeTable(true);
        state.ResumeTiming();
        vx::RecordFile table(tablePath(), vx::kGridRecordSize);
        benchmark::DoNotOptimize(vx::NextGrid(table, kCount, buf));
    }
}

void BM_NextGrid_AllPlayed(benchmark::State& state) {
    vx::GridRecord buf;
    for (auto _ : state) {
        state.PauseTiming();
        writeTable(false);
        state.ResumeTiming();
        vx::RecordFile table(tablePath(), vx::kGridRecordSize);
        benchmark::DoNotOptimize(vx::NextGrid(table, kCount, buf));
    }
}

// Floors: the whole table read with one read(), and for the reset also written with one write().
void BM_Floor_ReadAll(benchmark::State& state) {
    writeTable(true);
    std::vector<uint8_t> bytes(static_cast<size_t>(kCount) * vx::kGridRecordSize);
    for (auto _ : state) {
        const int fd = ::open(tablePath().c_str(), O_RDWR);
        benchmark::DoNotOptimize(::read(fd, bytes.data(), bytes.size()));
        ::close(fd);
    }
}

void BM_Floor_ReadWriteAll(benchmark::State& state) {
    writeTable(false);
    std::vector<uint8_t> bytes(static_cast<size_t>(kCount) * vx::kGridRecordSize);
    for (auto _ : state) {
        const int fd = ::open(tablePath().c_str(), O_RDWR);
        benchmark::DoNotOptimize(::read(fd, bytes.data(), bytes.size()));
        benchmark::DoNotOptimize(::pwrite(fd, bytes.data(), bytes.size(), 0));
        ::close(fd);
    }
}

} // namespace

BENCHMARK(BM_NextGrid_LastUnplayed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor_ReadAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NextGrid_AllPlayed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor_ReadWriteAll)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
