/*
 * Turns recipe JSON into the structs of Recipe.h and holds the formulas that evaluate sweeps,
 * envelopes and note names. ParseKit reads the shared instruments; ParseRecipes then reads sounds
 * and music, handing that kit to each piece. Data passes down from reader to reader as
 * content::Node values, and the readers of fixed-key objects call Done() after their last key. A
 * bad value ends in Node::Fail, and the code after such a call relies on Fail not returning.
 */
#include "tools/soundgen/Recipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "tools/common/StrictJson.h"

namespace soundgen {

using content::Node;

// Before the sweep the value stays at `from`, after it at `to`. A time of 0 or less stretches the
// sweep over the whole layer.
double Sweep::At(double t, double length) const {
  const double span = time > 0.0 ? time : length;
  if (from == to || span <= 0.0) return to;
  const double k = std::clamp(t / span, 0.0, 1.0);
  // A geometric glide needs both ends above zero, so other sweeps fall back to the straight line.
  // Halfway from 100 to 400 the line gives 250, the geometric glide 200, an equal musical interval
  // either side.
  if (glide == Glide::Lin || from <= 0.0 || to <= 0.0) return from + (to - from) * k;
  return from * std::pow(to / from, k);
}

// Stages are tested in order of time, so one of zero length is never entered and its division by
// zero never happens.
double Envelope::At(double t, double length) const {
  if (t < 0.0 || t >= length) return 0.0;
  double level;
  if (t < attack) {
    level = t / attack;
  } else if (t < attack + hold) {
    level = 1.0;
  } else if (t < attack + hold + decay) {
    const double k = (t - attack - hold) / decay;
    // With sustain 0.2 and curve 2, halfway through the decay gives 0.2 + 0.8 * 0.25 = 0.4.
    level = sustain + (1.0 - sustain) * std::pow(1.0 - k, curve);
  } else {
    level = sustain;
  }
  const double untilEnd = length - t;
  // The release multiplies whatever stage is running instead of following it, so a layer that ends
  // during its attack or decay still fades out. With release 0.1 and curve 2, the factor 0.05 s
  // before the end is 0.25.
  if (release > 0.0 && untilEnd < release) level *= std::pow(untilEnd / release, curve);
  return level;
}

// A pattern counts once for each appearance in the song. `at` throws on an unknown name, so
// ReadMusic checks each part before calling this.
int Music::TotalSteps() const {
  int total = 0;
  for (const SongPart& part : song) total += patterns.at(part.pattern).steps;
  return total;
}

// Semitones count from C because octave numbers change there: A4 gives 12 * 5 + 9 = 69, hence 440
// Hz. Cb4 gives 59, the same pitch as B3, with no special case for the negative semitone.
double NoteFrequency(const std::string& name) {
  static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2) return 0.0;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return 0.0;
  int semitone = kSemitone[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#')
    ++semitone, ++i;
  else if (name[i] == 'b')
    --semitone, ++i;
  if (i >= name.size()) return 0.0;
  int octave = 0;
  bool negative = false;
  // Octaves below zero are allowed: C-1 is number 0. A lone sign such as "A-" is refused by the
  // next check.
  if (name[i] == '-') negative = true, ++i;
  if (i >= name.size()) return 0.0;
  for (; i < name.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0.0;
    octave = octave * 10 + (name[i] - '0');
  }
  if (negative) octave = -octave;
  const int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

namespace {

// Bounds single times within a sound as well as a whole song; the song's error message spells it
// out as two minutes, so change both together.
constexpr double kMaxSeconds = 120.0;
constexpr double kMaxHz = 20000.0;

double Frequency(const Node& n) {
  if (n.IsString()) {
    const double f = NoteFrequency(n.String());
    if (f <= 0.0) n.Fail("'" + n.String() + "' is not a note name (such as A4 or C#5)");
    return f;
  }
  return n.Number(0.0, kMaxHz);
}

// A number or [from, to], with the glide and sweep time of the enclosing object.
Sweep ReadSweep(Node&& n, bool frequency, double min, double max) {
  Sweep s;
  // With `frequency` set, note names are accepted and `min` and `max` go unused, since Frequency
  // applies its own range. A lone value fills both ends, which Sweep::At treats as constant.
  auto one = [&](const Node& v) { return frequency ? Frequency(v) : v.Number(min, max); };
  if (n.IsArray()) {
    auto items = n.Items();
    if (items.size() != 2) n.Fail("expected a value or [from, to]");
    s.from = one(items[0]);
    s.to = one(items[1]);
  } else {
    s.from = s.to = one(n);
  }
  return s;
}

Glide ReadGlide(Node& n) {
  const std::string g = n.String("glide", "exp");
  if (g == "exp") return Glide::Exp;
  if (g == "lin") return Glide::Lin;
  // Reached only when the key was written, because the default "exp" has already returned.
  n.Get("glide").Fail("expected \"exp\" or \"lin\"");
}

Envelope ReadEnvelope(Node&& n) {
  Envelope e;
  e.attack = n.Number("attack", e.attack, 0.0, kMaxSeconds);
  e.hold = n.Number("hold", e.hold, 0.0, kMaxSeconds);
  e.decay = n.Number("decay", e.decay, 0.0, kMaxSeconds);
  // Read after the decay, which picks the default: a decay without a sustain dies away to silence,
  // while no decay at all keeps full level. {"decay": 0.3} alone reaches 0 after 0.302 s, counting
  // the default attack.
  e.sustain = n.Number("sustain", e.decay > 0.0 ? 0.0 : 1.0, 0.0, 1.0);
  e.release = n.Number("release", e.release, 0.0, kMaxSeconds);
  e.curve = n.Number("curve", e.curve, 0.25, 8.0);
  n.Done();
  return e;
}

// Both keys are required. The caller sets the depth limit because its unit differs: 12 semitones
// for vibrato, a share of 1 for tremolo.
Wobble ReadWobble(Node&& n, double maxDepth) {
  Wobble w;
  w.rate = n.Get("rate").Number(0.0, 200.0);
  w.depth = n.Get("depth").Number(0.0, maxDepth);
  n.Done();
  return w;
}

// `pitched`: an instrument layer whose pitch is the played note times its "ratio".
Layer ReadLayer(Node&& n, bool instrument, bool pitched) {
  Layer l;
  const std::string wave = n.String("wave", "sine");
  static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},     {"triangle", Wave::Triangle},
                                                     {"square", Wave::Square}, {"saw", Wave::Saw},
                                                     {"noise", Wave::Noise},   {"brown", Wave::Brown}};
  auto w = kWaves.find(wave);
  if (w == kWaves.end()) n.Get("wave").Fail("unknown wave '" + wave + "' (sine, triangle, square, saw, noise, brown)");
  l.wave = w->second;
  if (pitched) {
    // Replaces the 440 Hz default, which would otherwise be taken as a ratio of 440 to the played
    // note.
    l.freq = {1.0, 1.0};
    if (auto f = n.Find("ratio")) l.freq = ReadSweep(std::move(*f), false, 0.01, 64.0);
  } else if (auto f = n.Find("freq")) {
    l.freq = ReadSweep(std::move(*f), true, 0.0, kMaxHz);
  } else if (l.wave != Wave::Noise && l.wave != Wave::Brown && (instrument || !n.Has("notes"))) {
    n.Fail("a tone needs 'freq' (Hz, a note name or [from, to])");
  }
  // Glide and time are set after ReadSweep, whose result replaces the whole Sweep and would reset
  // them. A missing sweepTime becomes -1, the whole layer.
  l.freq.glide = ReadGlide(n);
  l.freq.time = n.Number("sweepTime", -1.0, 0.0, kMaxSeconds);
  l.duty = n.Number("duty", l.duty, 0.05, 0.95);
  l.start = n.Number("start", l.start, 0.0, kMaxSeconds);
  l.length = n.Number("length", l.length, 0.001, kMaxSeconds);
  l.gain = n.Number("gain", l.gain, 0.0, 4.0);
  if (auto e = n.Find("env")) l.env = ReadEnvelope(std::move(*e));
  if (auto f = n.Find("filter")) {
    // Writing a "filter" object at all switches filtering on, as a lowpass unless told otherwise;
    // without it the type stays None.
    const std::string type = f->String("type", "lowpass");
    static const std::map<std::string, FilterType> kTypes = {
        {"lowpass", FilterType::Lowpass}, {"highpass", FilterType::Highpass}, {"bandpass", FilterType::Bandpass}};
    auto t = kTypes.find(type);
    if (t == kTypes.end()) f->Get("type").Fail("unknown filter '" + type + "' (lowpass, highpass, bandpass)");
    l.filter.type = t->second;
    l.filter.cutoff = ReadSweep(f->Get("cutoff"), false, 20.0, kMaxHz);
    l.filter.cutoff.glide = ReadGlide(*f);
    l.filter.cutoff.time = f->Number("sweepTime", -1.0, 0.0, kMaxSeconds);
    l.filter.q = f->Number("q", l.filter.q, 0.1, 30.0);
    f->Done();
  }
  if (auto v = n.Find("vibrato")) l.vibrato = ReadWobble(std::move(*v), 12.0);
  if (auto v = n.Find("tremolo")) l.tremolo = ReadWobble(std::move(*v), 1.0);
  if (auto fm = n.Find("fm")) {
    // The ratio starts above 0 because 0 in the Layer means no modulator.
    l.fmRatio = fm->Get("ratio").Number(0.01, 32.0);
    l.fmIndex = fm->Get("index").Number(0.0, 50.0);
    fm->Done();
  }
  l.drive = n.Number("drive", l.drive, 0.0, 50.0);
  if (auto notes = n.Find("notes")) {
    if (instrument) notes->Fail("instrument layers take their notes from the patterns");
    for (Node& note : notes->Items()) {
      auto parts = note.Items();
      if (parts.size() != 3) note.Fail("expected [note, start seconds, length seconds]");
      // The recipe puts the note first, the Note struct its start: ["A4", 0.5, 0.2] is stored as
      // {0.5, 440, 0.2}.
      l.notes.push_back({parts[1].Number(0.0, kMaxSeconds), Frequency(parts[0]), parts[2].Number(0.001, kMaxSeconds)});
    }
    if (l.notes.empty()) notes->Fail("expected at least one note");
  }
  n.Done();
  return l;
}

// The flags pass unchanged to each layer: both false for a sound, `instrument` alone for drums,
// both true for a pitched instrument.
std::vector<Layer> ReadLayers(Node&& n, bool instrument, bool pitched) {
  std::vector<Layer> layers;
  for (Node& l : n.Items()) layers.push_back(ReadLayer(std::move(l), instrument, pitched));
  if (layers.empty()) n.Fail("expected at least one layer");
  return layers;
}

// `e` carries the caller's defaults and comes back unchanged when there is no "event" object.
// Looping is not read here: it follows the sound's own "loop", and is set for music.
EventSettings ReadEvent(std::optional<Node> n, EventSettings e) {
  if (!n) return e;
  e.volume = n->Number("volume", e.volume, 0.0, 1.0);
  e.volumeJitter = n->Number("volumeJitter", e.volumeJitter, 0.0, 0.5);
  e.pitchJitter = n->Number("pitchJitter", e.pitchJitter, 0.0, 0.5);
  e.cutoff = n->Bool("cutoff", e.cutoff);
  if (auto limit = n->Find("limit")) {
    // A written "limit" must give its count, from 1 up, as 0 stands for no limit.
    e.limitCount = limit->Get("count").Int(1, 100);
    e.limitWindow = limit->Number("window", e.limitWindow, 0.01, 10.0);
    limit->Done();
  }
  n->Done();
  return e;
}

void CheckName(const Node& n, const std::string& name) {
  if (name.empty()) n.Fail("a name is needed");
  for (char c : name) {
    // Names become file names below SoundEvent/: no folders, nothing a shell or path reads.
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '&' || c == '.'))
      n.Fail("'" + name + "': a name holds letters, digits and _ - & . only");
  }
  // This also rules out "." and "..", which the character check lets through.
  if (name[0] == '.') n.Fail("'" + name + "': a name does not start with a dot");
}

