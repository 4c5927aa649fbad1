// vs-atlasgen --out <generated content> --stamp <file> --font <regular.ttf> --bold-font <bold.ttf>
//             [--images <dir>]... <Name.atlas.json>
// Draws and packs one atlas description into its SD and HD textures and its atlas template
// (see Atlas.h). The build runs it for every description under content/UI/Atlas; a bad
// description prints the file, the frame and the value, writes nothing and fails.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/atlasgen/Atlas.h"
#include "tools/atlasgen/Description.h"
#include "tools/common/Outputs.h"
#include "tools/common/ToolArgs.h"

int main(int argc, char** argv) {
  content::ToolArgs args;
  const bool bad = !args.Parse(argc, argv, {"--out", "--stamp", "--font", "--bold-font", "--images"});
  const std::string outDir = args.Get("--out"), stamp = args.Get("--stamp"), font = args.Get("--font"),
                    boldFont = args.Get("--bold-font"), source = args.source();
  std::vector<std::filesystem::path> images;
  for (const std::string& dir : args.All("--images")) images.emplace_back(dir);
  if (bad || outDir.empty() || stamp.empty() || font.empty() || boldFont.empty() || source.empty()) {
    std::fprintf(stderr,
                 "usage: vs-atlasgen --out DIR --stamp FILE --font TTF --bold-font TTF [--images DIR]... "
                 "NAME.atlas.json\n");
    return 2;
  }
  std::string name = std::filesystem::path(source).filename().string();
  const std::string suffix = ".atlas.json";
  if (!name.ends_with(suffix) || name.size() == suffix.size()) {
    std::fprintf(stderr, "%s: an atlas description is named <Name>.atlas.json\n", source.c_str());
    return 1;
  }
  name.resize(name.size() - suffix.size());
  atlasgen::Resources resources(font, boldFont, images);
  const int status = content::RunTool(
      source, outDir, stamp, [&](const std::string& text, const std::string& where, content::Outputs& out) {
        atlasgen::BuildAtlas(atlasgen::ParseDescription(text, where, name), resources, where, out);
      });
  // The pictures an atlas drew (icons rendered by other tools) rebuild it when they change.
  // Appended piece by piece: GCC 12's optimiser warns falsely (-Wrestrict) on literal + string.
  std::string deps = stamp;
  deps += ':';
  for (const auto& file : resources.pictureFiles()) {
    deps += ' ';
    deps += file.string();
  }
  if (status == 0 && !content::WriteFile(stamp + ".d", deps + "\n")) {
    std::fprintf(stderr, "%s: cannot write %s.d\n", source.c_str(), stamp.c_str());
    return 1;
  }
  return status;
}
