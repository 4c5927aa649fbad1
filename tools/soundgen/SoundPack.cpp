/*
 * Turns parsed recipes into named outputs: WAV bytes and JSON event templates. BuildPack renders
 * each sound or piece of music to float samples, sends them through ToPcm and EncodeWav, then
 * gives the matching clip paths to EventTemplate. Both results go to the caller's Outputs, so a
 * render error thrown halfway leaves the earlier entries already added there.
 */
#include "tools/soundgen/SoundPack.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "tools/soundgen/Synth.h"

namespace soundgen {

std::string EncodeWav(const std::vector<int16_t>& pcm) {
  std::string out;
  // Bytes are pushed low first whatever the host's byte order, so put32(0x11223344) gives 44 33 22
  // 11.
  auto put16 = [&](uint32_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>((v >> 8) & 0xff));
  };
  auto put32 = [&](uint32_t v) {
    put16(v & 0xffff);
    put16(v >> 16);
  };
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  out += "RIFF";
  // The RIFF size counts what follows its own field: 4 bytes of "WAVE", 24 of the fmt chunk, 8 of
  // the data header, then the samples.
  put32(36 + dataBytes);
  out += "WAVEfmt ";
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(kSampleRate);
  put32(kSampleRate * 2);
  put16(2);
  put16(16);
  out += "data";
  put32(dataBytes);
  for (int16_t s : pcm) put16(static_cast<uint16_t>(s));
  return out;
}

namespace {
// Three decimals are plenty for volumes and jitters, and keep the template readable.
double Tidy(double v) { return std::round(v * 1000.0) / 1000.0; }
}  // namespace

std::string EventTemplate(const std::string& name, const std::vector<std::string>& clips, const EventSettings& settings,
                          bool music) {
  using Json = nlohmann::ordered_json;
  Json components = Json::array();
  components.push_back({{"type", "AudioSource"},
                        {"fields", {{"volume", Tidy(settings.volume)}, {"loop", false}, {"playOnAwake", false}}}});
  Json random = {{"isSfx", !music},
                 {"audioClips", clips},
                 {"volumOffset", Tidy(settings.volumeJitter)},
                 {"pitchOffset", Tidy(settings.pitchJitter)},
                 {"loopMode", settings.loop ? "SingleLoop" : "Default"},
                 {"cutoff", settings.cutoff}};
  components.push_back({{"type", "VAudioEffectRandom"}, {"fields", random}});
  // A limit of zero or less leaves the component out altogether.
  if (settings.limitCount > 0) {
    components.push_back({{"type", "VAudioLimitTimeAndCount"},
                          {"fields", {{"maxCount", settings.limitCount}, {"deltaTime", Tidy(settings.limitWindow)}}}});
  }
  Json prefab = {{"name", name}, {"components", components}};
  return prefab.dump(1) + "\n";
}

void BuildPack(const RecipeFile& recipes, const std::string& folder, const std::string& where, content::Outputs& out) {
  const std::string clipFolder = "Audio/" + folder + "/";
  for (const Sound& sound : recipes.sounds) {
    const auto clips = RenderSound(sound, where + ": sound '" + sound.name + "'");
    std::vector<std::string> paths;
    for (size_t v = 0; v < clips.size(); ++v) {
      // Only sounds with several variants get a number: "hit" stays "hit", two variants become
      // "hit_1" and "hit_2".
      const std::string clip = sound.name + (clips.size() > 1 ? "_" + std::to_string(v + 1) : "");
      out.Add(clipFolder + clip + ".wav", EncodeWav(ToPcm(clips[v])));
      // The template names the clip without ".wav", unlike the output added above.
      paths.push_back(clipFolder + clip);
    }
    out.Add("SoundEvent/" + sound.name + ".prefab.json", EventTemplate(sound.name, paths, sound.event, false));
  }
  for (const Music& music : recipes.music) {
    const auto samples = RenderMusic(music, where + ": music '" + music.name + "'");
    out.Add(clipFolder + music.name + ".wav", EncodeWav(ToPcm(samples)));
    out.Add("SoundEvent/" + music.name + ".prefab.json",
            EventTemplate(music.name, {clipFolder + music.name}, music.event, true));
  }
}

}  // namespace soundgen
