// The committed factory presets as files: one row per embedded file. Each
// parses, has the root, attributes and children its kind needs, names only
// known parameters once each with values in range and on their steps, is ASCII
// text with CR LF line ends, and loads without marking anything modified.

#include "presets/EmbeddedResources.h"
#include "presets/FactoryPresets.h"
#include "presets/PresetFiles.h"
#include "state/SampleCodec.h"
#include "processor/ThwomperV2AudioProcessor.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace
{
// Chooses the checks IsWellFormed runs: a skin is only parsed as JSON, both kit kinds go to
// expectKitShape, and sound and kick go to expectSoundShape, where a kick must also carry a Sample
// child and the sample waveform.
enum class Kind
{
    kit,
    kitWithEditorSize,   // also carries the editor size 1036 x 600
    sound,
    kick,                // a sound with its own sample
    skin
};

// One embedded file and what it must be.
struct FileRow
{
    // Must equal the embedded name exactly, case included, since the lookups compare with
    // juce::String ==; "Tech kit 01" and "Tech Kit 02" are both written as embedded.
    const char* fileName;
    Kind kind;
    // The slot is -1 for kits and the skin. expectCleanLoad loads a sound preset into this pad and
    // prefixes its ids with it, and loads a kit with index 0.
    int slot;            // the pad a sound preset is made for
};

// EveryEmbeddedFileHasARow requires these names to be exactly the embedded set, so each new
// embedded file needs a row here. rowName keeps only letters and digits, so two names that differ
// only in spaces or punctuation would give two rows the same test name.
const FileRow fileRows[] = {
    { "Cymbals__Synth Crash 01.xml", Kind::sound, 11 },
    { "Cymbals__Synth Hat 01.xml", Kind::sound, 6 },
    { "Cymbals__Synth Ride 01.xml", Kind::sound, 11 },
    { "Default__Deep House Kit 01.xml", Kind::kit, -1 },
    { "Default__Deep House Kit 02.xml", Kind::kit, -1 },
    { "Default__Deep House Kit 03.xml", Kind::kit, -1 },
    { "Default__Deep House Kit 04.xml", Kind::kit, -1 },
    { "Default__Deep House Kit 05.xml", Kind::kit, -1 },
    { "Default__DnB Kit 01.xml", Kind::kit, -1 },
    { "Default__DnB Kit 02.xml", Kind::kit, -1 },
    { "Default__DnB Kit 03.xml", Kind::kit, -1 },
    { "Default__DnB Kit 04.xml", Kind::kit, -1 },
    { "Default__DnB Kit 05.xml", Kind::kit, -1 },
    { "Default__Electro Kit 01.xml", Kind::kitWithEditorSize, -1 },
    { "Default__Industrial Kit 01.xml", Kind::kit, -1 },
    { "Default__Industrial Kit 02.xml", Kind::kit, -1 },
    { "Default__Industrial Kit 03.xml", Kind::kit, -1 },
    { "Default__Industrial Kit 04.xml", Kind::kit, -1 },
    { "Default__Industrial Kit 05.xml", Kind::kit, -1 },
    { "Default__Minimal Kit 01.xml", Kind::kit, -1 },
    { "Default__Minimal Kit 02.xml", Kind::kit, -1 },
    { "Default__Minimal Kit 03.xml", Kind::kit, -1 },
    { "Default__Minimal Kit 04.xml", Kind::kit, -1 },
    { "Default__Minimal Kit 05.xml", Kind::kit, -1 },
    { "Default__Rezodo.xml", Kind::kit, -1 },
    { "Default__Tech Kit 02.xml", Kind::kit, -1 },
    { "Default__Tech Kit 03.xml", Kind::kit, -1 },
    { "Default__Tech Kit 04.xml", Kind::kit, -1 },
    { "Default__Tech Kit 05.xml", Kind::kit, -1 },
    { "Default__Tech Kit 06.xml", Kind::kit, -1 },
    { "Default__Tech kit 01.xml", Kind::kit, -1 },
    { "Default__Trap 01.xml", Kind::kitWithEditorSize, -1 },
    { "Hihats__Hat Closed 01.xml", Kind::sound, 6 },
    { "Hihats__Hat Open 01.xml", Kind::sound, 10 },
    { "Hihats__Hat Pedal 01.xml", Kind::sound, 8 },
    { "Kicks__Kick 01.xml", Kind::kick, 0 },
    { "Kicks__Kick 02.xml", Kind::kick, 0 },
    { "Kicks__Kick 03.xml", Kind::kick, 0 },
    { "Rimshots__Rim 01.xml", Kind::sound, 1 },
    { "Rimshots__Rim 02.xml", Kind::sound, 1 },
    { "Rimshots__Rim 03.xml", Kind::sound, 1 },
    { "VLT__Dirt Punch [vlt].xml", Kind::kitWithEditorSize, -1 },
    { "VLT__Elektro 2 [vlt].xml", Kind::kitWithEditorSize, -1 },
    { "VLT__Elektro [vlt].xml", Kind::kit, -1 },
    { "VLT__Rough [vlt].xml", Kind::kit, -1 },
    { "Snares__Snare 01.xml", Kind::sound, 2 },
    { "Snares__Snare 02.xml", Kind::sound, 4 },
    { "ThwomperSkin.json", Kind::skin, -1 },
};

// One name per pad, in pad order. expectKitShape compares each kit's Sound metadata with it, and
// failure messages use it.
const char* const soundNames[] = { "Kick", "Rim", "Snare", "Clap", "Snare 2", "Tom Low",
                                   "Hat Closed", "Tom Mid", "Hat Pedal", "Tom High", "Hat Open", "Crash" };

// What every sound preset sets, so that it sounds as made whatever sound it
// lands on: the sound's own parameters and the switches of the metal stage.
const juce::StringArray soundMakingParameters {
    "sourceMix", "oscPitch", "oscDecay", "oscShape", "oscWaveform", "xModAmount", "metalDispBypass", "metalCombBypass",
    "noiseAttack", "noiseDecay", "noiseShape", "noiseFilterCutoff", "filterEnvAmount", "noiseStereo", "pitchEnvAmount",
    "pitchEnvAttack", "pitchEnvDecay", "pitchEnvShape", "pitchFollow", "stutterLength", "stutterStrength",
    "filterCutoff", "filterRes", "filterType", "distDrive", "eqFreq", "eqGain", "eqQ", "masterVol", "pan",
    "outputBus", "chokeGroup", "velVol", "velCut", "velPitch", "velNoise", "velOsc", "velDecay", "velAttack"
};

// With the comb banks on, a sound preset also sets every setting of them; so for the dispersion section.
bool isCombSetting (const juce::String& name)
{
    // Matches by prefix, so every numbered frequency, feedback-trim or bank parameter counts.
    // expectSoundShape only asks for these when metalCombBypass is present and below 0.5.
    return name == "metalCombMix" || name.startsWith ("metalCombFrequency") || name.startsWith ("metalCombFeedbackTrim")
           || name.startsWith ("metalBank");
}

// Matched by exact name. A sound preset must have them when metalDispBypass is present and below
// 0.5.
const juce::StringArray dispersionSettings { "metalDispMix", "metalDispDelay", "metalVibratoDepth", "metalVibratoSpeed",
                                             "metalAllpassDelay", "metalAllpass1", "metalAllpass2",
                                             "metalPhaseDistortion", "metalFeedbackDb" };

// Does a linear search by exact file name. It returns an empty String for a name that is not
// embedded, and IsWellFormed's first assertion reports that case.
juce::String textOf (const char* fileName)
{
    for (int i = 0; i < EmbeddedResources::count; ++i)
        if (juce::String (EmbeddedResources::fileNames[i]) == fileName)
            return FactoryPresets::textOfEntry (i);

    return {};
}

// Does the same lookup but gives the preset manager's key, and an empty String when the name is
// not embedded.
juce::String keyOf (const char* fileName)
{
    for (int i = 0; i < EmbeddedResources::count; ++i)
        if (juce::String (EmbeddedResources::fileNames[i]) == fileName)
            return FactoryPresets::keyOfEntry (i);

    return {};
}

// Works on the UTF-8 bytes, so any non-ASCII character fails through its lead byte being 0x80 or
// higher. Each CR must be followed by LF and each LF preceded by CR. For example, "a\r\nb" passes,
// "a\nb" fails at the LF, and a final lone "\r" fails because i + 1 == size.
bool isAsciiWithCrLfLineEnds (const juce::String& text)
{
    const auto* bytes = text.toRawUTF8();
    const auto size = text.getNumBytesAsUTF8();

    for (size_t i = 0; i < size; ++i)
    {
        const auto byte = (unsigned char) bytes[i];

        if (byte >= 0x80 || (byte == '\r' && (i + 1 == size || bytes[i + 1] != '\n'))
            || (byte == '\n' && (i == 0 || bytes[i - 1] != '\r')))
            return false;
    }

    return true;
}

// A negative position means the name is unknown; otherwise the result points into the shared
// table.
const SoundParameterDescriptor* descriptorOf (const juce::String& name)
{
    const int position = soundParameterPosition (name);
    return position >= 0 ? &soundParameterTable()[(size_t) position] : nullptr;
}

// The value lies in the parameter's range and on its step grid.
::testing::AssertionResult isLegalValue (const SoundParameterDescriptor& d, double value)
{
    if (! std::isfinite (value) || value < d.minimum || value > d.maximum)
        return ::testing::AssertionFailure() << d.name << " = " << value << " is out of range";

    // Integer and boolean parameters are checked on a whole-number grid with linear skew, whatever
    // interval and skew their descriptor holds.
    const bool whole = d.kind == SoundParameterKind::integer || d.kind == SoundParameterKind::boolean;
    const juce::NormalisableRange<float> range (d.minimum, d.maximum, whole ? 1.0f : d.interval, whole ? 1.0f : d.skew);
    const double snapped = range.snapToLegalValue ((float) value);

    // The tolerance scales with the width of the range, to absorb the float round trip. For 20 to
    // 20000 it is 1e-6 × 19980 ≈ 0.02.
    if (std::abs (snapped - value) > 1.0e-6 * (d.maximum - d.minimum))
        return ::testing::AssertionFailure() << d.name << " = " << value << " is off its step (" << snapped << ")";

    return ::testing::AssertionSuccess();
}

// The sound name and value of every "PARAM" of a preset, checked on the way:
// known names, each at most once, legal values.
std::map<juce::String, double> readParameters (const juce::XmlElement& root, bool prefixed)
{
    std::map<juce::String, double> values;

    for (const auto* param : root.getChildWithTagNameIterator ("PARAM"))
    {
        const auto id = param->getStringAttribute ("id");
        // Kit ids carry a per-sound prefix up to the first underscore, while sound presets use the
        // bare name, which is the form the descriptor lookup needs.
        const auto name = prefixed ? id.fromFirstOccurrenceOf ("_", false, false) : id;
        const auto* descriptor = descriptorOf (name);

        if (prefixed)
        {
            // Characters 1 and 2 are read as a one-based sound number, so "12" gives index 11. The
            // equality with soundParameterId then rejects any prefix not built exactly that way.
            const int sound = id.substring (1, 3).getIntValue() - 1;
            EXPECT_TRUE (PresetFiles::isSoundIndex (sound) && id == soundParameterId (sound, name)) << id;
        }

        // An unknown name does not stop the loop: its value is still recorded, so it also counts
        // towards the size expected by a kit.
        EXPECT_NE (descriptor, nullptr) << "unknown parameter " << id;
        // Checked before the insert below; a second occurrence overwrites the first, so the map
        // ends up holding one fewer entry than the file has PARAMs.
        EXPECT_EQ (values.count (id), 0u) << id << " appears twice";

        if (descriptor != nullptr)
        {
            EXPECT_TRUE (isLegalValue (*descriptor, param->getDoubleAttribute ("value")));
        }

        // Keyed by the full id, so a kit's map holds one entry per sound and parameter.
        values[id] = param->getDoubleAttribute ("value");
    }

    return values;
}

void expectKitShape (const juce::XmlElement& root, const FileRow& row)
{
    EXPECT_EQ (root.getTagName(), "Parameters");

    if (row.kind == Kind::kitWithEditorSize)
    {
        // The editor size is the only thing a kit may add to its root.
        EXPECT_EQ (root.getNumAttributes(), 2);
        EXPECT_EQ (root.getStringAttribute ("editorWidth"), "1036");
        EXPECT_EQ (root.getStringAttribute ("editorHeight"), "600");
    }
    else
    {
        EXPECT_EQ (root.getNumAttributes(), 0);
    }

    const auto values = readParameters (root, true);
    // Together with the earlier checks (names known, no repeats), this size means each sound's
    // parameters appear exactly once.
    EXPECT_EQ (values.size(), (size_t) numSounds * numParametersPerSound) << "a kit sets every parameter of every sound";

    juce::StringArray otherChildren;

    for (const auto* child : root.getChildIterator())
        if (! child->hasTagName ("PARAM"))
            otherChildren.add (child->getTagName());

    // The join makes both order and count matter: exactly SoundMetadata then MidiMapping, with no
    // other non-PARAM child.
    EXPECT_EQ (otherChildren.joinIntoString (" "), "SoundMetadata MidiMapping");

    if (const auto* mapping = root.getChildByName ("MidiMapping"))
    {
        // The mapping must be the identity: attribute noteN holds N for every pad.
        for (int note = 0; note < numSounds; ++note)
            EXPECT_EQ (mapping->getStringAttribute ("note" + juce::String (note)), juce::String (note));
    }

    if (const auto* metadata = root.getChildByName ("SoundMetadata"))
    {
        // ASSERT returns only from this helper, so a wrong count skips the choke and output checks
        // below.
        ASSERT_EQ (metadata->getNumChildElements(), numSounds);

        for (int i = 0; i < numSounds; ++i)
        {
            const auto* sound = metadata->getChildElement (i);
            EXPECT_EQ (sound->getTagName(), "Sound");
            EXPECT_EQ (sound->getStringAttribute ("index"), juce::String (i));
            EXPECT_EQ (sound->getStringAttribute ("name"), soundNames[i]);
            EXPECT_EQ (sound->getStringAttribute ("muted"), "0");
            EXPECT_EQ (sound->getStringAttribute ("soloed"), "0");
        }
    }

    // Yields -1 for an absent id, which fails the outputBus check. It also differs from the
    // positive hat group, so a hat without chokeGroup fails too.
    auto valueOf = [&] (int sound, const char* name)
    {
        const auto found = values.find (soundParameterId (sound, name));
        return found != values.end() ? found->second : -1.0;
    };

    // The three hi-hats choke each other and nothing else; every sound plays on output 1.
    const double hatGroup = valueOf (6, "chokeGroup");
    // The closed hat's group is the reference. It must be positive so that "no group" cannot count
    // as the shared one.
    EXPECT_GT (hatGroup, 0.0);

    for (int sound = 0; sound < numSounds; ++sound)
    {
        const bool isHat = sound == 6 || sound == 8 || sound == 10;
        // The values are compared exactly. Pads 6, 8 and 10 must equal the reference and every
        // other pad must differ, so a kick sharing the group fails.
        EXPECT_EQ (valueOf (sound, "chokeGroup") == hatGroup, isHat) << soundNames[sound];
        EXPECT_EQ (valueOf (sound, "outputBus"), 1.0) << soundNames[sound];
        // Waveform 5 is the sample waveform (see expectSoundShape), so kits must stay below it.
        EXPECT_LT (valueOf (sound, "oscWaveform"), 5.0) << soundNames[sound] << ": a kit carries no samples";
    }
}

void expectKickSample (const juce::XmlElement& root, double oscDecay)
{
    juce::StringArray otherChildren;

    for (const auto* child : root.getChildIterator())
        if (! child->hasTagName ("PARAM"))
            otherChildren.add (child->getTagName());

    // ASSERT: the only non-PARAM child may be a single Sample; otherwise the lookup below would
    // find nothing.
    ASSERT_EQ (otherChildren.joinIntoString (" "), "Sample");

    // Reading the element as a ValueTree brings the data property back as binary; getBinaryData
    // gives nullptr when it is not binary, which the next ASSERT catches.
    const auto sampleTree = juce::ValueTree::fromXml (*root.getChildByName ("Sample"));
    EXPECT_EQ (sampleTree["voiceIndex"].toString(), "0");

    const auto* wav = sampleTree["data"].getBinaryData();
    ASSERT_NE (wav, nullptr);

    juce::WavAudioFormat format;
    // The stream wraps wav without copying (false) and the reader owns the stream (true). wav
    // lives in sampleTree, which outlives the reader.
    std::unique_ptr<juce::AudioFormatReader> reader (
        format.createReaderFor (new juce::MemoryInputStream (*wav, false), true));
    ASSERT_NE (reader, nullptr);
    EXPECT_EQ (reader->bitsPerSample, 16u);
    EXPECT_EQ (reader->numChannels, 1u);

    // The project's own decoder must also accept the data, besides JUCE's WAV reader.
    const auto decoded = decodeStoredWav (*wav).sample;
    ASSERT_TRUE (decoded.has_value());

    const auto& audio = decoded->audio;
    const int length = audio.getNumSamples();
    // For example, 22050 samples at 44100 Hz give 0.5 s, which lies inside 0.3 to 1.0.
    const double seconds = length / decoded->sampleRate;
    EXPECT_GE (seconds, 0.3);
    EXPECT_LE (seconds, 1.0);
    EXPECT_EQ (audio.getSample (0, 0), 0.0f) << "a clean start";
    EXPECT_LT (std::abs (audio.getSample (0, length - 1)), 0.001f) << "a fade to silence at the end";
    // The peak over the whole sample must be −1 dBFS ± 0.3, about 0.86 to 0.92 in gain.
    EXPECT_NEAR (juce::Decibels::gainToDecibels (audio.getMagnitude (0, 0, length)), -1.0f, 0.3f);
    // The decay value is compared with the length in seconds, so a decay of 0.5 fails against a
    // 0.6 s sample.
    EXPECT_GE (oscDecay, seconds) << "the amplitude envelope lasts as long as the sample";
}

void expectSoundShape (const juce::XmlElement& root, const FileRow& row)
{
    EXPECT_EQ (root.getTagName(), "ThwomperSound");
    EXPECT_EQ (root.getStringAttribute ("type"), "sound");
    EXPECT_TRUE (root.getStringAttribute ("name").isNotEmpty());

    const auto values = readParameters (root, false);

    for (const auto& name : soundMakingParameters)
        EXPECT_EQ (values.count (name), 1u) << "missing " << name;

    for (const auto& descriptor : soundParameterTable())
    {
        const auto& name = descriptor.name;

        // The comb settings are needed only when the bypass is present and off. A missing bypass
        // has already failed the loop over soundMakingParameters.
        if (isCombSetting (name) && values.count ("metalCombBypass") > 0 && values.at ("metalCombBypass") < 0.5)
        {
            EXPECT_EQ (values.count (name), 1u) << "the comb banks are on but " << name << " is missing";
        }

        if (dispersionSettings.contains (name) && values.count ("metalDispBypass") > 0 && values.at ("metalDispBypass") < 0.5)
        {
            EXPECT_EQ (values.count (name), 1u) << "the dispersion is on but " << name << " is missing";
        }
    }

    // The comparison is exact: kicks must have waveform 5 and every other sound preset must not.
    EXPECT_EQ (values.count ("oscWaveform") > 0 && values.at ("oscWaveform") == 5.0, row.kind == Kind::kick)
        << "the sample waveform belongs to the kicks with their samples, and only to them";

    if (row.kind == Kind::kick)
    {
        // A missing oscDecay is passed as 0, which fails the final length check.
        expectKickSample (root, values.count ("oscDecay") > 0 ? values.at ("oscDecay") : 0.0);
    }
    else
    {
        // Repeated ids shrink the map, so a duplicate also makes this count differ.
        EXPECT_EQ (root.getNumChildElements(), (int) values.size()) << "only parameters";
    }
}

// Loading writes every value unchanged into the parameters and marks no sound
// modified; a sound load marks the kit, which now holds another sound.
void expectCleanLoad (const juce::XmlElement& root, const FileRow& row)
{
    // A fresh processor for each file, so no earlier load leaks into these checks.
    ThwomperV2AudioProcessor processor;
    auto& manager = processor.presetManager;
    const auto key = keyOf (row.fileName);
    const int soundIndex = row.slot >= 0 ? row.slot : 0;

    manager.loadPreset (key, soundIndex);
    processor.parameters.copyState();

    // Only keys under "Sounds/" may mark the kit modified, and they must.
    EXPECT_EQ (manager.kitModified.load(), key.startsWith ("Sounds/"));

    for (int sound = 0; sound < numSounds; ++sound)
        EXPECT_FALSE (manager.soundModified[(size_t) sound].load()) << soundNames[sound];

    for (const auto* param : root.getChildWithTagNameIterator ("PARAM"))
    {
        auto id = param->getStringAttribute ("id");

        // A sound preset's bare ids are turned into those of the pad it was loaded into.
        if (row.slot >= 0)
            id = soundParameterId (soundIndex, id);

        const auto* value = processor.parameters.getRawParameterValue (id);
        ASSERT_NE (value, nullptr) << id;
        // Exact float equality: the loaded value must be the file's value cast to float, with no
        // rescaling or snapping.
        EXPECT_EQ (value->load(), (float) param->getDoubleAttribute ("value")) << id;
    }
}

// Makes gtest print a row as its file name.
void PrintTo (const FileRow& row, std::ostream* out)
{
    *out << row.fileName;
}

class FactoryFile : public ::testing::TestWithParam<FileRow>
{
};

TEST_P (FactoryFile, IsWellFormed)
{
    const auto& row = GetParam();
    const auto text = textOf (row.fileName);

    ASSERT_TRUE (text.isNotEmpty()) << row.fileName << " is not embedded";
    EXPECT_TRUE (isAsciiWithCrLfLineEnds (text));

    // A skin is checked only for its text form and a JSON object root; it is neither shape-checked
    // nor loaded.
    if (row.kind == Kind::skin)
    {
        EXPECT_TRUE (juce::JSON::parse (text).isObject());
        return;
    }

    // Expects the XML declaration followed by an empty line, both with CR LF.
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"));

    const auto root = juce::parseXML (text);
    ASSERT_NE (root, nullptr);

    // The shape checks use EXPECT, so their failures do not stop the clean-load check below.
    if (row.kind == Kind::kit || row.kind == Kind::kitWithEditorSize)
        expectKitShape (*root, row);
    else
        expectSoundShape (*root, row);

    expectCleanLoad (*root, row);
}

std::string rowName (const ::testing::TestParamInfo<FileRow>& info)
{
    // For example, "VLT__Dirt Punch [vlt].xml" becomes "VLTDirtPunchvlt".
    auto name = juce::String (info.param.fileName).upToLastOccurrenceOf (".", false, false);
    return name.retainCharacters ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789").toStdString();
}

INSTANTIATE_TEST_SUITE_P (Embedded, FactoryFile, ::testing::ValuesIn (fileRows), rowName);

TEST (FactoryFiles, EveryEmbeddedFileHasARow)
{
    std::set<juce::String> rows;

    for (const auto& row : fileRows)
        rows.insert (row.fileName);

    // A repeated row shrinks the set and fails here; with equal sizes, the loop below shows each
    // embedded name has a row.
    ASSERT_EQ (rows.size(), (size_t) EmbeddedResources::count);

    for (int i = 0; i < EmbeddedResources::count; ++i)
        EXPECT_EQ (rows.count (EmbeddedResources::fileNames[i]), 1u) << EmbeddedResources::fileNames[i];
}

// Kits are their own: any two differ in the settings of at least four of their twelve sounds.
TEST (FactoryFiles, KitsAreDistinct)
{
    // Holds file name, then sound index, then id, mapped to the value text. Values are compared as
    // text, so "1" and "1.0" count as different.
    std::map<juce::String, std::array<std::map<juce::String, juce::String>, numSounds>> kits;

    for (const auto& row : fileRows)
    {
        if (row.kind != Kind::kit && row.kind != Kind::kitWithEditorSize)
            continue;

        const auto root = juce::parseXML (textOf (row.fileName));
        ASSERT_NE (root, nullptr);

        for (const auto* param : root->getChildWithTagNameIterator ("PARAM"))
        {
            const auto id = param->getStringAttribute ("id");
            // The sound index comes from id characters 1 and 2, unchecked here; IsWellFormed
            // checks those prefixes.
            kits[row.fileName][(size_t) id.substring (1, 3).getIntValue() - 1][id] = param->getStringAttribute ("value");
        }
    }

    // Each unordered pair of kits is compared once.
    for (auto a = kits.begin(); a != kits.end(); ++a)
    {
        for (auto b = std::next (a); b != kits.end(); ++b)
        {
            int differingSounds = 0;

            for (int sound = 0; sound < numSounds; ++sound)
                differingSounds += a->second[(size_t) sound] != b->second[(size_t) sound] ? 1 : 0;

            EXPECT_GE (differingSounds, 4) << a->first << " and " << b->first;
        }
    }
}
} // namespace
