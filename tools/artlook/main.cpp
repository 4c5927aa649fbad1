// vs-contact-sheet --out SHEET.png [--tile PIXELS] [--columns N] [--only TEXT]... [--no-clips]
//                  [--clip TEXT]... [--yaw DEG] [--run-view]
// Renders every model template (Models/, Prefabs/Weapon/, Effects/), three frames of every
// clip of each clip set (on the first model that plays it) and the effect textures
// offscreen into one labelled PNG, and prints each model's draw calls and triangles.
// --only keeps the templates whose path contains one of the texts, --clip the clips whose
// name does; --yaw turns every model the same way. --run-view draws one 960x640 frame of
// the run instead (rooftops, soldiers, robot, helicopter, background) as its camera sees it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/RegisterAll.h"
#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "tools/artlook/ModelLook.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

namespace {

namespace fs = std::filesystem;

// One cell of the sheet. The label goes on a strip at the top and the note on one at the bottom;
// an empty note gets no strip.
struct Tile {
  artlook::Picture picture;
  std::string label, note;
};

// Anything at or below -999 means the option was not given, which leaves 0 and ordinary negative
// angles usable as real turns.
float g_yaw = -1000;  // --yaw: one turn for every view instead of each folder's own

// Chooses the turn and the running time from the path's folder. A given --yaw overrides the turn
// alone; effects still run for 0.2 seconds, since many have nothing to show at time zero.
artlook::View ViewFor(const std::string& path) {
  artlook::View v;
  if (g_yaw > -999) {
    v.yaw = g_yaw;
    if (path.starts_with("Effects/")) v.seconds = 0.2f;
    return v;
  }
  // These prefixes are turned by 90 degrees to show their side view; a path that matches none of
  // them stays at 0.
  const bool sideways = path.starts_with("Models/Characters") || path.starts_with("Models/Infantry") ||
                        path.starts_with("Models/Robots") || path.starts_with("Models/Boss") ||
                        path.starts_with("Models/Helicopters") || path.starts_with("Models/Turret") ||
                        path.starts_with("Prefabs/Weapon") || path.starts_with("Models/Projectiles");
  v.yaw = sideways ? 90.0f : 0.0f;
  if (path.starts_with("Effects/")) v.seconds = 0.2f;
  return v;
}

// Plain substring test, case-sensitive, used for template paths, clip names and texture paths
// alike. An empty list lets everything through, so leaving an option out means no filter.
bool Wanted(const std::string& path, const std::vector<std::string>& only) {
  if (only.empty()) return true;
  return std::any_of(only.begin(), only.end(), [&](const std::string& o) { return path.find(o) != std::string::npos; });
}

// The clip set a template plays: the folder of its Animation's default clip
// ("Anim/Soldier"), read from the template itself.
std::string ClipSetOf(const engine::Prefab& prefab) {
  // Works on the template's data, so no instance is needed. Every way of finding no clip gives an
  // empty string, which the caller takes as no clip set to show.
  const engine::DataNode* comps = prefab.root().Find("components");
  if (!comps) return {};
  for (const engine::DataNode& c : comps->AsArray()) {
    const engine::DataNode* type = c.Find("type");
    const engine::DataNode* fields = c.Find("fields");
    if (!type || type->AsString() != "Animation" || !fields) continue;
    const engine::DataNode* clip = fields->Find("clip");
    if (!clip) return {};
    const std::string& p = clip->AsString();
    // Cuts at the last slash: "Anim/Soldier/Run_Forward" gives "Anim/Soldier". A name without a
    // slash is kept whole.
    return p.substr(0, p.rfind('/'));
  }
  return {};
}

// `x` and `yTop` count from the top left of the picture, although its rows are stored from the
// bottom. The font library turns the text into small rectangles, which are filled here pixel by
// pixel.
void DrawText(artlook::Picture& pic, int x, int yTop, const std::string& text, engine::Color32 color) {
  // Shared by all calls and overwritten by each. A quad takes 64 bytes, so about 937 fit, far more
  // than a short label needs.
  static char buffer[60000];
  const int quads = stb_easy_font_print(0, 0, const_cast<char*>(text.c_str()), nullptr, buffer, sizeof(buffer));
  const float* v = reinterpret_cast<const float*>(buffer);
  for (int q = 0; q < quads; ++q) {
    // Four corners of x, y, z and a colour word each; text rows grow downward.
    const float* c = v + q * 16;
    // A corner is four words long, so words 0 and 1 are the first corner and words 8 and 9 the
    // third, which lies opposite.
    int qx0 = static_cast<int>(c[0]), qy0 = static_cast<int>(c[1]);
    int qx1 = static_cast<int>(c[8]), qy1 = static_cast<int>(c[9]);
    for (int yy = qy0; yy < qy1; ++yy)
      for (int xx = qx0; xx < qx1; ++xx) {
        // Turns the row over: in a picture 144 high, text row 0 at yTop 2 lands in stored row 141.
        // Pixels off the picture are dropped, so long text is cut at its edge.
        int px = x + xx, py = pic.height - 1 - (yTop + yy);
        if (px >= 0 && px < pic.width && py >= 0 && py < pic.height) pic.at(px, py) = color;
      }
  }
}

// Lays the tiles out left to right and top to bottom. Each is painted in a fixed order, picture,
// strips, text, gap, because later steps cover earlier ones.
artlook::Picture Compose(const std::vector<Tile>& tiles, int tile, int columns) {
  artlook::Picture sheet;
  // Rounds up: 23 tiles in 10 columns give (23 + 9) / 10 = 3 rows.
  const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
  sheet.width = tile * columns;
  // With no tiles at all the sheet still gets one empty row, so there is a valid picture to write.
  sheet.height = tile * std::max(rows, 1);
  sheet.pixels.assign(static_cast<size_t>(sheet.width * sheet.height), engine::Color32{20, 22, 30, 255});
  for (size_t i = 0; i < tiles.size(); ++i) {
    const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    const int ox = col * tile, oyTop = row * tile;
    const artlook::Picture& p = tiles[i].picture;
    // A picture larger than the tile is cropped and a smaller one sits at the bottom left; nothing
    // is scaled.
    for (int y = 0; y < std::min(p.height, tile); ++y)
      for (int x = 0; x < std::min(p.width, tile); ++x) {
        // Picture rows are from the bottom; the sheet's rows too, so place from the top.
        int sy = sheet.height - 1 - (oyTop + (tile - 1 - y));
        // In a sheet of two rows of 144, the bottom line of a top-row tile goes to 287 - 143 = 144
        // and its top line to 287.
        sheet.at(ox + x, sy) = p.at(x, y);
      }
    // A dark strip under the label, one pixel of gap around each tile.
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < tile; ++x) sheet.at(ox + x, sheet.height - 1 - (oyTop + y)) = {10, 12, 16, 255};
    // A label wider than its tile runs on to the right, where the next tile in the row, painted
    // later, covers it.
    DrawText(sheet, ox + 2, oyTop + 2, tiles[i].label, {235, 235, 235, 255});
    if (!tiles[i].note.empty()) {
      // The strip takes the last 11 lines of the tile, the lowest of which then becomes the gap.
      for (int y = tile - 11; y < tile; ++y)
        for (int x = 0; x < tile; ++x) sheet.at(ox + x, sheet.height - 1 - (oyTop + y)) = {10, 12, 16, 255};
      DrawText(sheet, ox + 2, oyTop + tile - 10, tiles[i].note, {255, 210, 127, 255});
    }
    // The gap is the tile's own last column and last line, so tiles keep an even spacing of `tile`
    // pixels and no extra width is needed.
    for (int y = 0; y < tile; ++y) sheet.at(ox + tile - 1, sheet.height - 1 - (oyTop + y)) = {20, 22, 30, 255};
    for (int x = 0; x < tile; ++x) sheet.at(ox + x, sheet.height - 1 - (oyTop + tile - 1)) = {20, 22, 30, 255};
  }
  return sheet;
}

