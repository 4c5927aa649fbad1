// vs-artgen --out <generated content> --stamp <file> --kit <art kit folder> --clips <clip sources>
//           --folder <output folder> <source>
// Builds one art source into the generated content: a model set (.models.json: templates
// and meshes), a clip set (.clips.json: clips) or a texture set (.paint.json: PNGs).
// The build runs it once per source; a bad source prints the file, the entry and the value,
// writes nothing and fails.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/artgen/ArtKit.h"
#include "tools/artgen/ClipSet.h"
#include "tools/artgen/ModelSet.h"
#include "tools/artgen/TextureSet.h"
#include "tools/common/Outputs.h"
#include "tools/common/StrictJson.h"

int main(int argc, char** argv) {
  std::string outDir, stamp, kitDir, clipsDir, folder, source;
  bool bad = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    std::string* target = a == "--out"      ? &outDir
                          : a == "--stamp"  ? &stamp
                          : a == "--kit"    ? &kitDir
                          : a == "--clips"  ? &clipsDir
                          : a == "--folder" ? &folder
                                            : nullptr;
    if (target && i + 1 < argc)
      *target = argv[++i];
    else if (source.empty() && !a.starts_with("--"))
      source = a;
    else
      bad = true;
  }
  if (bad || outDir.empty() || stamp.empty() || kitDir.empty() || folder.empty() || source.empty()) {
    std::fprintf(stderr,
                 "usage: vs-artgen --out DIR --stamp FILE --kit DIR [--clips DIR] --folder NAME "
                 "SOURCE(.models.json|.clips.json|.paint.json)\n");
    return 2;
  }
  return content::RunTool(
      source, outDir, stamp, [&](const std::string& text, const std::string& where, content::Outputs& out) {
        const artgen::ArtKit kit = artgen::ArtKit::Load(kitDir);
        if (source.ends_with(".models.json")) {
          auto clips = [&](const std::string& set, const std::string& at) {
            const std::filesystem::path file = std::filesystem::path(clipsDir) / (set + ".clips.json");
            std::string clipText;
            if (clipsDir.empty() || !content::ReadFile(file, clipText))
              throw content::SourceError(at + ": no clip set '" + set + "'");
            return artgen::ReadClipSetInfo(clipText, file.filename().string());
          };
          artgen::BuildModels(text, where, folder, kit, clips, out);
        } else if (source.ends_with(".clips.json")) {
          artgen::BuildClips(text, where, std::filesystem::path(folder).filename().string(), kit, out);
        } else if (source.ends_with(".paint.json")) {
          artgen::BuildTextures(text, where, folder, kit, out);
        } else {
          throw content::SourceError(where + ": not a .models.json, .clips.json or .paint.json source");
        }
      });
}