Sound ReadSound(Node&& n) {
  Sound s;
  s.name = n.Get("name").String();
  CheckName(n, s.name);
  s.length = n.Get("length").Number(0.005, kMaxSeconds);
  s.variants = n.Int("variants", 1, 1, 16);
  s.vary = n.Number("vary", 0.0, 0.0, 0.5);
  s.peakDb = n.Number("peak", s.peakDb, -40.0, -0.1);
  s.loop = n.Bool("loop", false);
  s.loopFade = n.Number("loopFade", s.loopFade, 0.001, 5.0);
  // The default fade counts too: at 0.08 s it needs a loop of at least 0.16 s, so a shorter one
  // must set its own.
  if (s.loop && s.loopFade * 2.0 > s.length) n.Get("loopFade").Fail("a loop's fade takes at most half its length");
  s.layers = ReadLayers(n.Get("layers"), false, false);
  for (size_t i = 0; i < s.layers.size(); ++i) {
    // A start exactly at the end is refused as well, since nothing of the layer would sound.
    if (s.layers[i].start >= s.length) n.Fail("layers[" + std::to_string(i) + "] starts after the sound's end");
  }
  EventSettings e;
  e.loop = s.loop;
  s.event = ReadEvent(n.Find("event"), e);
  n.Done();
  return s;
}

