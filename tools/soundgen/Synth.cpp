/*
 * Renders layered oscillators and noise into float buffers and converts them to 16-bit samples.
 * RenderSound and RenderMusic both go through RenderLayer, which turns a layer or its note list
 * into RenderVoice calls; RenderVoice is the sample loop and adds to the buffer it is given.
 * Overhang past the end is folded into the head before Normalize sets the peak. One Random is
 * passed by reference through all layers of a clip or instrument, so reordering layers or adding a
 * draw changes the noise and start phases that follow.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/common/StrictJson.h"

namespace soundgen {

// The state only steps by an odd constant, so it visits all 2^64 values before repeating. The
// shifts and multiplies scramble a copy and never feed back into it.
uint64_t Random::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and scales by 2^-53, so the largest
// result stays below 1.
double Random::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

uint64_t Seed(const std::string& name, int variant) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  // Reading the name as unsigned char keeps the hash the same where plain char is signed.
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h ^ (static_cast<uint64_t>(variant) * 0xD1B54A32D192ED03ull);
}

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Band-limited step correction for the saw and square edges, so high notes do not alias
// into a harsh buzz at the low sample rate.
double PolyBlep(double t, double dt) {
  // Just after an edge the correction rises from -1 to 0 within one step, and just before it from
  // 0 to 1. With dt 0.04 and t 0.02 it is -0.25.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Biquad of the usual audio cookbook forms, recomputed as the cutoff moves.
class Biquad {
 public:
  // Changes only the coefficients and keeps the sample history, so it can be called in the middle
  // of a signal. The clamp keeps the cutoff below half the sample rate, and q must not be zero.
  void Set(FilterType type, double cutoff, double q) {
    const double f = std::clamp(cutoff, 20.0, 0.45 * kSampleRate);
    const double w = kTwoPi * f / kSampleRate;
    const double cw = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (type) {
      case FilterType::Lowpass:
        b0 = (1.0 - cw) / 2.0, b1 = 1.0 - cw, b2 = (1.0 - cw) / 2.0;
        break;
      case FilterType::Highpass:
        b0 = (1.0 + cw) / 2.0, b1 = -(1.0 + cw), b2 = (1.0 + cw) / 2.0;
        break;
      case FilterType::Bandpass:
        b0 = alpha, b1 = 0.0, b2 = -alpha;
        break;
      case FilterType::None:
        b0 = 1.0;
        break;
    }
    // Dividing everything by a0 here spares Run that division on each sample.
    const double a0 = 1.0 + alpha;
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
    a1_ = -2.0 * cw / a0, a2_ = (1.0 - alpha) / a0;
  }
  double Run(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older slots are filled first; in the other order both would hold the newest value.
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
  }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void RenderVoice(const Layer& layer, double offset, double gate, double pitch, double gain, Random& random,
                 std::vector<float>& out) {
  const long first = std::lround(offset * kSampleRate);
  const long count = std::lround(gate * kSampleRate);
  // A sine starts at phase zero and so without a jump. The draw is made for every wave, so
  // switching a layer to or from sine does not shift later draws.
  double phase = random.Uniform() * (layer.wave == Wave::Sine ? 0.0 : 1.0);
  double fmPhase = 0.0, brown = 0.0;
  Biquad filter;
  constexpr int kFilterEvery = 16;
  for (long i = 0; i < count; ++i) {
    const long at = first + i;
    // Samples before the buffer are skipped and those past its end stop the loop, so callers may
    // pass notes that overhang.
    if (at < 0) continue;
    if (at >= static_cast<long>(out.size())) break;
    const double t = static_cast<double>(i) / kSampleRate;
    // With a pitch, the layer's frequency is a ratio: 2 at pitch 440 gives 880 Hz. Without one it
    // is taken as Hz.
    double f = layer.freq.At(t, gate) * (pitch > 0.0 ? pitch : 1.0);
    // Dividing by 12 in the exponent makes the vibrato depth a number of semitones.
    if (layer.vibrato.rate > 0.0)
      f *= std::pow(2.0, layer.vibrato.depth / 12.0 * std::sin(kTwoPi * layer.vibrato.rate * t));
    if (layer.fmRatio > 0.0) {
      fmPhase += f * layer.fmRatio / kSampleRate;
      fmPhase -= std::floor(fmPhase);
    }
    // Half a cycle per sample is the highest frequency the sample rate can carry.
    const double dt = std::min(f / kSampleRate, 0.5);
    double s = 0.0;
    // The modulator shifts only the position that is read, so the carrier's own phase keeps
    // running evenly. fmIndex is in radians and is converted to cycles.
    const double p = layer.fmRatio > 0.0 ? phase + layer.fmIndex / kTwoPi * std::sin(kTwoPi * fmPhase) : phase;
    const double pw = p - std::floor(p);
    switch (layer.wave) {
      case Wave::Sine:
        s = std::sin(kTwoPi * pw);
        break;
      case Wave::Triangle:
        // Phase 0 gives -1, 0.25 gives 0 and 0.5 gives 1.
        s = 1.0 - 4.0 * std::abs(pw - 0.5);
        break;
      case Wave::Saw:
        s = 2.0 * pw - 1.0 - PolyBlep(pw, dt);
        break;
      case Wave::Square: {
        s = pw < layer.duty ? 1.0 : -1.0;
        s += PolyBlep(pw, dt);
        // The falling edge lies at the duty point, so its correction needs the phase counted from
        // there: duty 0.25 and phase 0.1 give -0.15, wrapped to 0.85.
        double q = pw - layer.duty;
        q -= std::floor(q);
        s -= PolyBlep(q, dt);
        break;
      }
      case Wave::Noise:
        s = random.Signed();
        break;
      case Wave::Brown:
        // Integrated noise with a leak, so it rumbles instead of drifting away.
        brown = brown * 0.985 + random.Signed() * 0.12;
        s = std::clamp(brown * 2.0, -1.0, 1.0);
        break;
    }
    phase += dt;
    phase -= std::floor(phase);
    if (layer.filter.type != FilterType::None) {
      // New coefficients cost a sine and a cosine, so a moving cutoff is followed in steps of 16
      // samples.
      if (i % kFilterEvery == 0) filter.Set(layer.filter.type, layer.filter.cutoff.At(t, gate), layer.filter.q);
      s = filter.Run(s);
    }
    // The divisor brings an input of 1 back to 1, so drive changes the shape and not the
    // full-scale level.
    if (layer.drive > 0.0) s = std::tanh(s * (1.0 + layer.drive)) / std::tanh(1.0 + layer.drive);
    double level = layer.env.At(t, gate) * layer.gain * gain;
    // The factor starts at 1 and dips to 1 minus the depth once per cycle.
    if (layer.tremolo.rate > 0.0)
      level *= 1.0 - layer.tremolo.depth * (0.5 - 0.5 * std::cos(kTwoPi * layer.tremolo.rate * t));
    out[static_cast<size_t>(at)] += static_cast<float>(s * level);
  }
}

double Peak(const std::vector<float>& samples) {
  double peak = 0.0;
  for (float s : samples) peak = std::max(peak, static_cast<double>(std::abs(s)));
  return peak;
}

void Normalize(std::vector<float>& samples, double peakDb, const std::string& where) {
  const double peak = Peak(samples);
  // This check also keeps the division below away from a zero peak.
  if (peak < 1e-5) throw content::SourceError(where + ": renders silence");
  // Decibels become a factor: -6 dB is about 0.501, so a peak of 2 is scaled by about 0.251.
  const double k = std::pow(10.0, peakDb / 20.0) / peak;
  for (float& s : samples) s = static_cast<float>(s * k);
}

}  // namespace

void RenderLayer(const Layer& layer, double offset, double gate, double pitch, double gain, Random& random,
                 std::vector<float>& out) {
  if (layer.notes.empty()) {
    // Without a length of its own the layer fills the rest of the gate: gate 2 and start 0.5 leave
    // 1.5 seconds.
    RenderVoice(layer, offset + layer.start, layer.length > 0.0 ? layer.length : gate - layer.start, pitch, gain,
                random, out);
    return;
  }
  // A note list: the layer once per note, its freq standing for the note's pitch.
  Layer voice = layer;
  voice.notes.clear();
  for (const Note& note : layer.notes) {
    // Keeps the layer's glide relative to each note: a layer going from 200 to 100 has ratio 0.5,
    // so a note at 440 glides to 220. A start of zero means no glide.
    const double ratio = layer.freq.from > 0.0 ? layer.freq.to / layer.freq.from : 1.0;
    voice.freq = {note.freq, note.freq * ratio, layer.freq.glide, layer.freq.time};
    // Note frequencies are already in Hz, hence pitch 0. Each note brings its own length, so the
    // gate and pitch passed in play no part for note lists.
    RenderVoice(voice, offset + layer.start + note.at, note.length, 0.0, gain, random, out);
  }
}

std::vector<std::vector<float>> RenderSound(const Sound& sound, const std::string& where) {
  std::vector<std::vector<float>> clips;
  const size_t length = static_cast<size_t>(std::lround(sound.length * kSampleRate));
  const size_t fade = sound.loop ? static_cast<size_t>(std::lround(sound.loopFade * kSampleRate)) : 0;
  for (int v = 0; v < sound.variants; ++v) {
    // Each variant has its own seed, so adding variants leaves the samples of the earlier ones as
    // they were.
    Random random(Seed(sound.name, v));
    // Variant 0 keeps the recipe's pitch; with vary 0.05 the others fall between 0.95 and 1.05 of
    // it.
    const double pitch = v == 0 ? 1.0 : 1.0 + sound.vary * random.Signed();
    std::vector<float> samples(length + fade, 0.0f);
    for (const Layer& layer : sound.layers) {
      Layer l = layer;
      l.freq.from *= pitch;
      l.freq.to *= pitch;
      for (Note& n : l.notes) n.freq *= pitch;
      // A loop renders past its end; the overhang is faded into the head below.
      RenderLayer(l, 0.0, sound.length + static_cast<double>(fade) / kSampleRate, 0.0, 1.0, random, samples);
    }
    if (fade > 0) {
      for (size_t i = 0; i < fade; ++i) {
        // Half-sample offsets keep k strictly between 0 and 1. The squares of the two weights add
        // up to 1, which holds the power steady through the fade.
        const double k = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
        const double in = std::sin(k * std::numbers::pi / 2.0), out = std::cos(k * std::numbers::pi / 2.0);
        // The overhang starts with the sample that would follow the last one kept, so the head
        // picks up where the end leaves off.
        samples[i] = static_cast<float>(samples[i] * in + samples[length + i] * out);
      }
      samples.resize(length);
    }
    // Runs after the fade, which can change the peak.
    Normalize(samples, sound.peakDb, where + (sound.variants > 1 ? " variant " + std::to_string(v + 1) : ""));
    clips.push_back(std::move(samples));
  }
  return clips;
}

namespace {

double DegreeFrequency(const Music& m, int octave, int degree) {
  const int n = static_cast<int>(m.scale.size());
  // Division rounded down, so negative degrees reach lower octaves: with 7 notes, degree -1 gives
  // shift -1 and index 6, and degree 7 gives shift 1 and index 0. The scale must not be empty.
  const int shift = (degree >= 0 ? degree / n : -((-degree + n - 1) / n));
  const int index = degree - shift * n;
  // Octave 4 with tonic 9 and scale step 0 gives 69, the note at 440 Hz.
  const int midi = 12 * (octave + 1 + shift) + m.tonic + m.scale[static_cast<size_t>(index)];
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace

std::vector<float> RenderMusic(const Music& music, const std::string& where) {
  const double step = music.StepSeconds();
  const int totalSteps = music.TotalSteps();
  const size_t length = static_cast<size_t>(std::lround(totalSteps * step * kSampleRate));
  // Room for release and echo tails, folded back into the head at the end.
  const size_t tail = static_cast<size_t>(4.0 * kSampleRate);
  std::vector<float> mix(length + tail, 0.0f);
  int instrumentIndex = 0;
  for (const auto& [name, inst] : music.instruments) {
    const bool played = std::any_of(music.patterns.begin(), music.patterns.end(),
                                    [&](const auto& p) { return p.second.tracks.count(name) > 0; });
    // Instruments in no pattern are skipped before the index is raised, so they do not alter the
    // seeds of the others.
    if (!played) continue;
    Random random(Seed(music.name + "/" + name, instrumentIndex++));
    std::vector<float> track(mix.size(), 0.0f);
    int at = 0;
    for (const SongPart& part : music.song) {
      const Pattern& pattern = music.patterns.at(part.pattern);
      auto line = pattern.tracks.find(name);
      if (line != pattern.tracks.end()) {
        const std::vector<Step>& steps = line->second;
        for (size_t i = 0; i < steps.size(); ++i) {
          // Holds are consumed by the hit before them: a hit and two holds last 3 steps. A hold
          // does not reach into the next pattern.
          if (steps[i].kind != Step::Hit) continue;
          size_t held = 1;
          while (i + held < steps.size() && steps[i + held].kind == Step::Hold) ++held;
          const double start = (at + static_cast<double>(i)) * step;
          for (int degree : steps[i].degrees) {
            // The transpose is added in scale degrees, not semitones, so the result stays in the
            // scale. Unpitched instruments pass 0 and their layers use plain Hz.
            const double pitch = inst.pitched ? DegreeFrequency(music, inst.octave, degree + part.transpose) : 0.0;
            // A chord shares the gain, so three notes get a third each.
            const double gain = inst.gain * steps[i].velocity / static_cast<double>(steps[i].degrees.size());
            for (const Layer& layer : inst.layers) {
              // The release is added after the held steps; unpitched hits last the instrument's
              // length whatever holds follow.
              const double gate = inst.pitched ? static_cast<double>(held) * step + layer.env.release : inst.length;
              RenderLayer(layer, start, gate, pitch, gain, random, track);
            }
          }
        }
      }
      // Advances even when the instrument rests in this pattern, which keeps all instruments
      // aligned.
      at += pattern.steps;
    }
    if (inst.echoSteps > 0.0) {
      const size_t delay = static_cast<size_t>(std::lround(inst.echoSteps * step * kSampleRate));
      std::vector<float> wet(track.size(), 0.0f);
      // Must run upwards, since each echo feeds on the wet signal one delay earlier: repeats come
      // at 1, feedback, feedback squared and so on.
      for (size_t i = delay; i < track.size(); ++i)
        wet[i] = static_cast<float>(track[i - delay] + wet[i - delay] * inst.echoFeedback);
      for (size_t i = 0; i < track.size(); ++i) track[i] += static_cast<float>(wet[i] * inst.echoMix);
    }
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += track[i];
  }
  // The modulo lets a tail longer than the song wrap several times: a one-second loop takes its
  // four-second tail in four passes.
  for (size_t i = 0; i < tail; ++i) mix[i % length] += mix[length + i];
  mix.resize(length);
  Normalize(mix, music.peakDb, where);
  return mix;
}

std::vector<int16_t> ToPcm(const std::vector<float>& samples) {
  // Scaling by 32767 keeps both sides equal, so -1 becomes -32767, and 0.5 becomes 16384.
  std::vector<int16_t> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(static_cast<double>(samples[i]), -1.0, 1.0) * 32767.0));
  return out;
}

}  // namespace soundgen
