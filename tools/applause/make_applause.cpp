// make_applause: writes a short synthesized crowd-applause WAV file.
//
// Usage: make_applause <output.wav>
//
// The sound is generated at build time rather than shipped as a recording so
// that the repository holds only sources, and so that its content is fully
// reproducible: the random generator and its number shaping are implemented
// here (std:: distributions differ between standard libraries), the seed is
// fixed, and the header is serialised byte by byte so host endianness and
// struct padding cannot leak into the file.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 22050;
constexpr int kChannels = 2;
constexpr double kDurationSec = 3.0;
constexpr double kSwellSec = 0.3;  // crowd joins in over this time...
constexpr double kFadeSec = 0.7;   // ...and dies away over this one
constexpr int kClappers = 40;
constexpr std::uint64_t kSeed = 0x51A9C0FFEE1234ULL;
constexpr double kPi = 3.14159265358979323846;

// splitmix64: tiny, well-distributed and identical on every platform.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1) with 53 bits of precision.
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    double noise() { return uniform(-1.0, 1.0); }

private:
    std::uint64_t state_;
};

// RBJ band-pass biquad; gives each clap the hollow "cupped hands" resonance.
struct BandPass {
    double b0 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    BandPass(double centreHz, double q)
    {
        const double w0 = 2.0 * kPi * centreHz / kSampleRate;
        const double alpha = std::sin(w0) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2.0 * std::cos(w0) / a0;
        a2 = (1.0 - alpha) / a0;
    }

    double process(double x)
    {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Overall loudness of the crowd over time: a smooth swell, a plateau with a
// gentle sag, and a fade that reaches silence exactly at the end.
double crowdEnvelope(double t)
{
    if (t < kSwellSec) {
        const double x = t / kSwellSec;
        return x * (2.0 - x); // eases out so the first claps are already heard
    }
    const double fadeStart = kDurationSec - kFadeSec;
    const double plateau = 1.0 - 0.12 * (t - kSwellSec) / (fadeStart - kSwellSec);
    if (t < fadeStart)
        return plateau;
    const double x = std::min(1.0, (t - fadeStart) / kFadeSec);
    const double endLevel = 0.88;
    return endLevel * (1.0 - x) * (1.0 - x);
}

// One hand clap: band-passed noise with a ~1 ms attack and an exponential
// tail that is audible for roughly 30-60 ms. A second, quieter transient a
// few milliseconds later mimics the palms slapping twice, which makes the
// clap sound less synthetic.
void addClap(std::vector<double>& left, std::vector<double>& right, Rng& rng, std::size_t start,
             double gain, double pan)
{
    const double decayMs = rng.uniform(30.0, 60.0);
    const double tau = decayMs / 1000.0 / 4.0; // -35 dB after decayMs
    const std::size_t length = static_cast<std::size_t>(decayMs * 1.6 / 1000.0 * kSampleRate);
    const double attack = 0.0012 * kSampleRate;
    const double echoDelay = rng.uniform(0.002, 0.006) * kSampleRate;
    const double echoGain = rng.uniform(0.2, 0.5);

    BandPass body(rng.uniform(700.0, 1900.0), rng.uniform(0.9, 1.8));
    BandPass crack(rng.uniform(2400.0, 4200.0), rng.uniform(0.7, 1.2));
    const double crackMix = rng.uniform(0.25, 0.6);

    // Constant-power panning keeps loudness even across the stereo field.
    const double gl = gain * std::cos(pan * kPi / 2.0);
    const double gr = gain * std::sin(pan * kPi / 2.0);

    for (std::size_t i = 0; i < length && start + i < left.size(); ++i) {
        const double n = static_cast<double>(i);
        auto env = [&](double at) {
            if (at < 0.0)
                return 0.0;
            const double rise = at < attack ? at / attack : 1.0;
            return rise * std::exp(-(at / kSampleRate) / tau);
        };
        const double e = env(n) + echoGain * env(n - echoDelay);
        const double x = rng.noise();
        const double s = e * (body.process(x) + crackMix * crack.process(x));
        left[start + i] += gl * s;
        right[start + i] += gr * s;
    }
}

void putU16(std::string& out, unsigned v)
{
    out.push_back(static_cast<char>(v & 0xFFu));
    out.push_back(static_cast<char>((v >> 8) & 0xFFu));
}

void putU32(std::string& out, std::uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFFu));
}