std::vector<int> ScaleSteps(const Node& n, const std::string& scale) {
  // Offsets in semitones above the tonic. The pentatonic scale has five degrees and the others
  // seven, so code using a scale must go by its size.
  static const std::map<std::string, std::vector<int>> kScales = {
      {"minor", {0, 2, 3, 5, 7, 8, 10}}, {"harmonic", {0, 2, 3, 5, 7, 8, 11}}, {"dorian", {0, 2, 3, 5, 7, 9, 10}},
      {"major", {0, 2, 4, 5, 7, 9, 11}}, {"pentatonic", {0, 3, 5, 7, 10}},     {"phrygian", {0, 1, 3, 5, 7, 8, 10}}};
  auto it = kScales.find(scale);
  if (it == kScales.end())
    n.Fail("unknown scale '" + scale + "' (minor, harmonic, dorian, phrygian, major, pentatonic)");
  return it->second;
}

int Tonic(const Node& n, const std::string& key) {
  // Borrows octave 4 to reuse NoteFrequency, then turns the frequency back into a note number;
  // rounding absorbs the floating-point error. "Eb" becomes Eb4, number 63, and 63 % 12 = 3.
  const double f = NoteFrequency(key + "4");
  if (f <= 0.0) n.Fail("'" + key + "' is not a key (such as A, C# or Eb)");
  const int midi = static_cast<int>(std::lround(69.0 + 12.0 * std::log2(f / 440.0)));
  return ((midi % 12) + 12) % 12;
}

