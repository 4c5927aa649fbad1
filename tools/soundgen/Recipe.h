#pragma once
// Sound recipes: the readable description of every clip the game plays, and of the sound
// event that plays it. A recipe file (content/Audio/**/<Group>.sounds.json) holds one-shot
// and looping sounds built from layered voices, and music built by a pattern sequencer.
// The format is described in content/README.md; ParseRecipes checks every value.
#include <map>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw, Noise, Brown };
enum class Glide { Exp, Lin };
enum class FilterType { None, Lowpass, Highpass, Bandpass };

// A value that moves from `from` to `to` over a layer's sweep time (constant when equal).
struct Sweep {
  double from = 0.0;
  double to = 0.0;
  Glide glide = Glide::Exp;
  double time = -1.0;  // seconds; below 0: the whole layer
  double At(double t, double length) const;
};

struct Envelope {
  double attack = 0.002;  // seconds of the rise from silence
  double hold = 0.0;      // seconds at full level
  double decay = 0.0;     // seconds from full level down to `sustain`
  double sustain = 1.0;   // level kept until the release
  double release = 0.01;  // seconds of the fall to silence at the layer's end
  double curve = 2.0;     // shape of decay and release: 1 straight, higher drops faster first
  double At(double t, double length) const;
};

struct Filter {
  FilterType type = FilterType::None;
  Sweep cutoff;  // Hz
  double q = 0.707;
};

struct Wobble {
  double rate = 0.0;   // Hz
  double depth = 0.0;  // vibrato: semitones; tremolo: share of the level taken away, 0..1
};

struct Note {
  double at = 0.0;      // seconds from the layer's start
  double freq = 0.0;    // Hz
  double length = 0.0;  // seconds
};

// One voice: an oscillator or noise through an envelope, an optional filter and drive.
struct Layer {
  Wave wave = Wave::Sine;
  Sweep freq{440.0, 440.0};  // Hz; for instruments a ratio to the played note
  double duty = 0.5;         // square waves
  double start = 0.0;        // seconds into the sound
  double length = -1.0;      // seconds; below 0: to the end of the sound (or the note)
  double gain = 1.0;
  Envelope env;
  Filter filter;
  Wobble vibrato, tremolo;
  double fmRatio = 0.0;     // a sine modulator at freq x ratio, 0: none
  double fmIndex = 0.0;     // its depth in radians
  double drive = 0.0;       // soft saturation, 0: none
  std::vector<Note> notes;  // when set, the layer plays once per note at the note's pitch
};

// How the sound event template plays the clips.
struct EventSettings {
  double volume = 1.0;
  double volumeJitter = 0.0;  // half-width of the random volume change
  double pitchJitter = 0.0;   // pitch varies between 1/(1+j) and 1+j
  bool loop = false;          // loops until stopped
  bool cutoff = false;        // a new play restarts the clip instead of overlapping it
  int limitCount = 0;         // at most this many plays within `limitWindow` seconds, 0: no limit
  double limitWindow = 0.2;
};

struct Sound {
  std::string name;
  double length = 0.0;  // seconds
  int variants = 1;     // clips of the same recipe with other random draws
  double vary = 0.0;    // pitch spread between variants, a share of the pitch
  double peakDb = -1.0;
  bool loop = false;       // seamless: the tail is cross-faded into the head
  double loopFade = 0.08;  // seconds of that cross-fade
  std::vector<Layer> layers;
  EventSettings event;
};

struct Instrument {
  bool pitched = true;
  int octave = 3;  // octave of scale degree 0
  double gain = 1.0;
  double length = 0.3;  // seconds a hit of an unpitched instrument sounds
  std::vector<Layer> layers;
  double echoSteps = 0.0;  // feedback delay in steps, 0: none
  double echoFeedback = 0.0;
  double echoMix = 0.0;
};

// One step of a track: a rest, a note start (scale degrees, several for a chord) or a hold.
struct Step {
  enum Kind { Rest, Hit, Hold } kind = Rest;
  std::vector<int> degrees;
  double velocity = 1.0;
};

struct Pattern {
  std::map<std::string, std::vector<Step>> tracks;  // instrument name -> steps
  int steps = 0;
};

struct SongPart {
  std::string pattern;
  int transpose = 0;  // scale degrees
};

struct Music {
  std::string name;
  double bpm = 120.0;
  int stepsPerBeat = 4;
  int tonic = 9;           // semitone of the key's first degree, C = 0
  std::vector<int> scale;  // semitones of the degrees within an octave
  std::map<std::string, Instrument> instruments;
  std::map<std::string, Pattern> patterns;
  std::vector<SongPart> song;
  double peakDb = -1.0;
  EventSettings event;
  double StepSeconds() const { return 60.0 / bpm / stepsPerBeat; }
  int TotalSteps() const;
};

struct RecipeFile {
  std::vector<Sound> sounds;
  std::vector<Music> music;
};

// Instruments every piece of music may play, by name (content/Audio/Instruments.kit.json:
// {"instruments": {...}}). A piece's own instrument of the same name wins.
using Kit = std::map<std::string, Instrument>;
Kit ParseKit(const std::string& text, const std::string& file);

// Throws content::SourceError naming the file, the entry and the value.
RecipeFile ParseRecipes(const std::string& text, const std::string& file, const Kit& kit = {});

// Frequency of a note name such as "A4" (440 Hz), "C#5" or "Eb3"; 0 when it is not one.
double NoteFrequency(const std::string& name);

}  // namespace soundgen