std::string wavFile(const std::vector<double>& left, const std::vector<double>& right)
{
    const std::uint32_t frames = static_cast<std::uint32_t>(left.size());
    const unsigned bytesPerSample = 2;
    const std::uint32_t dataBytes = frames * kChannels * bytesPerSample;

    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    putU32(out, 36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    putU32(out, 16);                                         // PCM fmt chunk size
    putU16(out, 1);                                          // PCM
    putU16(out, kChannels);
    putU32(out, kSampleRate);
    putU32(out, kSampleRate * kChannels * bytesPerSample);   // byte rate
    putU16(out, kChannels * bytesPerSample);                 // block align
    putU16(out, bytesPerSample * 8);
    out += "data";
    putU32(out, dataBytes);

    auto toPcm = [](double v) {
        const long s = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        return static_cast<unsigned>(static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
    };
    for (std::uint32_t i = 0; i < frames; ++i) {
        putU16(out, toPcm(left[i]));
        putU16(out, toPcm(right[i]));
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.wav>\n", argc > 0 ? argv[0] : "make_applause");
        return 2;
    }

    const std::size_t frames = static_cast<std::size_t>(kDurationSec * kSampleRate);
    std::vector<double> left(frames, 0.0), right(frames, 0.0);
    Rng rng(kSeed);

    // Each clapper keeps a personal tempo with human jitter; people join at
    // different moments during the swell and some stop early during the fade,
    // so the density as well as the loudness changes at both ends.
    for (int c = 0; c < kClappers; ++c) {
        const double period = 1.0 / rng.uniform(3.2, 5.2);
        const double loudness = rng.uniform(0.45, 1.0);
        const double pan = rng.uniform(0.15, 0.85);
        double t = rng.uniform(0.0, kSwellSec * 0.8) + rng.uniform(0.0, period * 0.5);
        const double stop = kDurationSec - rng.uniform(0.0, kFadeSec * 0.8);
        while (t < stop) {
            const double gain = loudness * rng.uniform(0.7, 1.0) * crowdEnvelope(t);
            addClap(left, right, rng, static_cast<std::size_t>(t * kSampleRate), gain, pan);
            t += period * rng.uniform(0.75, 1.25);
        }
    }

    // A faint wash of distant clapping fills the gaps between individual
    // claps, as in a real room.
    BandPass washL(1500.0, 0.6), washR(1500.0, 0.6);
    for (std::size_t i = 0; i < frames; ++i) {
        const double env = crowdEnvelope(static_cast<double>(i) / kSampleRate);
        const double flutter = 0.6 + 0.4 * rng.uniform();
        left[i] += 0.05 * env * flutter * washL.process(rng.noise());
        right[i] += 0.05 * env * flutter * washR.process(rng.noise());
    }

    // Isolated loud claps would otherwise set the level of the whole file and
    // leave the crowd quiet: bring the peak to full scale, squash it with a
    // soft saturation curve, then normalise to -1 dBFS.
    auto peakOf = [&] {
        double peak = 0.0;
        for (std::size_t i = 0; i < frames; ++i)
            peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
        return peak;
    };
    auto scaleBy = [&](double k) {
        for (std::size_t i = 0; i < frames; ++i) {
            left[i] *= k;
            right[i] *= k;
        }
    };
    if (const double peak = peakOf(); peak > 0.0)
        scaleBy(1.0 / peak);
    const double drive = 2.5;
    for (std::size_t i = 0; i < frames; ++i) {
        left[i] = std::tanh(drive * left[i]);
        right[i] = std::tanh(drive * right[i]);
    }
    if (const double peak = peakOf(); peak > 0.0)
        scaleBy(std::pow(10.0, -1.0 / 20.0) / peak);

    const std::string bytes = wavFile(left, right);
    const char* path = argv[1];
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file)
        file.close();
    if (!file) {
        std::fprintf(stderr, "make_applause: cannot write '%s'\n", path);
        return 1;
    }
    return 0;
}
