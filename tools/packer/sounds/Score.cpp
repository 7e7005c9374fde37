/*
 * Expands a voice's description into a flat list of notes with start, hold, pitch and gain. A
 * melody is read once from text, or a single note is made from a pitch, and that group is then
 * repeated with its delay, pitch and gain changed per turn. The random generator is passed in and
 * advanced, so the result depends on what was drawn before.
 */
#include "sounds/Score.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "core/Error.h"
#include "core/Text.h"

namespace packer {
namespace {

double Interval(double semitones) { return std::exp2(semitones / 12); }

/// "A4" is 440 Hz; "F#5" and "Bb2" are sharp and flat.
double PitchOf(const std::string& name) {
    static const std::regex kNoteName("[A-G][#b]?[0-8]");
    if (!std::regex_match(name, kNoteName)) throw Error(Quoted(name) + " is not a note");
    // The position in this string is the number of semitones above C, with gaps for the black
    // keys: C is 0, F is 5 and A is 9. "Bb2" thus becomes 11 - 1 - 9 - 24 = -23 semitones from A4,
    // about 116.5 Hz.
    const int letter = static_cast<int>(std::string_view("C D EF G A B").find(name[0]));
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    return 440 * Interval(letter + accidental - 9 + 12 * (name.back() - '4'));
}

std::vector<Note> ReadMelody(const Json& notes, double step) {
    std::string text;
    for (const Json& line : notes.isList() ? notes.Items() : std::vector<Json>{notes}) text += line.Text() + " ";

    std::vector<Note> melody;
    size_t firstSounding = 0;
    double time = 0;
    std::istringstream words(Replaced(text, "|", " "));
    for (std::string word; words >> word; time += step) {
        if (word == "-") {
            // A dash lengthens the whole last chord. With a step of 0.25, "C4+E4 - . G4" holds C4
            // and E4 for 0.5 and starts G4 at 0.75. After a rest no note counts as sounding, so a
            // dash there only lets time pass.
            for (size_t note = firstSounding; note < melody.size(); ++note) melody[note].hold += step;
            continue;
        }
        firstSounding = melody.size();
        if (word == ".") continue;
        std::istringstream chord(word);
        for (std::string name; std::getline(chord, name, '+');) melody.push_back({time, step, PitchOf(name)});
    }
    return melody;
}

}  // namespace

std::vector<Note> ListNotes(const Json& voice, std::minstd_rand& random) {
    const std::vector<Note> once = voice["notes"] ? ReadMelody(voice["notes"], voice["step"].Number())
                                                  : std::vector{Note{0, 0, voice["pitch"].Number()}};
    const Json repeat = voice["repeat"];
    if (repeat) repeat.AllowOnly({"count", "every", "scatter", "detune", "rise", "fade"});
    const double count = repeat["count"].Number(1);

    std::vector<Note> notes;
    for (int turn = 0; turn < count; ++turn) {
        // Progress runs from 0 on the first turn to 1 on the last; the maximum avoids dividing by
        // zero when there is one turn.
        const double progress = turn / std::max(1.0, count - 1);
        // Scatter can only delay a turn, never bring it forward. Both random numbers are drawn
        // even if scatter and detune are 0, so changing those values leaves later draws alone.
        const double delay = turn * repeat["every"].Number(0) + std::abs(Swing(random)) * repeat["scatter"].Number(0);
        const double semitones = Swing(random) * repeat["detune"].Number(0) + progress * repeat["rise"].Number(0);
        for (const Note& note : once) {
            // A given hold replaces that of every note. A fade of 0.25 over three turns gives
            // gains of 1, 0.625 and 0.25.
            notes.push_back({voice["at"].Number(0) + delay + note.start, voice["hold"].Number(note.hold),
                             note.pitch * Interval(semitones),
                             voice["gain"].Number(1) * std::lerp(1.0, repeat["fade"].Number(1), progress)});
        }
    }
    return notes;
}

}  // namespace packer
