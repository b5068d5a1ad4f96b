// Renders presets through the real processor for listening and measuring.
//
//   thwomper_audition report [options] [<preset key>...]
//       prints the measurements of every pad and of each kit's groove (of every
//       factory preset when no key is given); with two or more factory kits, a
//       line per kit with its measured character, its traits and how many of its
//       pads sound different from the same pad of every other kit
//   thwomper_audition render <folder> [options] [<preset key>...]
//       writes, per preset, one WAV file per pad at velocities 64, 100 and 127
//       and a one-bar groove at the kit's tempo into <folder>/<preset name>/
//
// Options: --on <kit key>   the kit that a sound preset is played in (Rezodo)
//          --slot <0..11>   the pad of a sound preset that is not a factory one

#include "KitSurvey.h"
#include "resources/generator/PrivateHome.h"
#include "presets/EmbeddedResources.h"
#include "presets/FactoryPresets.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <stdexcept>

namespace
{
// The parsed command line. The folder is set only in render mode, and slot only by --slot. When no
// keys are given, keys ends up holding every factory key.
struct Options
{
    bool render = false;
    juce::File folder;
    juce::String baseKit { PresetManager::startupFactoryKit };
    std::optional<int> slot;
    juce::StringArray keys;
};

// Reads the words in order. The first is the mode, and render takes the next word as a folder
// relative to the working directory. After that, --on and --slot each consume the word that
// follows them, and every other word is a key. A flag given as the last word reads the empty
// string that juce::StringArray returns past its end, so --slot then gives 0. An empty command
// line throws, because its first word is neither mode.
Options parseOptions (const juce::StringArray& args)
{
    Options options;
    int i = 0;

    if (args[i] == "render")
    {
        options.render = true;
        options.folder = juce::File::getCurrentWorkingDirectory().getChildFile (args[++i]);
    }
    else if (args[i] != "report")
    {
        throw std::invalid_argument ("the first argument is report or render");
    }

    for (++i; i < args.size(); ++i)
    {
        if (args[i] == "--on")
            options.baseKit = args[++i];
        else if (args[i] == "--slot")
            options.slot = args[++i].getIntValue();
        else
            options.keys.add (args[i]);
    }

    if (options.render && options.folder == juce::File())
        throw std::invalid_argument ("render needs a folder");

    if (options.keys.isEmpty())
        options.keys = FactoryPresets::allKeys();

    return options;
}

// The embedded resource file name of a factory preset key, or an empty name when the key has no
// factory entry.
juce::String factoryFileName (const juce::String& key)
{
    const int entry = FactoryPresets::entryOfKey (key);
    return entry >= 0 ? juce::String (EmbeddedResources::fileNames[entry]) : juce::String();
}

// What to play for one key: the pads, the tempo and the groove's genre.
struct Session
{
    // The pads to measure or render: one slot for a single sound, or 0 up to numSounds - 1 for a
    // whole kit.
    std::vector<int> pads;
    // Tempo, genre and character keep these defaults unless the kit that was loaded has a factory
    // recipe.
    double tempo = 120.0;
    juce::String genre { "All-round" };
    juce::String character;
};

// A key names either a single sound or a whole kit. A factory sound preset always uses its
// catalogue slot, which overrides --slot. Any other key is treated as a sound only when --slot is
// given. A sound is heard inside the --on kit, whose recipe then supplies the tempo and genre. The
// sound is loaded after that kit, so it is the last thing written to its slot. A kit key is loaded
// whole, and all of its pads are listed.
Session loadForListening (PresetRenderer& renderer, const juce::String& key, const Options& options)
{
    const auto* sound = factoryCatalogue().findSound (factoryFileName (key));
    const auto slot = sound != nullptr ? std::optional<int> (sound->slot) : options.slot;
    const auto kitKey = slot.has_value() ? options.baseKit : key;

    Session session;
    renderer.load (kitKey, -1);

    if (const auto* kit = kitRecipeOf (kitKey))
    {
        session.tempo = kit->tempo;
        session.genre = kit->genre;
        session.character = kit->character;
    }

    if (slot.has_value())
    {
        renderer.load (key, *slot);
        session.pads = { *slot };
    }
    else
    {
        for (int pad = 0; pad < numSounds; ++pad)
            session.pads.push_back (pad);
    }

    return session;
}

juce::String decibelText (float gain)
{
    // One decimal place; silence reads -200.0 dB.
    return juce::String (toDecibels (gain), 1) + " dB";
}

// Right-aligns a number in width columns. When decimals is 0, the value is rounded to a whole
// number. For example, fixed (-3.456, 1, 5) gives " -3.5".
juce::String fixed (double value, int decimals, int width)
{
    return (decimals > 0 ? juce::String (value, decimals) : juce::String (std::lround (value))).paddedLeft (' ', width);
}

// One line per pad, mostly from the velocity 100 hit, with the peak taken at 127. The cut column
// shows the worst of the three velocities, and "!" flags a cut at any of them. A "!" after the
// voice time means the voice never ended. s/m is clamped at -99 so that a silent side channel
// still fits its column. The band percentages are truncated, not rounded.
void printPad (const juce::String& name, int pad, const PadMeasurement& m, float levelAboveMedian)
{
    const auto& h = m.at100;
    std::cout << juce::String (pad).paddedLeft (' ', 3) << " " << name.paddedRight (' ', 11)
              << "peak127 " << decibelText (m.at127.peak).paddedLeft (' ', 9)
              << "  rms100 " << decibelText (h.rmsFirst100ms).paddedLeft (' ', 9)
              << " (" << fixed (levelAboveMedian, 1, 5) << ")"
              << "  len " << juce::String (h.lengthSeconds, 3)
              << "  voice " << juce::String (m.voiceSeconds, 2) << (m.voiceEnded ? "" : "!")
              << "  cut " << fixed (std::max ({ m.at64.cutFromDb, h.cutFromDb, m.at127.cutFromDb }), 0, 4)
              << (m.at64.endsWithoutCut() && h.endsWithoutCut() && m.at127.endsWithoutCut() ? "" : "!")
              << "  v64 " << fixed (-m.velocityDropDb(), 1, 5) << " dB x" << juce::String (m.velocityDarkening(), 2)
              << "  bal " << fixed (h.balanceDb, 1, 5) << "  s/m " << fixed (std::max (h.sideToMidDb, -99.0), 1, 5)
              << "  mono " << fixed (h.monoLossDb, 1, 4)
              << "  cen " << juce::String ((int) h.centroidHz).paddedLeft (' ', 5)
              << "  <150 " << juce::String ((int) (100 * h.energyFraction (0, 150))).paddedLeft (' ', 3) << "%"
              << "  120-350 " << juce::String ((int) (100 * h.energyFraction (120, 350))).paddedLeft (' ', 3) << "%"
              << "  <1k " << juce::String ((int) (100 * h.energyFraction (0, 1000))).paddedLeft (' ', 3) << "%"
              << "  >2k " << juce::String ((int) (100 * h.energyFraction (2000, 30000))).paddedLeft (' ', 3) << "%"
              << "  pk30 " << juce::String ((int) h.peakHzAfter30ms).paddedLeft (' ', 5)
              << "  f0 " << juce::String (h.pitchHz, 1) << " (" << juce::String (h.pitchClarity, 2) << ")"
              << "  att " << h.attacksIn60ms
              << "  dc " << juce::String (std::max ({ m.at64.dcOffset, h.dcOffset, m.at127.dcOffset }), 4)
              << (m.steadyPartialSeconds > 0.0 ? "  partial " + juce::String (m.steadyPartialSeconds, 2) + " s" : juce::String())
              << (h.allFinite && m.at127.allFinite && m.at64.allFinite ? "" : "  NOT FINITE") << "\n";
}

// pads and measured must be the same length and in the same order. Each pad's level is printed
// relative to the median of the first-100 ms RMS levels in dB. With an even count, the median is
// the mean of the two middle values. For example, levels -20, -18, -10 and -6 give a median of
// -14, so the -10 pad shows 4.0.
void printPads (PresetRenderer& renderer, const std::vector<int>& pads, const std::vector<const PadMeasurement*>& measured)
{
    std::vector<float> levels;

    for (const auto* m : measured)
        levels.push_back (toDecibels (m->at100.rmsFirst100ms));

    auto sorted = levels;
    std::sort (sorted.begin(), sorted.end());
    const float median = sorted.empty() ? 0.0f : 0.5f * (sorted[(sorted.size() - 1) / 2] + sorted[sorted.size() / 2]);

    for (size_t i = 0; i < pads.size(); ++i)
        printPad (renderer.processor.getSoundName (pads[i]), pads[i], *measured[i], levels[i] - median);
}

juce::String kitName (const juce::String& key)
{
    // The whole key when it contains no slash.
    return key.fromLastOccurrenceOf ("/", false, false);
}

// Reports one preset; a factory kit's measurements are kept for the survey.
void report (PresetRenderer& renderer, const juce::String& key, const Options& options, std::vector<KitMeasurement>& kits)
{
    const auto* sound = factoryCatalogue().findSound (factoryFileName (key));

    // Only a factory kit, not a sound and not forced into a slot by --slot, goes through
    // measureKit and is kept in kits. The pointers below point into kits.back(), and nothing is
    // appended to kits while they are in use.
    if (sound == nullptr && ! options.slot.has_value() && kitRecipeOf (key) != nullptr)
    {
        kits.push_back (measureKit (renderer, key));
        const auto& kit = kits.back();
        std::cout << key << "  (" << kit.recipe->genre << ", " << kit.recipe->tempo << " BPM) " << kit.recipe->character << "\n";

        std::vector<int> pads;
        std::vector<const PadMeasurement*> measured;

        for (int pad = 0; pad < numSounds; ++pad)
        {
            pads.push_back (pad);
            measured.push_back (&kit.pads[(size_t) pad]);
        }

        printPads (renderer, pads, measured);
        std::cout << "    groove peak " << decibelText (kit.groove.peak) << ", loudness "
                  << juce::String (kit.groove.loudnessLufs, 1) << " LUFS\n";
        return;
    }

    // Every other key is measured pad by pad, in the context that loadForListening sets up.
    const auto session = loadForListening (renderer, key, options);
    std::cout << key << "  (" << session.genre << ", " << session.tempo << " BPM) " << session.character << "\n";

    std::vector<PadMeasurement> measured;
    std::vector<const PadMeasurement*> pointers;

    for (const int pad : session.pads)
        measured.push_back (measurePad (renderer, pad, partialCheckFor (pad)));

    // The pointers are taken only after measured is complete, so that a reallocation while it
    // grows cannot leave them dangling.
    for (const auto& m : measured)
        pointers.push_back (&m);

    printPads (renderer, session.pads, pointers);
}

// Per kit: its measured character, its traits, how many of its pads sound
// different from the same pad of every other kit, the pad that comes nearest to
// another kit's, and its pads that sound like another kit's.
void printSurvey (const std::vector<KitMeasurement>& kits)
{
    // distinctness[k][pad] compares pad pad of kit k with the same pad of the other kits. The
    // nearest pad is the one whose closest match has the lowest audibility; because the comparison
    // is strict, a tie keeps the earlier pad. Each pad that is not distinct is listed with the kit
    // it resembles and with the spectrum difference, length ratio and pitch difference in
    // semitones.
    const auto distinctness = surveyDistinctness (kits);
    const auto& padNames = factoryCatalogue().slotNames;

    std::cout << "\nkit                  groove peak  loudness   kick f0   len  hat cen  width  distinct  nearest pad (audibility)\n";

    for (size_t k = 0; k < kits.size(); ++k)
    {
        const auto& kit = kits[k];
        int distinct = 0;
        int nearestPad = 0;
        juce::StringArray alike;

        for (int pad = 0; pad < numSounds; ++pad)
        {
            const auto& entry = distinctness[k][(size_t) pad];
            distinct += entry.distinct ? 1 : 0;

            if (entry.closest.audibility() < distinctness[k][(size_t) nearestPad].closest.audibility())
                nearestPad = pad;

            if (! entry.distinct)
                alike.add (juce::String (padNames[(size_t) pad]) + " ~ " + kitName (kits[(size_t) entry.closestKit].key)
                           + " (" + juce::String (entry.closest.spectrumDb, 1) + " dB, x"
                           + juce::String (entry.closest.lengthRatio, 2) + ", "
                           + juce::String (entry.closest.pitchSemitones, 1) + " st)");
        }

        // Columns: groove peak and loudness, kick pitch and length, closed-hat centroid, the kit's
        // width aspect, the count of distinct pads, and the nearest pad.
        std::cout << kitName (kit.key).paddedRight (' ', 21)
                  << fixed (toDecibels (kit.groove.peak), 1, 8) << " dB" << fixed (kit.groove.loudnessLufs, 1, 7) << " LUFS"
                  << fixed (kit.pads[kickSlot].at100.pitchHz, 1, 7) << " Hz" << fixed (kit.pads[kickSlot].at100.lengthSeconds, 2, 5) << " s"
                  << fixed (kit.pads[hatClosedSlot].at100.centroidHz, 0, 7) << " Hz" << fixed (aspectValue (KitAspect::width, kit), 1, 6) << " dB"
                  << juce::String (distinct).paddedLeft (' ', 5) << "/12"
                  << "  nearest: " << padNames[(size_t) nearestPad] << " of "
                  << kitName (kits[(size_t) distinctness[k][(size_t) nearestPad].closestKit].key) << " ("
                  << juce::String (distinctness[k][(size_t) nearestPad].closest.audibility(), 2) << ")"
                  << (alike.isEmpty() ? juce::String() : "  alike: " + alike.joinIntoString ("; ")) << "\n";

        // Each recipe trait is printed with its measured aspect value. It is flagged when
        // traitHolds rejects it when compared against all the surveyed kits.
        for (const auto& trait : kit.recipe->traits)
            std::cout << "    \"" << trait.phrase << "\": " << juce::String (aspectValue (trait.aspect, kit), 2)
                      << (traitHolds (trait, kit, kits) ? "" : "  DOES NOT HOLD") << "\n";
    }
}

bool writeWav (const juce::AudioBuffer<float>& audio, const juce::File& file)
{
    // A JUCE file output stream writes onto the end of an existing file, so any old file is
    // removed first.
    file.deleteFile();
    auto stream = file.createOutputStream();

    if (stream == nullptr)
        return false;

    juce::WavAudioFormat wav;
    // The file is 24-bit stereo at the renderer's sample rate.
    std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (stream.get(), PresetRenderer::sampleRate, 2, 24, {}, 0));