std::string ShortName(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The short-circuit skips the write when the file could not be opened, and a short write counts as
// failure too. Both are reported here, so callers just pass on the result.
bool WritePng(const artlook::Picture& picture, const std::string& out) {
  engine::Texture2D tex(picture.width, picture.height);
  tex.SetPixels32(picture.pixels);
  auto png = tex.EncodeToPNG();
  FILE* f = std::fopen(out.c_str(), "wb");
  const bool ok = f && std::fwrite(png.data(), 1, png.size(), f) == png.size();
  if (f) std::fclose(f);
  if (!ok) std::fprintf(stderr, "vs-contact-sheet: cannot write %s\n", out.c_str());
  return ok;
}

// Puts a template into the current world for the run view. One that does not load gives null and
// is simply absent from the frame. `u` is the fraction of the clip to hold and has no effect
// without a clip.
engine::GameObject* Place(const std::string& path, glm::vec3 at, float yaw, const char* clip = nullptr, float u = 0) {
  auto prefab = engine::Resources::Load<engine::Prefab>(path);
  if (!prefab) return nullptr;
  engine::GameObject* go = engine::Instantiate(prefab, at, engine::Quaternion::Euler(0, yaw, 0));
  if (go && clip) artlook::PoseAt(*go, clip, u);
  return go;
}

// A frame of the run as its camera sees it (960x640, the camera 10 behind and 2.5 above the
// player): rooftops, soldiers, a robot, a helicopter and the background, to judge scale,
// contrast and silhouettes together.
int RunView(engine::World& world, const std::string& out) {
  // Builds the scene once, draws a single frame and writes it. The result is the program's exit
  // code.
  auto* cam = world.CreateGameObject("RunCamera");
  cam->transform().SetPosition({3, 2.6f, -10});
  cam->transform().SetRotation(engine::Quaternion::Euler(6, 0, 0));
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->fieldOfView = 35;
  camera->farClipPlane = 500;
  camera->backgroundColor = engine::Color(0.17f, 0.23f, 0.4f, 1);
  auto* sun = world.CreateGameObject("Sun");
  auto* light = sun->AddComponent<engine::Light>();
  light->type = engine::LightType::Directional;
  light->color = engine::Color(1.0f, 0.957f, 0.878f, 1.0f);
  sun->transform().SetRotation(engine::Quaternion::Euler(40, 35, 0));
  // The four backdrops stand at depths 90, 60, 40 and 14 behind the play line at z 0, well within
  // the far plane of 500.
  Place("Models/Background/Sky", {-38, -20, 90}, 0);
  Place("Models/Background/Skyline", {-40, -14, 60}, 0);
  Place("Models/Background/Hills", {-40, -9, 40}, 0);
  Place("Models/Background/Fence", {-40, -2.5f, 14}, 0);
  Place("Models/Buildings/Building04", {-9, 0, 0}, 0);
  Place("Models/Buildings/Building02", {5.5f, 0.5f, 0}, 0);
  Place("Models/Buildings/Building09", {16, -0.5f, 0}, 0);
  Place("Models/Scenery/Crate", {8.5f, 0.5f, 1.5f}, 10);
  // A turn of 90 faces right and 270 faces left, so this soldier looks toward the others. The
  // fractions catch the running clips in mid-stride.
  Place("Models/Soldiers/Falcon", {0, 0, 0}, 90, "Run_Forward", 0.3f);
  Place("Models/Soldiers/Scout", {7.5f, 0.5f, 0}, 270, "Idle01_Up");
  Place("Models/Soldiers/Raider", {11, 0.5f, 0}, 270, "Run_Forward", 0.7f);
  Place("Models/Robots/RobotMid", {18.5f, -0.5f, 0}, 270, "Run", 0.4f);
  Place("Models/Helicopters/Transport", {10, 7, 3}, 270, "Take 001");
  Place("Models/Pickups/Money", {3.5f, 0.3f, 0}, 0);
  Place("Models/Projectiles/Bullet", {4.5f, 1.4f, 0}, 90);
  world.Step();
  auto* rs = world.GetSystem<engine::RenderSystem>();
  artlook::Picture pic{world.app().screenWidth, world.app().screenHeight,
                       rs ? rs->ReadScreen() : std::vector<engine::Color32>{}};
  // This also covers a missing render system: it leaves the pixels empty, the sizes differ and
  // `rs` is not used below.
  if (pic.pixels.size() != static_cast<size_t>(pic.width * pic.height)) return 1;
  std::printf("run view: %zu draws\n", rs->lastFrameDraws().size());
  return WritePng(pic, out) ? 0 : 1;
}

}  // namespace