// "x...x..." (one character a step) or "0 - . 3 ^4 0/2/4" (steps separated by blanks).
std::vector<Step> ReadLine(const Node& n, bool pitched) {
  const std::string text = n.String();
  std::vector<std::string> tokens;
  // A single blank anywhere switches the notation. For a pitched line "0-3" is three steps (degree
  // 0, hold, degree 3), while "0 -3" is two, the second being degree -3.
  if (text.find(' ') == std::string::npos) {
    for (char c : text) tokens.emplace_back(1, c);
  } else {
    std::string token;
    // The added blank flushes the last token; runs of blanks produce no empty steps.
    for (char c : text + " ") {
      if (c == ' ') {
        if (!token.empty()) tokens.push_back(token);
        token.clear();
      } else {
        token += c;
      }
    }
  }
  std::vector<Step> steps;
  for (const std::string& t : tokens) {
    Step s;
    if (t == ".") {
      s.kind = Step::Rest;
    } else if (t == "-") {
      s.kind = Step::Hold;
    } else if (!pitched && (t == "x" || t == "X")) {
      s.kind = Step::Hit;
      s.velocity = t == "X" ? 1.0 : 0.7;
      // A drum has no scale, so a hit carries the one degree 0 and still counts as a single note.
      s.degrees = {0};
    } else if (pitched) {
      s.kind = Step::Hit;
      std::string body = t;
      s.velocity = 0.8;
      // A leading ^ accents the whole chord, raising the velocity from 0.8 to 1.0.
      if (!body.empty() && body[0] == '^') s.velocity = 1.0, body.erase(0, 1);
      size_t pos = 0;
      // Splits at slashes: "0/2/4" yields 0, 2 and 4. Using <= gives a trailing slash, as in "0/",
      // one more round with an empty piece, which is then refused; `*end` catches leftovers such
      // as "3x".
      while (pos <= body.size()) {
        size_t slash = body.find('/', pos);
        const std::string d = body.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        char* end = nullptr;
        const long v = std::strtol(d.c_str(), &end, 10);
        if (d.empty() || *end != '\0' || v < -28 || v > 28)
          n.Fail("step '" + t + "': expected a scale degree (-28 to 28), chords as 0/2/4, '.' or '-'");
        s.degrees.push_back(static_cast<int>(v));
        if (slash == std::string::npos) break;
        pos = slash + 1;
      }
    } else {
      n.Fail("step '" + t + "': a drum line holds x, X, '.' and '-'");
    }
    steps.push_back(std::move(s));
  }
  if (steps.empty()) n.Fail("an empty line");
  // A hold prolongs what came before it, and the first step has nothing before it.
  if (steps.front().kind == Step::Hold) n.Fail("a line cannot start with a hold");
  return steps;
}

