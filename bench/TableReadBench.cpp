// Reading the fifteen tables the configuration loads, each grown to a few hundred rows,
// beside a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "data/tables/DesignerData.h"
#include "data/tables/NumericalData.h"
#include "engine/core/Log.h"

namespace {

// Pairs one table's encoded bytes with a decoder whose row type is hidden behind a common
// signature, so tables of different row types sit in one vector and are read by one loop.
struct Stream {
  std::vector<uint8_t> bytes;
  std::function<bool(const std::vector<uint8_t>&)> read;
};

template <class T>
Stream Grow(const std::string& name, size_t rows) {
  // A file that cannot be opened gives no bytes here, so it reaches the decoder as an empty
  // vector.
  std::ifstream in(std::filesystem::path(VS_GENERATED_CONTENT_DIR) / "DATA" / (name + ".bytes"), std::ios::binary);
  std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto table = table_codec::DecodeTable<T>(file, name);
  std::vector<T> grown;
  // Whole passes are appended and the count is checked only between them, so the result can
  // overshoot: 70 rows grown to 300 end at 350. The empty test keeps a table without rows from
  // looping forever, and a failed decode leaves the grown vector empty.
  while (table && !table->empty() && grown.size() < rows)
    for (const T& row : *table) grown.push_back(row);
  // The reader keeps its own copy of the name because it outlives this call.
  return {table_codec::EncodeTable(grown),
          [name](const std::vector<uint8_t>& b) { return table_codec::DecodeTable<T>(b, name).has_value(); }};
}

const std::vector<Stream>& Set() {
  // Built on the first call and kept for the rest of the process, so both benchmarks work on
  // identical bytes.
  static const std::vector<Stream> set = [] {
    engine::Log::SetConsoleEnabled(false);
    const size_t n = 300;
    return std::vector<Stream>{
        Grow<NumericalData::Mission_Level>("Numerical_ levels level ", n),
        Grow<DesignerData::LevelMode>("Designer_ LevelMode", n),
        Grow<NumericalData::CharacterData>("Numerical_ character", n),
        Grow<DesignerData::Character>("Designer_ Characters", n),
        Grow<NumericalData::EnemyData>("Numerical_ enemy", n),
        Grow<DesignerData::Enemy>("Designer_ Enemy", n),
        Grow<NumericalData::Weapon>("Numerical_ weapon", n),
        Grow<NumericalData::Weapons_Unlock_Level>("Numerical_ weapons unlock level and price", n),
        Grow<DesignerData::Weapon>("Designer_ Weapon", n),
        Grow<NumericalData::Active_Skill>("Numerical_ active skill", n),
        Grow<DesignerData::Active_Skill>("Designer_ ActiveSkill", n),
        Grow<NumericalData::MedalData>("Numerical_ medal", n),
        Grow<DesignerData::MedalData>("Designer_ Medal", n),
        Grow<DesignerData::BuildingGroupData>("BuildingGroupData", n),
        Grow<DesignerData::BossAttack>("Designer_ BossAttack", n),
    };
  }();
  return set;
}

int64_t TotalBytes() {
  int64_t total = 0;
  for (auto& s : Set()) total += static_cast<int64_t>(s.bytes.size());
  return total;
}

void BM_ReadFifteenTables(benchmark::State& state) {
  for (auto _ : state)
    for (auto& s : Set()) benchmark::DoNotOptimize(s.read(s.bytes));
  // Both benchmarks report the same byte count per iteration, so their throughputs compare
  // directly although their times are shown in different units.
  state.SetBytesProcessed(state.iterations() * TotalBytes());
  state.counters["bytes"] = static_cast<double>(TotalBytes());
}
BENCHMARK(BM_ReadFifteenTables)->Unit(benchmark::kMillisecond);

void BM_CopyFifteenTables(benchmark::State& state) {
  // Sizing the buffer also builds the set, if nothing has yet, before the timed loop starts.
  std::vector<uint8_t> out(static_cast<size_t>(TotalBytes()));
  for (auto _ : state) {
    size_t at = 0;
    for (auto& s : Set()) {
      std::memcpy(out.data() + at, s.bytes.data(), s.bytes.size());
      // The tables are laid end to end, and the offset finishes at exactly the buffer's size.
      at += s.bytes.size();
    }
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_CopyFifteenTables)->Unit(benchmark::kMicrosecond);

}  // namespace