// Exits with 2 for bad arguments, 1 when no picture could be made or written, and 0 otherwise. A
// template that fails to load is printed and passed over.
int main(int argc, char** argv) {
  std::string out;
  int tile = 144, columns = 10;
  bool clips = true, runView = false;
  float yaw = -1000;
  std::vector<std::string> only, clipOnly;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option that takes a value matches only when another argument follows, so a trailing --out
    // falls through to the usage text. Text that is no number reads as 0 and is then clamped:
    // --tile abc gives 48.
    if (a == "--out" && i + 1 < argc)
      out = argv[++i];
    else if (a == "--tile" && i + 1 < argc)
      tile = std::clamp(std::atoi(argv[++i]), 48, 512);
    else if (a == "--columns" && i + 1 < argc)
      columns = std::clamp(std::atoi(argv[++i]), 1, 64);
    else if (a == "--only" && i + 1 < argc)
      only.push_back(argv[++i]);
    else if (a == "--no-clips")
      clips = false;
    else if (a == "--run-view")
      runView = true;
    else if (a == "--clip" && i + 1 < argc)
      clipOnly.push_back(argv[++i]);
    else if (a == "--yaw" && i + 1 < argc)
      yaw = static_cast<float>(std::atof(argv[++i]));
    else {
      std::fprintf(stderr,
                   "usage: vs-contact-sheet --out SHEET.png [--tile PX] [--columns N] [--only TEXT]... [--no-clips] "
                   "[--clip TEXT]... [--yaw DEG]\n");
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "vs-contact-sheet: --out SHEET.png is needed\n");
    return 2;
  }
  // Must be set before the first ViewFor call, which reads it.
  g_yaw = yaw;
  RegisterAllTypes();
  engine::WorldOptions options;
  options.graphics = engine::GraphicsMode::Offscreen;
  // The screen is exactly one tile, so photographs go onto the sheet without scaling.
  options.screenWidth = runView ? 960 : tile;
  options.screenHeight = runView ? 640 : tile;
  options.fixedDeltaTime = 1.0 / 60.0;
  options.dataDir = fs::temp_directory_path() / "vs-contact-sheet";
  engine::World world(options);
  artlook::Stage stage(world);

  // The filters, the tile size and the turn play no part in the run view.
  if (runView) return RunView(world, out);

  std::vector<fs::path> roots{world.options().contentRoot};
  for (auto& r : world.options().extraContentRoots) roots.push_back(r);
  std::vector<Tile> tiles;
  // Clip sets already on the sheet, so that models sharing one do not repeat its frames.
  std::set<std::string> clipSetsShown;
  int totalDraws = 0, totalTriangles = 0;
  for (const std::string& path : artlook::FindTemplates(roots)) {
    if (!Wanted(path, only)) continue;
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) {
      std::printf("%-44s does not load\n", path.c_str());
      continue;
    }
    artlook::Look look = stage.PhotographTemplate(path, ViewFor(path));
    std::printf("%-44s %3d draws %6d triangles%s\n", path.c_str(), look.draws, look.triangles,
                look.empty ? "   <- nothing drawn" : "");
    // The totals cover the template photographs; the clip frames below are not added.
    totalDraws += look.draws;
    totalTriangles += look.triangles;
    tiles.push_back(
        {look.picture, ShortName(path), std::to_string(look.draws) + "d " + std::to_string(look.triangles) + "t"});

    if (!clips) continue;
    // A short-lived instance, made just to list the clip names. It goes before the next photograph
    // is taken.
    engine::GameObject* probe = world.Instantiate(*prefab);
    if (!probe) continue;
    std::vector<std::string> names;
    if (auto* anim = probe->GetComponent<engine::Animation>())
      for (engine::AnimationState* s : anim->states()) names.push_back(s->name());
    world.DestroyImmediate(probe);
    // One model per clip set shows the clips.
    const std::string set = ClipSetOf(*prefab);
    // A set is marked when its first wanted model has clips to show. Templates left out by --only
    // never get this far, so they cannot use up a set.
    if (names.empty() || set.empty() || clipSetsShown.count(set)) continue;
    clipSetsShown.insert(set);
    for (const std::string& clip : names)
      for (float u : {0.0f, 0.5f, 1.0f}) {
        // Four wanted clips make 12 tiles: start, middle and end of each.
        if (!Wanted(clip, clipOnly)) continue;
        // A fresh instance for each frame, because PoseAt switches off the components of the one
        // it poses.
        engine::GameObject* model = world.Instantiate(*prefab);
        artlook::PoseAt(*model, clip, u);
        artlook::Look pose = stage.Photograph(*model, ViewFor(path));
        world.DestroyImmediate(model);
        char note[32];
        // Reads like "Falcon 50%". A long name is cut to fit the 31 characters, possibly losing
        // the percentage.
        std::snprintf(note, sizeof(note), "%s %.0f%%", ShortName(path).c_str(), u * 100);
        tiles.push_back({pose.picture, clip, note});
      }
  }
  // The effect textures, over the backdrop as an additive effect would show them.
  std::set<std::string> textures;
  // The error code makes a root without this folder count as empty instead of throwing. A name
  // found under two roots appears once.
  for (const fs::path& root : roots) {
    std::error_code ec;
    for (auto& e : fs::directory_iterator(root / "Textures/Effects", ec))
      if (e.path().extension() == ".png") textures.insert(e.path().stem().string());
  }
  for (const std::string& name : textures) {
    const std::string path = "Textures/Effects/" + name;
    if (!Wanted(path, only)) continue;
    auto tex = engine::Resources::Load<engine::Texture2D>(path);
    if (!tex) continue;
    Tile t;
    t.label = name;
    t.note = std::to_string(tex->width()) + "x" + std::to_string(tex->height());
    t.picture.width = t.picture.height = tile;
    t.picture.pixels.assign(static_cast<size_t>(tile * tile), artlook::Backdrop());
    const auto& px = tex->GetPixels32();
    // Takes the nearest texel, stretching the texture to a square. With 64 texels on 144 pixels,
    // pixel 143 reads 143 * 64 / 144 = 63, the last one.
    for (int y = 0; y < tile; ++y)
      for (int x = 0; x < tile; ++x) {
        const engine::Color32& c =
            px[static_cast<size_t>((y * tex->height() / tile) * tex->width() + x * tex->width() / tile)];
        engine::Color32& d = t.picture.at(x, y);
        // Adds the texel weighted by its alpha: 43 with 200 at alpha 128 gives 43 + 100 = 143. The
        // sum is capped at 255, where a plain byte would wrap round to dark.
        auto add = [&](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::min(255, a + b * c.a / 255)); };
        d = {add(d.r, c.r), add(d.g, c.g), add(d.b, c.b), 255};
      }
    tiles.push_back(std::move(t));
  }
  std::printf("%zu tiles, %d draws, %d triangles in all\n", tiles.size(), totalDraws, totalTriangles);

  // Drawing is finished by now; composing works on the collected pixels alone.
  artlook::Picture sheet = Compose(tiles, tile, columns);
  if (!WritePng(sheet, out)) return 1;
  std::printf("wrote %s (%dx%d)\n", out.c_str(), sheet.width, sheet.height);
  return 0;
}