Instrument ReadInstrument(Node&& in) {
  Instrument inst;
  // Read first, because it decides whether the layers take a "ratio" or a "freq", and later how
  // ReadMusic reads the instrument's tracks.
  inst.pitched = in.Bool("pitched", true);
  inst.octave = in.Int("octave", inst.octave, 0, 8);
  inst.gain = in.Number("gain", inst.gain, 0.0, 4.0);
  inst.length = in.Number("length", inst.length, 0.005, 10.0);
  inst.layers = ReadLayers(in.Get("layers"), true, inst.pitched);
  if (auto echo = in.Find("echo")) {
    // Steps start above 0, the value for no echo, and feedback stays below 1 so that repeats die
    // away.
    inst.echoSteps = echo->Get("steps").Number(0.25, 64.0);
    inst.echoFeedback = echo->Number("feedback", 0.3, 0.0, 0.9);
    inst.echoMix = echo->Number("mix", 0.3, 0.0, 1.0);
    echo->Done();
  }
  in.Done();
  return inst;
}

void ReadInstruments(Node&& instruments, Kit& into) {
  if (!instruments.IsObject()) instruments.Fail("expected an object of instruments by name");
  // Assignment replaces an existing instrument whole; fields left out fall back to the defaults,
  // not to the values of the one replaced.
  for (const std::string& name : instruments.Keys()) into[name] = ReadInstrument(instruments.Get(name));
}

