// vs-texgen --out <generated content> --folder <path> --stamp <file> --font <regular.ttf>
//           --bold-font <bold.ttf> <Set.textures.json>
// Draws every frame of a description in the atlas format as a texture of its own,
// <path>/<frame name>.png, one pixel a unit, for code that addresses pictures by texel
// rectangles from the top left. A bad description prints the file, the frame and the value,
// writes nothing and fails.
#include <stb/stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/atlasgen/Description.h"
#include "tools/atlasgen/Raster.h"
#include "tools/common/Outputs.h"
#include "tools/common/StrictJson.h"
#include "tools/common/ToolArgs.h"

namespace {

void AppendBytes(void* context, void* data, int size) {
  auto* bytes = static_cast<std::string*>(context);
  bytes->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

int main(int argc, char** argv) {
  content::ToolArgs args;
  const bool bad = !args.Parse(argc, argv, {"--out", "--folder", "--stamp", "--font", "--bold-font"});
  const std::string outDir = args.Get("--out"), folder = args.Get("--folder"), stamp = args.Get("--stamp"),
                    font = args.Get("--font"), boldFont = args.Get("--bold-font"), source = args.source();
  if (bad || outDir.empty() || stamp.empty() || font.empty() || boldFont.empty() || source.empty()) {
    std::fprintf(stderr,
                 "usage: vs-texgen --out DIR --folder PATH --stamp FILE --font TTF --bold-font TTF "
                 "SET.textures.json\n");
    return 2;
  }
  const std::string name = std::filesystem::path(source).filename().string();
  atlasgen::Resources resources(font, boldFont, {});
  return content::RunTool(
      source, outDir, stamp, [&](const std::string& text, const std::string& where, content::Outputs& out) {
        const atlasgen::AtlasDescription set = atlasgen::ParseDescription(text, where, name);
        for (const atlasgen::Frame& frame : set.frames) {
          const atlasgen::Image image = atlasgen::RenderFrame(frame, 1.0, 0.0, resources, where);
          const std::vector<unsigned char> rgba = atlasgen::ToRgba8(image);
          std::string png;
          if (!stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, 4, rgba.data(), image.width * 4))
            throw content::SourceError(where + ": frame '" + frame.name + "' cannot be encoded");
          out.Add((folder.empty() ? "" : folder + "/") + frame.name + ".png", std::move(png));
        }
      });
}
