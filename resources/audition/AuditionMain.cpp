// Renders presets through the real processor for listening and measuring.
//
//   thwomper_audition report [options] [<preset key>...]
//       prints the measurements of every pad (of every factory preset when no
//       key is given)
//   thwomper_audition render <folder> [options] [<preset key>...]
//       writes, per preset, one WAV file per pad at velocities 100 and 127 and
//       a one-bar groove at the kit's tempo into <folder>/<preset name>/
//
// Options: --on <kit key>   the kit that a sound preset is played in (Rezodo)
//          --slot <0..11>   the pad of a sound preset that is not a factory one

#include "AuditionGrooves.h"
#include "PadMeasurement.h"
#include "resources/generator/FactoryRecipes.h"
#include "resources/generator/PrivateHome.h"
#include "presets/EmbeddedResources.h"
#include "presets/FactoryPresets.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <stdexcept>

namespace
{
struct Options
{
    bool render = false;
    juce::File folder;
    juce::String baseKit { PresetManager::startupFactoryKit };
    std::optional<int> slot;
    juce::StringArray keys;
};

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

juce::String factoryFileName (const juce::String& key)
{
    const int entry = FactoryPresets::entryOfKey (key);
    return entry >= 0 ? juce::String (EmbeddedResources::fileNames[entry]) : juce::String();
}

const KitRecipe* kitRecipeOf (const juce::String& key)
{
    return factoryCatalogue().findKit (factoryFileName (key));
}

// What to play for one key: the pads, the tempo and the groove's genre.
struct Session
{
    std::vector<int> pads;
    double tempo = 120.0;
    juce::String genre { "All-round" };
    juce::String character;
};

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
    return juce::String (toDecibels (gain), 1) + " dB";
}

void report (PresetRenderer& renderer, const juce::String& key, const Options& options)
{
    const auto session = loadForListening (renderer, key, options);
    std::cout << key << "  (" << session.genre << ", " << session.tempo << " BPM) " << session.character << "\n";

    std::vector<float> levels;
    std::vector<PadMeasurement> measured;

    for (const int pad : session.pads)
    {
        measured.push_back (measurePad (renderer, pad));
        levels.push_back (toDecibels (measured.back().at100.rmsFirst100ms));
    }

    auto sorted = levels;
    std::sort (sorted.begin(), sorted.end());
    const float median = sorted.empty() ? 0.0f : 0.5f * (sorted[(sorted.size() - 1) / 2] + sorted[sorted.size() / 2]);

    for (size_t i = 0; i < session.pads.size(); ++i)
    {
        const auto& m = measured[i];
        const auto& h = m.at100;
        std::cout << juce::String (session.pads[i]).paddedLeft (' ', 3) << " "
                  << renderer.processor.getSoundName (session.pads[i]).paddedRight (' ', 11)
                  << "peak127 " << decibelText (m.at127.peak).paddedLeft (' ', 9)
                  << "  rms100 " << decibelText (h.rmsFirst100ms).paddedLeft (' ', 9)
                  << " (" << juce::String (levels[i] - median, 1).paddedLeft (' ', 5) << ")"
                  << "  len " << juce::String (h.lengthSeconds, 3)
                  << "  voice " << juce::String (m.voiceSeconds, 2) << (m.voiceEnded ? "" : "!")
                  << "  cen " << juce::String ((int) h.centroidHz).paddedLeft (' ', 5)
                  << "  <150 " << juce::String ((int) (100 * h.energyFraction (0, 150))).paddedLeft (' ', 3) << "%"
                  << "  120-350 " << juce::String ((int) (100 * h.energyFraction (120, 350))).paddedLeft (' ', 3) << "%"
                  << "  <1k " << juce::String ((int) (100 * h.energyFraction (0, 1000))).paddedLeft (' ', 3) << "%"
                  << "  >2k " << juce::String ((int) (100 * h.energyFraction (2000, 30000))).paddedLeft (' ', 3) << "%"
                  << "  pk30 " << juce::String ((int) h.peakHzAfter30ms).paddedLeft (' ', 5)
                  << "  f0 " << juce::String (h.pitchHz, 1) << " (" << juce::String (h.pitchClarity, 2) << ")"
                  << "  att " << h.attacksIn60ms
                  << "  dc " << juce::String (std::max (h.dcOffset, m.at127.dcOffset), 4)
                  << (h.allFinite && m.at127.allFinite ? "" : "  NOT FINITE") << "\n";
    }
}

bool writeWav (const juce::AudioBuffer<float>& audio, const juce::File& file)
{
    file.deleteFile();
    auto stream = file.createOutputStream();

    if (stream == nullptr)
        return false;

    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (stream.get(), PresetRenderer::sampleRate, 2, 24, {}, 0));

    if (writer == nullptr)
        return false;

    stream.release();   // the writer owns it now
    return writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
}

void render (PresetRenderer& renderer, const juce::String& key, const Options& options)
{
    const auto session = loadForListening (renderer, key, options);
    const auto folder = options.folder.getChildFile (juce::File::createLegalFileName (key.fromLastOccurrenceOf ("/", false, false)));

    if (! folder.createDirectory())
        throw std::runtime_error ("cannot create " + folder.getFullPathName().toStdString());

    for (const int pad : session.pads)
    {
        const auto name = juce::String (pad + 1).paddedLeft ('0', 2) + " " + renderer.processor.getSoundName (pad);

        for (const int velocity : { 100, 127 })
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

        for (const auto& key : options.keys)
        {
            if (options.render)
                render (renderer, key, options);
            else
                report (renderer, key, options);
        }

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