Music ReadMusic(Node&& n, const Kit& kit) {
  Music m;
  m.name = n.Get("name").String();
  CheckName(n, m.name);
  m.bpm = n.Get("bpm").Number(40.0, 240.0);
  m.stepsPerBeat = n.Int("stepsPerBeat", m.stepsPerBeat, 1, 8);
  m.tonic = Tonic(n, n.String("key", "A"));
  m.scale = ScaleSteps(n, n.String("scale", "minor"));
  m.peakDb = n.Number("peak", m.peakDb, -40.0, -0.1);
  EventSettings e;
  e.loop = true;
  m.event = ReadEvent(n.Find("event"), e);

  // A copy, so a piece's own instruments never reach the shared kit. It must be complete before
  // the patterns, whose tracks are looked up in it by name.
  m.instruments = kit;
  if (auto own = n.Find("instruments")) ReadInstruments(std::move(*own), m.instruments);

  Node patterns = n.Get("patterns");
  if (!patterns.IsObject()) patterns.Fail("expected an object of patterns by name");
  for (const std::string& name : patterns.Keys()) {
    Node p = patterns.Get(name);
    Pattern pattern;
    for (const std::string& track : p.Keys()) {
      Node line = p.Get(track);
      auto inst = m.instruments.find(track);
      if (inst == m.instruments.end()) line.Fail("no instrument '" + track + "'");
      pattern.tracks[track] = ReadLine(line, inst->second.pitched);
      // The longest track sets the pattern's length.
      pattern.steps = std::max(pattern.steps, static_cast<int>(pattern.tracks[track].size()));
    }
    if (pattern.tracks.empty()) p.Fail("a pattern needs at least one track");
    for (auto& [track, steps] : pattern.tracks) {
      // A shorter line repeats to fill the pattern, when it fits a whole number of times.
      const size_t n0 = steps.size();
      // In a 16-step pattern a line of 4 passes, while one of 6 fails (16 % 6 = 4). The divisor is
      // never 0, as ReadLine refuses empty lines.
      if (pattern.steps % static_cast<int>(n0) != 0)
        p.Get(track).Fail(std::to_string(n0) + " steps do not divide the pattern's " + std::to_string(pattern.steps));
      while (steps.size() < static_cast<size_t>(pattern.steps))
        steps.insert(steps.end(), steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(n0));
    }
    m.patterns.emplace(name, std::move(pattern));
  }

  for (Node& part : n.Get("song").Items()) {
    SongPart sp;
    // A plain string is short for a part without transposition.
    if (part.IsString()) {
      sp.pattern = part.String();
    } else {
      sp.pattern = part.Get("pattern").String();
      sp.transpose = part.Int("transpose", 0, -14, 14);
      part.Done();
    }
    if (!m.patterns.count(sp.pattern)) part.Fail("no pattern '" + sp.pattern + "'");
    m.song.push_back(sp);
  }
  if (m.song.empty()) n.Get("song").Fail("expected at least one part");
  // Comes after the parts are checked, as TotalSteps looks up each pattern. At 120 bpm and 4 steps
  // a beat a step lasts 0.125 s, so 960 steps just fit.
  if (m.TotalSteps() * m.StepSeconds() > kMaxSeconds) n.Fail("the song is longer than two minutes");
  n.Done();
  return m;
}

}  // namespace

Kit ParseKit(const std::string& text, const std::string& file) {
  const nlohmann::json json = content::ParseSource(text, file);
  Node root(json, file);
  Kit kit;
  ReadInstruments(root.Get("instruments"), kit);
  root.Done();
  return kit;
}

RecipeFile ParseRecipes(const std::string& text, const std::string& file, const Kit& kit) {
  const nlohmann::json json = content::ParseSource(text, file);
  RecipeFile out;
  Node root(json, file);
  if (!root.IsObject()) root.Fail("expected an object with \"sounds\" and/or \"music\"");
  std::set<std::string> names;
  // One set serves sounds and music together, so a sound and a piece in the same file cannot share
  // a name either.
  auto claim = [&](const Node& at, const std::string& name) {
    if (!names.insert(name).second) at.Fail("'" + name + "' is defined twice");
  };
  if (auto sounds = root.Find("sounds")) {
    for (Node& s : sounds->Items()) {
      // The name is only peeked at here, to label errors from inside the entry. A missing or
      // non-string name leaves the label blank, and ReadSound then reads the name itself.
      const std::string name =
          s.Has("name") && s.value()["name"].is_string() ? s.value()["name"].get<std::string>() : "";
      Node entry(s.value(), file + ": sound '" + name + "'");
      Sound sound = ReadSound(std::move(entry));
      claim(root, sound.name);
      out.sounds.push_back(std::move(sound));
    }
  }
  if (auto music = root.Find("music")) {
    for (Node& m : music->Items()) {
      // Labelled as for sounds, before ReadMusic reads and checks the name.
      const std::string name =
          m.Has("name") && m.value()["name"].is_string() ? m.value()["name"].get<std::string>() : "";
      Node entry(m.value(), file + ": music '" + name + "'");
      Music piece = ReadMusic(std::move(entry), kit);
      claim(root, piece.name);
      out.music.push_back(std::move(piece));
    }
  }
  // Either key may be absent, but a file that yields no entries at all is an error.
  if (out.sounds.empty() && out.music.empty()) root.Fail("no sounds and no music");
  root.Done();
  return out;
}

}  // namespace soundgen
