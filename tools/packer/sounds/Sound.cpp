#include "sounds/Sound.h"

#include <glib.h>
#include <unistd.h>

#include <iomanip>

#include "core/Error.h"
#include "core/Text.h"
#include "sounds/Instrument.h"
#include "sounds/Score.h"

namespace packer {
namespace {

constexpr double kUsualLoudness = -18;
constexpr double kLongestSound = 600;
/// Room after the end of a loop for the last notes and their echoes.
constexpr double kLoopTail = 4;

/// An empty file in the temporary folder, removed with this object.
class TemporaryFile {
public:
    TemporaryFile() : path_(std::filesystem::temp_directory_path() / "packer-XXXXXX") {
        const int descriptor = mkstemp(path_.data());
        if (descriptor < 0) throw Error("cannot make " + path_);
        close(descriptor);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    ~TemporaryFile() { unlink(path_.c_str()); }

    const char* getPath() const { return path_.c_str(); }

private:
    std::string path_;
};

/// With a variable bit rate and a real file to write to, the encoder records how much silence it had to add at each
/// end. Players leave that out, so that a loop has no gap.
std::string EncodeMp3(const Track& track) {
    const TemporaryFile raw, mp3;
    WriteFile(raw.getPath(), std::string(reinterpret_cast<const char*>(track.data()), track.size() * sizeof track[0]));
    const std::string command = Join("sox -V1 -t f32 -c 2 -r ", kSampleRate, ' ', std::quoted(raw.getPath()),
                                     " -t mp3 -C -3.5 ", std::quoted(mp3.getPath()));
    int status = 0;
    if (!g_spawn_command_line_sync(command.c_str(), nullptr, nullptr, &status, nullptr) || status != 0) {
        throw Error("sox could not encode it; are sox and libsox-fmt-mp3 installed?");
    }
    return ReadFile(mp3.getPath());
}

}  // namespace

Track Synthesise(const Json& recipe, const Json& instruments) {
    recipe.AllowOnly({"about", "length", "loop", "loudness", "reverb", "voices"});
    const double seconds = recipe["length"].Number();
    if (SamplesIn(seconds) == 0 || seconds > kLongestSound) throw Error(Join("a sound cannot last ", seconds, " s"));
    const bool loops = recipe["loop"].Flag(false);

    Track track(SamplesIn(loops ? seconds + kLoopTail : seconds));
    std::minstd_rand random;
    for (const Json& own : recipe["voices"].Items()) {
        const Json voice = own.BasedOn("instrument", instruments);
        voice.AllowOnly({"partials", "noise", "resonance", "attack", "hold", "decay", "release", "glide", "vibrato",
                         "tremolo", "gain", "pan", "at", "pitch", "notes", "step", "repeat"});
        const Instrument instrument(voice);
        for (const Note& note : ListNotes(voice, random)) instrument.Play(note, track, random);
    }

    if (recipe["reverb"]) AddReverb(track, recipe["reverb"].Number());
    if (loops) {
        WrapRound(track, SamplesIn(seconds));
    } else {
        CutOff(track, SamplesIn(seconds));
    }
    SetLoudness(track, recipe["loudness"].Number(kUsualLoudness));
    return track;
}

void MakeSound(Job& job) {
    const Path library = job.getSource().parent_path().parent_path() / "instruments.json";
    const Json instruments = Within(library.string(), [&] { return Json::Parse(job.Read(library)); });
    job.Write("SharedResources/music/" + job.getSource().stem().string() + ".mp3",
              EncodeMp3(Synthesise(Json::Parse(job.ReadSource()), instruments)));
}

}  // namespace packer
