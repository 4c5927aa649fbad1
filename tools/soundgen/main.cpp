// vs-soundgen --out <generated content> --stamp <file> [--folder <name>] [--kit <instruments>]
//             <recipes.sounds.json>
// Synthesizes the clips of one recipe file and writes them with their sound-event
// templates (see SoundPack.h). The build runs it for every recipe file under content/Audio;
// a bad recipe prints the file, the sound and the value, writes nothing and fails.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/common/Outputs.h"
#include "tools/common/StrictJson.h"
#include "tools/common/ToolArgs.h"
#include "tools/soundgen/SoundPack.h"

int main(int argc, char** argv) {
  content::ToolArgs args;
  const bool bad = !args.Parse(argc, argv, {"--out", "--stamp", "--folder", "--kit"});
  const std::string outDir = args.Get("--out"), stamp = args.Get("--stamp"), kitFile = args.Get("--kit"),
                    source = args.source();
  std::string folder = args.Get("--folder");
  if (bad || outDir.empty() || stamp.empty() || source.empty()) {
    std::fprintf(stderr,
                 "usage: vs-soundgen --out DIR --stamp FILE [--folder NAME] [--kit FILE] RECIPES.sounds.json\n");
    return 2;
  }
  if (folder.empty()) {
    folder = std::filesystem::path(source).filename().string();
    const std::string suffix = ".sounds.json";
    if (folder.ends_with(suffix)) folder.resize(folder.size() - suffix.size());
  }
  return content::RunTool(source, outDir, stamp,
                          [&](const std::string& text, const std::string& where, content::Outputs& out) {
                            soundgen::Kit kit;
                            if (!kitFile.empty()) {
                              std::string kitText;
                              const std::filesystem::path kitPath(kitFile);
                              if (!content::ReadFile(kitPath, kitText))
                                throw content::SourceError(kitFile + ": cannot read the instruments");
                              kit = soundgen::ParseKit(kitText, kitPath.filename().string());
                            }
                            soundgen::BuildPack(soundgen::ParseRecipes(text, where, kit), folder, where, out);
                          });
}
