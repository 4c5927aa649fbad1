#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/testing/TestWorld.h"
#include "ui_toolkit/text/VUIFont.h"
#include "ui_toolkit/text/VUILabel.h"
#include "ui_toolkit/util/VUIGeometry.h"

namespace {

const std::string kCaption =
    "Mission {color:FFD000FF}complete{color}: 1250 money for 37 kills, 4.2 km run, best distance 6.8 km. Tap to go on.";

VUIFont* LoadUIFont(engine::testing::TestWorld& w) {
  VUIFont* font = w.CreateWith<VUIFont>("UIFont");
  font->fontTxt = engine::Resources::Load<engine::TextAsset>("Fonts/UIFont");
  font->LoadBMFont();
  return font;
}

// Wrapping and printing a two-line caption with markup into a reused geometry: the work of
// one label redraw before the mesh upload.
void BM_WrapAndPrintCaption(benchmark::State& state) {
  engine::testing::TestWorld w;
  VUIFont* font = LoadUIFont(w);
  VUIGeometry g;
  for (auto _ : state) {
    g.Clear();
    std::string wrapped = font->WrapText(kCaption, 200, true, true);
    font->Print(wrapped, engine::Color::White(), g.vertices, g.triangles, g.uv, g.colors, 1.0f, true,
                VUIFont::Alignment::Center, 0);
    benchmark::DoNotOptimize(g.vertices.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kCaption.size()));
}
BENCHMARK(BM_WrapAndPrintCaption);

// A frame over 200 labels whose text did not change: the change test alone.
void BM_FrameOver200UnchangedLabels(benchmark::State& state) {
  engine::testing::TestWorld w;
  VUIFont* font = LoadUIFont(w);
  for (int i = 0; i < 200; ++i) {
    VUILabel* label = w.CreateWith<VUILabel>("Label");
    label->font = font;
    label->SetText(kCaption);
  }
  w.Step();
  for (auto _ : state) w.Step();
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_FrameOver200UnchangedLabels);

}  // namespace
