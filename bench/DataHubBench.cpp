// Creating the data hub: every configuration table read from the packaged content and the
// player's record read from disk, each time in a fresh world (so nothing is cached yet),
// for a returning player and for a first start, which writes the default record.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "data/DataCenter.h"
#include "data/tables/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/testing/TestWorld.h"

namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void CreateHub(benchmark::State& state, bool returningPlayer) {
  engine::Log::SetConsoleEnabled(std::getenv("VS_BENCH_LOG") != nullptr);
  // A record as the game leaves it after its first start.
  std::string save, campaign;
  {
    engine::testing::TestWorld w;
    DataCenter::Instance();
    save = ReadFile(FileUtil::SavePath() + "/" + DataSave::kSaveFile);
    campaign = ReadFile(FileUtil::SavePath() + "/" + DataSave::kCampaignFile);
    DataCenter::Reset();
  }
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<engine::testing::TestWorld> w;
    w.emplace();
    if (returningPlayer) {
      std::ofstream(FileUtil::SavePath() + "/" + DataSave::kSaveFile, std::ios::binary) << save;
      std::ofstream(FileUtil::SavePath() + "/" + DataSave::kCampaignFile, std::ios::binary) << campaign;
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(&DataCenter::Instance());
    state.PauseTiming();
    DataCenter::Reset();
    w.reset();
    state.ResumeTiming();
  }
}

void BM_DataHubReturningPlayer(benchmark::State& state) { CreateHub(state, true); }
BENCHMARK(BM_DataHubReturningPlayer)->Unit(benchmark::kMillisecond);

void BM_DataHubFirstStart(benchmark::State& state) { CreateHub(state, false); }
BENCHMARK(BM_DataHubFirstStart)->Unit(benchmark::kMillisecond);

}  // namespace