    // If no writer was made, stream still owns the file stream and frees it on return.
    if (writer == nullptr)
        return false;

    stream.release();   // the writer owns it now
    return writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
}

// Writes into a subfolder named after the last part of the key. createDirectory also succeeds when
// the folder already exists. Pad files are numbered from 01 and written at velocities 64, 100 and
// 127. The groove's file name carries the tempo rounded to whole BPM. The first file that cannot
// be written throws and stops the run.
void render (PresetRenderer& renderer, const juce::String& key, const Options& options)
{
    const auto session = loadForListening (renderer, key, options);
    const auto folder = options.folder.getChildFile (juce::File::createLegalFileName (key.fromLastOccurrenceOf ("/", false, false)));

    if (! folder.createDirectory())
        throw std::runtime_error ("cannot create " + folder.getFullPathName().toStdString());

    for (const int pad : session.pads)
    {
        const auto name = juce::String (pad + 1).paddedLeft ('0', 2) + " " + renderer.processor.getSoundName (pad);

        for (const int velocity : { 64, 100, 127 })
            if (! writeWav (renderer.renderHit (pad, velocity).audio,
                            folder.getChildFile (juce::File::createLegalFileName (name + " v" + juce::String (velocity) + ".wav"))))
                throw std::runtime_error ("cannot write a pad of " + key.toStdString());
    }

    const auto groove = renderer.renderNotes (grooveFor (session.genre), session.tempo, 1.0);

    if (! writeWav (groove, folder.getChildFile ("groove " + juce::String (session.tempo, 0) + " BPM.wav")))
        throw std::runtime_error ("cannot write the groove of " + key.toStdString());

    std::cout << "wrote " << folder.getFullPathName() << "\n";
}
} // namespace

// The program name is skipped. One renderer serves every key and is reloaded for each one. The
// survey runs only when at least two factory kits were measured. Any exception, from parsing or
// from a key part way through the list, prints the message and the usage and returns 1, and the
// remaining keys are not processed.
int main (int argc, char* argv[])
{
    juce::StringArray args;

    for (int i = 1; i < argc; ++i)
        args.add (argv[i]);

    try
    {
        const auto options = parseOptions (args);
        const PrivateHome home;
        PresetRenderer renderer;
        std::vector<KitMeasurement> kits;

        for (const auto& key : options.keys)
        {
            if (options.render)
                render (renderer, key, options);
            else
                report (renderer, key, options, kits);
        }

        if (kits.size() > 1)
            printSurvey (kits);

        return 0;
    }
    catch (const std::exception& e)
    {
        std::cerr << "thwomper_audition: " << e.what() << "\n"
                  << "usage: thwomper_audition report [--on <kit key>] [--slot <pad>] [<preset key>...]\n"
                  << "       thwomper_audition render <folder> [--on <kit key>] [--slot <pad>] [<preset key>...]\n";
        return 1;
    }
}
