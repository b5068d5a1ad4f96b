// The factory kits: one table per kind of pad with a row per kit, so that
// each table shows how the kits differ in that pad. Within each pad every kit
// has a sound of its own (its colour, length or pitch set apart from the other
// kits' far enough to be heard), and its character line is borne out by its
// measurements next to the other kits'. A pad's volume balances it by its peak
// against the kick, so that hits landing together in a groove keep their
// headroom, and sets each kit as a whole to about the same loudness.

#include "FactoryKits.h"
#include "SoundMaking.h"

#include <stdexcept>

using namespace recipe;

namespace
{
// The two ends of an aspect, for the traits.
constexpr bool high = true;
// high and low fill the third field of each Trait in identities(). A row such as { "deep kick",
// KitAspect::kickPitch, low } claims that this kit sits at the low end of that aspect compared
// with the other kits. Deep House Kit 01 bears this out: its kick pitch is 46, against 70 for DnB
// Kit 04, which claims a high kick.
constexpr bool low = false;

// What a kit is: its file, the genre of groove it is auditioned with, its tempo,
// its character line and the measurable claims of that line.
struct KitIdentity
{
    // The kit's file name. It is passed as the first field of the kit's catalogue entry, and the
    // comment above each row of the sound tables repeats it without the prefix before the double
    // underscore, so a reader can match rows across tables.
    const char* fileName;
    // The groove genre the kit is auditioned with. Several kits share one genre: five each for
    // Deep House, DnB, Industrial and Minimal, and six for Tech. It therefore does not identify a
    // kit, and neither does the tempo.
    const char* genre;
    // The audition tempo for the groove. Across the rows it runs from 118 for Deep House Kit 04 up
    // to 176 for DnB Kit 03, and Tech kit 01 and Tech Kit 02 share 130.
    double tempo;
    // The prose description of the kit. Its claims that can be measured are repeated as traits,
    // and each trait quotes a fragment of this line as its first field.
    const char* character;
    // One Trait per measurable claim: the quoted phrase, the KitAspect it measures and which end
    // (high or low) the kit should sit at. A single phrase can carry two claims. For example,
    // "low, long kick" in Deep House Kit 02 appears twice, once as kickPitch low (pitch 42.5) and
    // once as kickLength high (length 0.95). Rows hold from one trait (Minimal Kit 03) to four
    // (Minimal Kit 04, Trap 01).
    std::vector<Trait> traits;
    // Defaults to false, so most rows leave it out. Only four rows pass true as the trailing
    // field: Electro Kit 01, Trap 01, Dirt Punch and Elektro 2. The value is handed unchanged to
    // the last field of the catalogue entry.
    bool storesEditorSize = false;
};

// One pad's sound together with the volume that balances it. withVolume turns a Pad into the
// single patch the catalogue stores by appending level(volume) after the sound and any shared
// settings.
struct Pad
{
    // The pad's sound, written as a sum of recipe terms such as kick (46, 0.55f) + sweep (26,
    // 0.05f) + drive (1.5f). The first term names the kind of pad and its main settings, and the
    // later terms add colour, space or processing.
    ParameterPatch sound;
    // The level the pad is scaled to, at most 1 in every row shown. The loudest pad of a kind sits
    // at 1, and the others are set down so their peaks match against the kick. Heavily driven
    // sounds get low values: Industrial Kit 05's kick with drive (22) has 0.446, while DnB Kit
    // 02's undriven kick has 1.
    float volume;
};

// A kit's toms, and what the three share besides.
struct Toms
{
    // The three toms in order from low to high. In every row shown the pitch rises and the length
    // shrinks along that order; Deep House Kit 01, for example, runs 92/0.5, 128/0.42, 172/0.36.
    // The third argument of tom() goes from negative on the low tom to positive on the high one,
    // except in Rezodo, where it is 0 for all three.
    Pad low, mid, high;
    // Settings added to all three toms after each tom's own sound and before its level, through
    // withVolume's shared argument. It defaults to empty, so rows that list only three pads add
    // nothing. Deep House Kit 01 uses it to give all three sweep (5, 0.08f) + lowpass (2000).
    ParameterPatch shared {};
};

// A kit's hats: one metal, the decays and volumes of the closed, pedal and open
// hat, and what the three share besides (their place, their velocity response).
struct Hats
{
    // The single metal that the closed, pedal and open hat are all built from, so the three share
    // one colour and differ only in decay and level. Its seven numbers follow the order in the
    // comment above hats(), and crashes() passes the same kind of metal to crash().
    CymbalMetal metal;
    // Decays in seconds for the closed, pedal and open hat. The open hat is the longest in every
    // row, 0.34 s or more against at most 0.13 s for the closed one. Pedal is not always longer
    // than closed: Industrial Kit 05 has 0.1 closed and 0.094 pedal. The closedHatLength and
    // openHatLength traits compare these figures across kits.
    float closedSeconds, pedalSeconds, openSeconds;
    // Separate levels for the three hats, appended with level() in addFactoryKits just as
    // withVolume does for a Pad. Minimal Kit 01's closed hat is the only one at 1, and in most
    // rows the open hat sits below the closed one.
    float closedVolume, pedalVolume, openVolume;
    // Settings added to all three hats after each hat's recipe and before its level. Rows use it
    // for a place() term or, in Trap 01 only, for the rolls patch declared in hats(). It defaults
    // to empty.
    ParameterPatch shared {};
};

// Every table below has one row per kit, in this order.
std::vector<KitIdentity> identities()
{
    // The order of these rows fixes the order of every other table: row i of kicks(), rims() and
    // the rest belongs to row i here, and kits join the catalogue in this order. The size check in
    // addFactoryKits catches a missing or extra row but not a row moved within one table. A moved
    // row would silently give its sound to a neighbouring kit, so any row added, removed or
    // reordered has to change in all nine tables at once.
    return {
        { "Default__Deep House Kit 01.xml", "Deep House", 122,
          "Warm and round: a deep kick with a soft click, a roomy clap, a woody rim and soft, dark hats.",
          { { "deep kick", KitAspect::kickPitch, low },
            { "roomy clap", KitAspect::clapLength, high },
            { "dark", KitAspect::brightness, low } } },
        { "Default__Deep House Kit 02.xml", "Deep House", 120,
          "Dusty and dark: a low, long kick, a muffled snare, dark hats and conga-like toms.",
          { { "low, long kick", KitAspect::kickPitch, low },
            { "low, long kick", KitAspect::kickLength, high },
            { "dark", KitAspect::brightness, low } } },
        { "Default__Deep House Kit 03.xml", "Deep House", 124,
          "Crisp and garage-leaning: a tight kick, a bright, snappy clap, a ringing rim and short, shimmering hats.",
          { { "tight kick", KitAspect::kickLength, low },
            { "bright", KitAspect::brightness, high },
            { "short, shimmering hats", KitAspect::closedHatLength, low } } },
        { "Default__Deep House Kit 04.xml", "Deep House", 118,
          "Late-night dub: a booming kick, an echoing rim, muted hats, deep toms and a wide, washy crash.",
          { { "booming kick", KitAspect::kickLength, high },
            { "deep toms", KitAspect::tomPitch, low },
            { "wide", KitAspect::width, high } } },
        { "Default__Deep House Kit 05.xml", "Deep House", 121,
          "Jackin': a driven kick, a long, layered clap, a cowbell on the rim and bright, open-sounding hats.",
          { { "driven kick", KitAspect::kickDrive, high },
            { "long, layered clap", KitAspect::clapLength, high },
            { "bright", KitAspect::brightness, high } } },
        { "Default__DnB Kit 01.xml", "DnB", 174,
          "Classic: a tight, punchy kick, a cracking bright snare and crisp, short hats.",
          { { "tight, punchy kick", KitAspect::kickLength, low },
            { "bright", KitAspect::brightness, high },
            { "short hats", KitAspect::closedHatLength, low } } },
        { "Default__DnB Kit 02.xml", "DnB", 172,
          "Liquid: a round, clean kick, a warm snare with a long tail, soft hats and a wide, washy crash.",
          { { "clean kick", KitAspect::kickDrive, low },
            { "snare with a long tail", KitAspect::snareLength, high },
            { "wide", KitAspect::width, high } } },
        { "Default__DnB Kit 03.xml", "DnB", 176,
          "Neuro: a distorted kick, a gritty, short snare with phase noise, metallic hats and a narrow image.",
          { { "distorted kick", KitAspect::kickDrive, high },
            { "short snare", KitAspect::snareLength, low },
            { "narrow", KitAspect::width, low } } },
        { "Default__DnB Kit 04.xml", "DnB", 170,
          "Jungle: a high kick, a ringing tuned snare, busy rims and high, lively toms.",
          { { "high kick", KitAspect::kickPitch, high }, { "high, lively toms", KitAspect::tomPitch, high } } },
        { "Default__DnB Kit 05.xml", "DnB", 174,
          "Jump-up: a boomy, long kick, a hard clap-snare and very short hats.",
          { { "boomy, long kick", KitAspect::kickLength, high },
            { "very short hats", KitAspect::closedHatLength, low } } },
        { "Default__Electro Kit 01.xml", "Electro", 127,
          "Drum-machine electro: a long sine boom, a snappy tonal snare, a clapper clap, cluster hats, a cowbell and "
          "swept toms.",
          { { "long sine boom", KitAspect::kickLength, high },
            { "snappy tonal snare", KitAspect::snareLength, low } }, true },
        { "Default__Industrial Kit 01.xml", "Industrial", 132,
          "Hard and heavy: a distorted, pounding kick, a metal clang on the rim, a noisy snare and harsh, bright hats.",
          { { "distorted, pounding kick", KitAspect::kickDrive, high }, { "bright", KitAspect::brightness, high } } },
        { "Default__Industrial Kit 02.xml", "Industrial", 128,
          "Rusty: a low, distorted kick, a notch-filtered gritty snare, resonant triangle toms and dark hats.",
          { { "low, distorted kick", KitAspect::kickPitch, low },
            { "low, distorted kick", KitAspect::kickDrive, high },
            { "dark", KitAspect::brightness, low } } },
        { "Default__Industrial Kit 03.xml", "Industrial", 136,
          "EBM pound: a short, saturated kick, a zapping dispersed snare and pipe-like toms.",
          { { "short, saturated kick", KitAspect::kickLength, low },
            { "short, saturated kick", KitAspect::kickDrive, high } } },
        { "Default__Industrial Kit 04.xml", "Industrial", 125,
          "Factory floor: a heavy kick with a long tail, a sheet-metal crash, a clanking rim and deep toms.",
          { { "kick with a long tail", KitAspect::kickLength, high }, { "deep toms", KitAspect::tomPitch, low } } },
        { "Default__Industrial Kit 05.xml", "Industrial", 140,
          "Power noise: a massively distorted kick, white-noise snare bursts, screaming bright hats and a wide crash.",
          { { "distorted kick", KitAspect::kickDrive, high },
            { "bright", KitAspect::brightness, high },
            { "wide", KitAspect::width, high } } },
        { "Default__Minimal Kit 01.xml", "Minimal", 124,
          "Clicky and dry: a short kick, a rim-led groove, tiny, short hats and a dry clap.",
          { { "short kick", KitAspect::kickLength, low },
            { "short hats", KitAspect::closedHatLength, low },
            { "dry clap", KitAspect::clapLength, low } } },
        { "Default__Minimal Kit 02.xml", "Minimal", 126,
          "Tonal blips: pitched rims, high toms like click percussion and a micro clap.",
          { { "high toms", KitAspect::tomPitch, high }, { "micro clap", KitAspect::clapLength, low } } },
        { "Default__Minimal Kit 03.xml", "Minimal", 122,
          "Minimal dub: a round sub kick, woody percussion and soft, muted hats.",
          { { "sub kick", KitAspect::kickPitch, low } } },
        { "Default__Minimal Kit 04.xml", "Minimal", 128,
          "Glitchy: a very short, high kick, pinging rims and bright, short hats.",
          { { "very short, high kick", KitAspect::kickLength, low },
            { "very short, high kick", KitAspect::kickPitch, high },
            { "bright, short hats", KitAspect::brightness, high },
            { "bright, short hats", KitAspect::closedHatLength, low } } },
        { "Default__Minimal Kit 05.xml", "Minimal", 125,
          "Dubby minimal: a kick with a long tail, a dispersed snare echo, a muted rim and a long open hat.",
          { { "kick with a long tail", KitAspect::kickLength, high },
            { "long open hat", KitAspect::openHatLength, high } } },
        { "Default__Rezodo.xml", "All-round", 120,
          "The polished all-rounder: a clean, punchy kick, a crisp snare, a ringing second snare, a roomy clap, toms "
          "and rim tuned by the comb resonators and a shimmering crash.",
          { { "clean, punchy kick", KitAspect::kickDrive, low }, { "roomy clap", KitAspect::clapLength, high } } },
        { "Default__Tech kit 01.xml", "Tech", 130,
          "Peak time: a punchy, driven kick, a clapper clap, tight hats and a long open hat.",
          { { "driven kick", KitAspect::kickDrive, high },
            { "tight hats", KitAspect::closedHatLength, low },
            { "long open hat", KitAspect::openHatLength, high } } },
        { "Default__Tech Kit 02.xml", "Tech", 130,
          "Rolling: a round, low kick, shaker-like loose hats and a groove of deep toms.",
          { { "low kick", KitAspect::kickPitch, low },
            { "loose hats", KitAspect::closedHatLength, high },
            { "deep toms", KitAspect::tomPitch, low } } },
        { "Default__Tech Kit 03.xml", "Tech", 132,
          "Hard tech: a heavily distorted kick, a metallic rim, a sharp, short clap and bright hats.",
          { { "distorted kick", KitAspect::kickDrive, high },
            { "short clap", KitAspect::clapLength, low },
            { "bright", KitAspect::brightness, high } } },
        { "Default__Tech Kit 04.xml", "Tech", 128,
          "Tech house: a bouncy, short kick, a snappy snare and bongo-like high toms.",
          { { "short kick", KitAspect::kickLength, low },
            { "snappy snare", KitAspect::snareLength, low },
            { "high toms", KitAspect::tomPitch, high } } },
        { "Default__Tech Kit 05.xml", "Tech", 134,
          "Warehouse: a kick with a long tail, a crunchy clap, dark hats and a dark, wide crash.",
          { { "kick with a long tail", KitAspect::kickLength, high },
            { "dark", KitAspect::brightness, low },
            { "wide", KitAspect::width, high } } },
        { "Default__Tech Kit 06.xml", "Tech", 135,
          "Acid tech: a clicky, high kick, a resonant swept snare, loose hats and a narrow image.",
          { { "clicky, high kick", KitAspect::kickPitch, high },
            { "loose hats", KitAspect::closedHatLength, high },
            { "narrow", KitAspect::width, low } } },
        { "Default__Trap 01.xml", "Trap", 140,
          "Half-time trap: a long sub-boom kick, a sharp snare and clap, very short hats for rolls and a long open "
          "hat.",
          { { "long sub-boom kick", KitAspect::kickLength, high },
            { "long sub-boom kick", KitAspect::kickPitch, low },
            { "very short hats", KitAspect::closedHatLength, low },
            { "long open hat", KitAspect::openHatLength, high } }, true },
        { "VLT__Dirt Punch [vlt].xml", "VLT", 128,
          "Saturated and punchy: a saturated kick, a crunchy snare and lo-fi, dark hats.",
          { { "saturated kick", KitAspect::kickDrive, high }, { "dark", KitAspect::brightness, low } }, true },
        { "VLT__Elektro 2 [vlt].xml", "VLT", 126,
          "Brighter gritty electro: a high, booming kick, zapping toms, a handclap and bright cluster hats.",
          { { "high, booming kick", KitAspect::kickPitch, high },
            { "bright cluster hats", KitAspect::brightness, high } }, true },
        { "VLT__Elektro [vlt].xml", "VLT", 124,
          "Gritty electro: a boom kick with a long tail, a cowbell on the rim, cluster hats and a narrow image.",
          { { "boom kick with a long tail", KitAspect::kickLength, high }, { "narrow", KitAspect::width, low } } },
        { "VLT__Rough [vlt].xml", "VLT", 132,
          "Raw and distorted: a rough, distorted kick, noisy, long hats and a ragged, long clap.",
          { { "distorted kick", KitAspect::kickDrive, high },
            { "noisy, long hats", KitAspect::closedHatLength, high },
            { "ragged, long clap", KitAspect::clapLength, high } } },
    };
}

// The kicks: pitch and length set each kit apart; drive, sweep and click give it its punch.
std::vector<Pad> kicks()
{
    // The first two arguments of kick() are pitch and length, and they carry the pitch and length
    // traits. The lowest pitches are 40 (Minimal Kit 03, "sub kick") and 41 (Industrial Kit 02).
    // The highest is 70 (DnB Kit 04, "high kick"). Trap 01's 1.6 is the longest length, against
    // 0.2 for Minimal Kit 04's "very short" kick. The kickDrive trait reads the drive term: the
    // "clean" kicks of DnB Kit 02 and Rezodo use drive (0) and drive (0.5f), while Industrial Kit
    // 05 uses drive (22).
    return {
        // Deep House Kit 01
        { kick (46, 0.55f) + sweep (26, 0.05f) + drive (1.5f) + filter (0, 2200, 0.71f, 0.3f) + noiseShare (0.04f)
              , 0.924f },
        // Deep House Kit 02
        { kick (42.5f, 0.95f) + sweep (24, 0.06f) + drive (0.8f) + filter (0, 1800, 0.71f, 0.3f), 1 },
        // Deep House Kit 03
        { kick (56, 0.3f) + sweep (34, 0.03f) + drive (3) + filter (0, 4500, 0.71f, 0.5f) + noiseShare (0.08f)
              , 0.797f },
        // Deep House Kit 04
        { kick (49, 1.15f) + sweep (22, 0.07f) + drive (0.4f) + filter (0, 1600, 0.71f, 0.3f), 1 },
        // Deep House Kit 05
        { kick (52, 0.48f) + drive (5) + sweep (32, 0.04f) + filter (0, 3000, 0.71f, 0.5f), 0.655f },
        // DnB Kit 01
        { kick (61, 0.24f) + sweep (36, 0.03f) + drive (3) + eq (3000, 3, 1) + noiseShare (0.08f)
              + filter (0, 8000, 0.71f, 0.3f), 0.915f },
        // DnB Kit 02
        { kick (58, 0.36f) + drive (0) + sweep (28, 0.04f) + eq (60, 3) + filter (0, 2500, 0.71f, 0.2f), 1 },
        // DnB Kit 03
        { kick (64, 0.28f) + drive (9) + filter (0, 5000, 1.8f, 0.5f) + sweep (40, 0.025f), 0.694f },
        // DnB Kit 04
        { kick (70, 0.28f) + sweep (30, 0.03f) + drive (3), 0.81f },
        // DnB Kit 05
        { kick (55, 0.7f) + sweep (30, 0.05f) + drive (2.5f) + eq (55, 3), 0.653f },
        // Electro Kit 01
        { kick (45, 1.35f) + sweep (22, 0.08f, -30) + drive (1.5f) + noiseShare (0.02f)
              + filter (0, 1500, 0.71f, 0.3f), 0.708f },
        // Industrial Kit 01
        { kick (48, 0.5f) + drive (12) + sweep (34, 0.04f) + filter (0, 2500, 1.5f, 0.6f), 0.47f },
        // Industrial Kit 02
        { kick (41, 0.6f) + drive (14) + filter (0, 1500, 1.2f, 0.4f), 0.487f },
        // Industrial Kit 03
        { kick (51, 0.22f) + drive (16) + sweep (40, 0.02f), 0.6f },
        // Industrial Kit 04
        { kick (53, 0.9f) + drive (5), 0.445f },
        // Industrial Kit 05
        { kick (50, 0.4f) + drive (22), 0.446f },
        // Minimal Kit 01
        { kick (59, 0.24f) + sweep (40, 0.02f) + drive (4) + noiseShare (0.1f) + noise (0.004f, 9000)
              + filter (0, 6000, 0.71f, 0.5f), 0.757f },
        // Minimal Kit 02
        { kick (60, 0.42f) + drive (2), 0.863f },
        // Minimal Kit 03
        { kick (40, 0.45f) + sweep (20, 0.04f) + drive (3) + filter (0, 1500, 0.71f, 0.3f), 0.782f },
        // Minimal Kit 04
        { kick (67, 0.2f) + sweep (30, 0.012f) + drive (3), 0.81f },
        // Minimal Kit 05
        { kick (50, 0.8f) + drive (0.8f), 1 },
        // Rezodo
        { kick (52, 0.4f) + drive (0.5f) + sweep (32, 0.04f) + noiseShare (0.06f), 1 },
        // Tech kit 01
        { kick (50.5f, 0.34f) + drive (6) + sweep (34, 0.035f), 0.53f },
        // Tech Kit 02
        { kick (44, 0.62f) + drive (3), 0.622f },
        // Tech Kit 03
        { kick (49, 0.3f) + drive (11), 0.506f },
        // Tech Kit 04
        { kick (53.5f, 0.26f) + drive (3.5f), 0.596f },
        // Tech Kit 05
        { kick (46.5f, 0.85f) + drive (4), 0.588f },
        // Tech Kit 06
        { kick (63, 0.36f) + noiseShare (0.12f) + noise (0.01f, 9000) + drive (2), 0.712f },
        // Trap 01
        { kick (43, 1.6f) + sweep (24, 0.06f) + drive (1.5f), 0.654f },
        // Dirt Punch [vlt]
        { kick (55.5f, 0.36f) + drive (9) + filter (0, 3000, 1.3f, 0.4f), 0.453f },
        // Elektro 2 [vlt]
        { kick (62, 0.7f) + drive (3), 0.479f },
        // Elektro [vlt]
        { kick (51, 1.0f) + sweep (24, 0.06f) + drive (2), 0.548f },
        // Rough [vlt]
        { kick (58, 0.5f) + drive (12), 0.405f },
    };
}

// The rims: a pitched blip, or a tuned metal or wooden knock.
std::vector<Pad> rims()
{
    // rim() takes a pitch and a length, here from 700 (Industrial Kit 02) to 2500 (Tech Kit 03),
    // mostly with lengths of 0.045 to 0.06. Blip-like rims add a tone() at the rim's own pitch and
    // length, as in Deep House Kit 01's rim (780, 0.05f) + tone (0, 780, 0.05f). Industrial Kit 01
    // and Rezodo tune theirs through combs() and a combBank() instead. Every rim volume is below
    // 0.5, which balances the short, sharp peak of a rim against the kick.
    return {
        // Deep House Kit 01
        { rim (780, 0.05f) + tone (0, 780, 0.05f) + bandpass (820, 2) + place (-0.25f, 0.2f), 0.381f },
        // Deep House Kit 02
        { rim (850, 0.06f) + bandpass (880, 3) + noiseShare (0.2f) + place (0.35f, 0.2f), 0.297f },
        // Deep House Kit 03
        { rim (1500, 0.045f) + place (-0.35f, 0.3f), 0.355f },
        // Deep House Kit 04
        { rim (950, 0.045f) + dispersion (0.45f, 0.018f, -6, 0.5f) + place (-0.5f, 0.5f), 0.293f },
        // Deep House Kit 05
        { rim (820, 0.1f) + tone (3, 820, 0.1f) + bandpass (1100, 3) + noiseShare (0.1f) + place (-0.3f, 0.2f)
              , 0.244f },
        // DnB Kit 01
        { rim (1800, 0.045f) + place (0.35f, 0.3f), 0.256f },
        // DnB Kit 02
        { rim (1000, 0.05f) + tone (0, 1000, 0.05f) + place (-0.4f, 0.4f), 0.381f },
        // DnB Kit 03
        { rim (1400, 0.045f) + phaseNoise (0.4f) + place (-0.2f, 0.1f), 0.308f },
        // DnB Kit 04
        { rim (1300, 0.05f) + place (0.4f, 0.3f), 0.289f },
        // DnB Kit 05
        { rim (1100, 0.045f) + place (-0.3f, 0.3f), 0.257f },
        // Electro Kit 01
        { rim (900, 0.15f) + tone (4, 360, 0.15f) + bandpass (900, 2.5f) + noiseShare (0.05f) + place (0.3f, 0.1f)
              , 0.244f },
        // Industrial Kit 01
        { rim (760, 0.045f) + combs (0.7f)
              + combBank (1, 760, { 1.0f, 1.58f, 2.31f, 3.19f }, { 0.93f, 0.9f, 0.88f, 0.85f }, 0.25f, -0.3f, 300, 7)
              , 0.292f },
        // Industrial Kit 02
        { rim (700, 0.05f) + tone (3, 700, 0.05f) + drive (4) + place (0.3f, 0.2f), 0.191f },
        // Industrial Kit 03
        { rim (1600, 0.045f) + tone (3, 1600, 0.045f) + place (0.3f, 0.2f), 0.235f },
        // Industrial Kit 04
        { rim (2000, 0.045f) + tone (4, 500, 0.04f) + bandpass (2200, 3) + place (-0.3f, 0.3f), 0.204f },
        // Industrial Kit 05
        { rim (900, 0.07f) + drive (8) + place (-0.5f, 0.6f), 0.156f },
        // Minimal Kit 01
        { rim (1450, 0.045f) + place (-0.25f, 0.25f), 0.453f },
        // Minimal Kit 02
        { rim (1250, 0.06f) + tone (0, 1250, 0.06f) + sweep (12, 0.005f) + noiseShare (0.1f) + place (0.4f, 0.1f)
              , 0.322f },
        // Minimal Kit 03
        { rim (880, 0.07f) + tone (0, 880, 0.07f) + bandpass (910, 2) + place (-0.4f, 0.2f), 0.311f },
        // Minimal Kit 04
        { rim (2200, 0.045f) + place (0.45f, 0.3f), 0.322f },
        // Minimal Kit 05
        { rim (900, 0.045f) + bandpass (950, 1.5f) + place (0.3f, 0.2f), 0.328f },
        // Rezodo
        { rim (850, 0.01f) + noise (0.006f, 9000) + combs (0.6f)
              + combBank (2, 850, { 1.0f, 2.76f, 5.4f, 8.93f }, { 0.95f, 0.92f, 0.88f, 0.84f }, 0.35f, 0.25f, 400)
              , 0.43f },
        // Tech kit 01
        { rim (1330, 0.06f) + place (-0.35f, 0.25f), 0.241f },
        // Tech Kit 02
        { rim (1180, 0.045f) + place (0.4f, 0.3f), 0.213f },
        // Tech Kit 03
        { rim (2500, 0.05f) + tone (4, 520, 0.05f) + bandpass (2500, 2) + place (-0.35f, 0.3f), 0.314f },
        // Tech Kit 04
        { rim (1250, 0.045f) + place (0.3f, 0.3f), 0.216f },
        // Tech Kit 05
        { rim (850, 0.045f) + place (-0.5f, 0.6f), 0.202f },
        // Tech Kit 06
        { rim (1700, 0.045f) + place (0.2f, 0.1f), 0.233f },
        // Trap 01
        { rim (2000, 0.045f) + place (0.35f, 0.3f), 0.198f },
        // Dirt Punch [vlt]
        { rim (1000, 0.045f) + drive (5) + place (0.3f, 0.2f), 0.199f },
        // Elektro 2 [vlt]
        { rim (1900, 0.045f), 0.175f },
        // Elektro [vlt]
        { rim (760, 0.1f) + tone (3, 760, 0.1f) + bandpass (1050, 2.5f) + noiseShare (0.1f) + place (0.2f, 0.05f)
              , 0.211f },
        // Rough [vlt]
        { rim (1150, 0.045f) + drive (3), 0.16f },
    };
}

// The snares: body pitch, noise length, then colour (low-pass Hz, noise colour
// Hz and share, presence Hz and dB, drive) and grit.
std::vector<Pad> snares()
{
    // Snares come in two forms carrying the same settings. The brace form takes six values in the
    // order given above. Deep House Kit 01's { 6610, 8550, 0.7f, 4940, 2.5f, 2 } is a low-pass at
    // 6610 Hz, noise coloured at 8550 Hz with a 0.7 share, presence at 4940 Hz raised 2.5 dB, and
    // drive 2. The spelled-out form (lowpass, noiseColour, noiseShare and so on) is used where a
    // kit adds dispersion, a tuned tone or eq. The snareLength trait reads the second argument:
    // DnB Kit 02's "long tail" is 0.38, and DnB Kit 03's "short snare" is 0.1.
    return {
        // Deep House Kit 01
        { snare (217, 0.125f, { 6610, 8550, 0.7f, 4940, 2.5f, 2 }), 0.812f },
        // Deep House Kit 02
        { snare (212, 0.16f, { 4910, 13810, 0.56f, 3370, 3.9f, 0.3f }), 0.942f },
        // Deep House Kit 03
        { snare (199, 0.385f, { 10740, 12620, 0.73f, 3870, 2.5f, 1.1f }), 0.724f },
        // Deep House Kit 04
        { snare (179, 0.085f, { 8220, 10730, 0.79f, 4140, 4.4f, 1.5f }), 0.586f },
        // Deep House Kit 05
        { snare (203, 0.185f, { 10230, 10380, 0.76f, 4630, 3.3f, 1.5f }), 0.448f },
        // DnB Kit 01
        { snare (238, 0.25f, { 11400, 16370, 0.57f, 3690, 0.8f, 2 }), 0.584f },
        // DnB Kit 02
        { snare (190, 0.38f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.55f)
              + dispersion (0.25f, 0.01f, -9, 0.7f) + drive (1), 0.915f },
        // DnB Kit 03
        { snare (215, 0.1f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.72f) + phaseNoise (0.35f)
              + drive (6) + eq (220, 6), 0.475f },
        // DnB Kit 04
        { snare (245, 0.13f) + lowpass (9000) + noiseColour (15000) + noiseShare (0.65f) + tone (1, 245, 0.2f)
              + eq (5000, 4, 0.8f), 0.504f },
        // DnB Kit 05
        { snare (205, 0.17f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.72f) + clapper (0.3f, 0.65f)
              + drive (3), 0.499f },
        // Electro Kit 01
        { snare (220, 0.13f) + lowpass (9000) + noiseColour (15000) + noiseShare (0.65f) + tone (0, 220, 0.1f)
              + eq (5000, 4, 0.8f), 0.37f },
        // Industrial Kit 01
        { snare (247, 0.295f, { 6690, 15250, 0.7f, 4550, 3.4f, 2 }), 0.35f },
        // Industrial Kit 02
        { snare (185, 0.24f) + noiseColour (12000) + noiseShare (0.65f) + phaseNoise (0.6f) + drive (4)
              + eq (1100, -12, 1.5f), 0.291f },
        // Industrial Kit 03
        { snare (200, 0.22f) + lowpass (5000) + noiseColour (9000) + noiseShare (0.55f)
              + dispersion (0.5f, 0.006f, -8, 0.8f, 0.6f, -0.5f, 0.3f) + sweep (24, 0.02f), 0.548f },
        // Industrial Kit 04
        { snare (247, 0.12f, { 11720, 14640, 0.61f, 3300, 3, 2 }), 0.353f },
        // Industrial Kit 05
        { snare (250, 0.125f, { 11020, 17090, 0.75f, 2800, 3, 2 }), 0.308f },
        // Minimal Kit 01
        { snare (222, 0.14f, { 4740, 17820, 0.77f, 3230, 3.6f, 2 }), 0.809f },
        // Minimal Kit 02
        { snare (179, 0.34f, { 7280, 17570, 0.51f, 3000, 3.3f, 0.1f }), 1 },
        // Minimal Kit 03
        { snare (221, 0.2f, { 6190, 9680, 0.72f, 2540, 0.2f, 2 }), 0.81f },
        // Minimal Kit 04
        { snare (231, 0.19f, { 7730, 15920, 0.76f, 6220, 5, 2 }), 0.555f },
        // Minimal Kit 05
        { snare (190, 0.13f) + lowpass (11000) + noiseColour (18000) + noiseShare (0.55f)
              + dispersion (0.4f, 0.015f, -5, 0.55f), 0.585f },
        // Rezodo
        { snare (229, 0.235f, { 5760, 13450, 0.68f, 5590, 4.1f, 2 }), 0.592f },
        // Tech kit 01
        { snare (192, 0.16f, { 11800, 10210, 0.59f, 2780, 0.9f, 4.3f }) + phaseNoise (0.22f), 0.525f },
        // Tech Kit 02
        { snare (245, 0.13f, { 9380, 9560, 0.73f, 5790, 1.2f, 2 }) + phaseNoise (0.18f), 0.48f },
        // Tech Kit 03
        { snare (183, 0.245f, { 9320, 14050, 0.6f, 5610, 2.7f, 3.8f }), 0.522f },
        // Tech Kit 04
        { snare (229, 0.12f, { 5100, 9640, 0.46f, 3810, 1.6f, 3.7f }) + phaseNoise (0.25f), 0.429f },
        // Tech Kit 05
        { snare (166, 0.105f, { 6620, 13510, 0.61f, 4230, 4.5f, 2 }), 0.381f },
        // Tech Kit 06
        { snare (210, 0.18f) + filter (0, 3000, 4, 0.6f), 0.409f },
        // Trap 01
        { snare (210, 0.165f, { 7530, 15810, 0.7f, 4310, 4.5f, 2 }), 0.285f },
        // Dirt Punch [vlt]
        { snare (183, 0.2f, { 10640, 9360, 0.51f, 6100, 1.1f, 4.8f }), 0.42f },
        // Elektro 2 [vlt]
        { snare (171, 0.29f, { 10200, 12840, 0.72f, 3260, 4, 2.1f }), 0.274f },
        // Elektro [vlt]
        { snare (216, 0.23f, { 8590, 9590, 0.55f, 6430, 1.8f, 4.9f }) + phaseNoise (0.21f)
              + clapper (0.28f, 0.6f), 0.388f },
        // Rough [vlt]
        { snare (171, 0.255f, { 9230, 10530, 0.6f, 5490, 2.2f, 2 }) + clapper (0.32f, 0.58f), 0.325f },
    };
}

// The claps: band Hz, length, then clapping (clapper spacing and strength, band
// resonance, noise colour Hz, drive), and a room for the roomy ones.
std::vector<Pad> claps()
{
    // clap() takes the band in Hz, the length, and five clapping values in the order given above;
    // Deep House Kit 01's { 0.34f, 0.87f, 0.98f, 8470, 1 } is one example. The clapLength trait
    // reads the length. Deep House Kit 05's "long, layered clap" is 0.475, the longest, while
    // Minimal Kit 02's "micro clap" is 0.09 and Tech Kit 03's "short clap" is 0.105. Roomy claps
    // add dispersion() and place() terms.
    return {
        // Deep House Kit 01
        { clap (860, 0.405f, { 0.34f, 0.87f, 0.98f, 8470, 1 }) + dispersion (0.28f, 0.016f, -9.5f, 0.59f)
              + place (0.05f, 0.5f), 1 },
        // Deep House Kit 02
        { clap (1000, 0.325f, { 0.33f, 0.86f, 1.55f, 15640, 2.4f }) + place (-0.1f, 0.6f), 0.414f },
        // Deep House Kit 03
        { clap (1410, 0.18f, { 0.56f, 0.86f, 0.86f, 14560, 1 }) + place (0.1f, 0.6f), 1 },
        // Deep House Kit 04
        { clap (1420, 0.24f, { 0.52f, 0.88f, 0.93f, 6180, 1 }) + dispersion (0.45f, 0.007f, -8.5f, 0.71f)
              + place (-0.15f, 0.8f), 1 },
        // Deep House Kit 05
        { clap (2140, 0.475f, { 0.66f, 0.91f, 1.37f, 6600, 1 }) + dispersion (0.23f, 0.015f, -9.5f, 0.68f)
              + place (0.1f, 0.65f), 0.487f },
        // DnB Kit 01
        { clap (1810, 0.135f, { 0.52f, 0.92f, 1.06f, 11930, 1 }), 0.697f },
        // DnB Kit 02
        { clap (1500, 0.08f, { 0.28f, 0.94f, 1.09f, 6690, 0.2f }) + place (-0.2f, 0.7f), 1 },
        // DnB Kit 03
        { clap (1630, 0.445f, { 0.37f, 0.9f, 1.01f, 7960, 0.1f }) + place (0.05f, 0.3f), 1 },
        // DnB Kit 04
        { clap (1520, 0.135f, { 0.4f, 0.89f, 1.06f, 6400, 1 }), 0.705f },
        // DnB Kit 05
        { clap (1060, 0.155f, { 0.57f, 0.94f, 0.9f, 10490, 1 }), 1 },
        // Electro Kit 01
        { clap (1600, 0.205f, { 0.69f, 0.92f, 1.33f, 7100, 1 }), 0.319f },
        // Industrial Kit 01
        { clap (1770, 0.09f, { 0.34f, 0.95f, 1.25f, 12280, 5 }), 0.277f },
        // Industrial Kit 02
        { clap (1090, 0.205f, { 0.23f, 0.91f, 1.84f, 12030, 5.1f }) + dispersion (0.2f, 0.008f, -7, 0.74f), 0.235f },
        // Industrial Kit 03
        { clap (1690, 0.22f, { 0.46f, 0.88f, 2.27f, 6260, 1.5f }) + dispersion (0.27f, 0.011f, -8.5f, 0.64f), 0.359f },
        // Industrial Kit 04
        { clap (1130, 0.365f, { 0.39f, 0.94f, 1.06f, 11840, 1 }), 0.468f },
        // Industrial Kit 05
        { clap (1630, 0.32f, { 0.46f, 0.87f, 0.83f, 13340, 5.2f }) + dispersion (0.21f, 0.017f, -8, 0.62f)
              + place (0.2f, 0.8f), 0.292f },
        // Minimal Kit 01
        { clap (1360, 0.11f, { 0.64f, 0.95f, 1.08f, 8350, 1 }), 0.874f },
        // Minimal Kit 02
        { clap (1630, 0.09f, { 0.54f, 0.96f, 2.17f, 11370, 6 }), 0.464f },
        // Minimal Kit 03
        { clap (1350, 0.24f, { 0.36f, 0.87f, 1.35f, 6470, 1 }), 0.658f },
        // Minimal Kit 04
        { clap (2080, 0.405f, { 0.58f, 0.96f, 0.86f, 9850, 4.2f }), 0.656f },
        // Minimal Kit 05
        { clap (1260, 0.145f, { 0.39f, 0.86f, 0.84f, 6950, 2.7f }) + dispersion (0.36f, 0.017f, -9.5f, 0.59f), 0.944f },
        // Rezodo
        { clap (1260, 0.245f, { 0.61f, 0.93f, 0.98f, 9790, 1 }) + dispersion (0.49f, 0.018f, -6, 0.57f)
              + place (0.05f, 0.7f), 1 },
        // Tech kit 01
        { clap (1250, 0.13f, { 0.24f, 0.86f, 0.91f, 10180, 1 }), 1 },
        // Tech Kit 02
        { clap (880, 0.345f, { 0.65f, 0.87f, 0.93f, 11150, 1 }), 0.954f },
        // Tech Kit 03
        { clap (2020, 0.105f, { 0.58f, 0.96f, 0.93f, 9900, 1 }), 1 },
        // Tech Kit 04
        { clap (1550, 0.305f, { 0.32f, 0.93f, 2.26f, 11100, 5.9f }), 0.277f },
        // Tech Kit 05
        { clap (1030, 0.095f, { 0.28f, 0.87f, 1.11f, 11800, 5.1f }) + place (0.2f, 0.8f), 0.259f },
        // Tech Kit 06
        { clap (1840, 0.085f, { 0.39f, 0.95f, 0.96f, 6340, 2.6f }) + place (0.05f, 0.25f), 0.554f },
        // Trap 01
        { clap (1790, 0.28f, { 0.55f, 0.88f, 1.89f, 9470, 1 }), 0.261f },
        // Dirt Punch [vlt]
        { clap (920, 0.205f, { 0.38f, 0.96f, 1.11f, 15000, 1 }), 0.584f },
        // Elektro 2 [vlt]
        { clap (1880, 0.32f, { 0.57f, 0.86f, 1.37f, 15350, 1 }), 0.358f },
        // Elektro [vlt]
        { clap (1550, 0.11f, { 0.68f, 0.89f, 1.72f, 14980, 1.1f }) + place (-0.05f, 0.25f), 0.373f },
        // Rough [vlt]
        { clap (1710, 0.385f, { 0.55f, 0.87f, 1.39f, 7690, 3.6f }), 0.219f },
    };
}

// The second snares, for ghost notes and layers (as the snares).
std::vector<Pad> secondSnares()
{
    // The second snares use the same two forms as snares(), with brace values in the same order.
    // Most rows tune this snare above the kit's first one; Tech Kit 03, for instance, pairs 382
    // with 183. Industrial Kit 01 is one exception (236 against 247). Most rows also set it
    // quieter than the first snare, to suit ghost notes and layers. Rezodo builds its second snare
    // from combs() and a combBank() tuned to 330.
    return {
        // Deep House Kit 01
        { snare (252, 0.27f, { 4640, 10620, 0.7f, 3410, 0.1f, 2 }), 0.658f },
        // Deep House Kit 02
        { snare (237, 0.15f, { 7590, 8120, 0.64f, 3860, 1.7f, 2 }), 0.467f },
        // Deep House Kit 03
        { snare (274, 0.13f, { 8160, 15930, 0.78f, 6150, 3.5f, 1.4f }), 0.539f },
        // Deep House Kit 04
        { snare (222, 0.12f, { 7960, 15330, 0.67f, 3720, 1.8f, 2 }), 0.485f },
        // Deep House Kit 05
        { snare (307, 0.105f, { 7950, 17310, 0.78f, 6830, 0.6f, 2 }), 0.437f },
        // DnB Kit 01
        { snare (344, 0.175f, { 10480, 13910, 0.69f, 6020, 4.2f, 2 }), 0.293f },
        // DnB Kit 02
        { snare (205, 0.105f, { 5590, 8870, 0.46f, 3590, 2.4f, 2 }) + phaseNoise (0.3f)
              + clapper (0.32f, 0.7f), 0.482f },
        // DnB Kit 03
        { snare (274, 0.125f, { 4980, 10580, 0.55f, 5310, 0.8f, 2 }) + phaseNoise (0.26f), 0.453f },
        // DnB Kit 04
        { snare (281, 0.16f, { 5480, 16430, 0.74f, 3440, 1.1f, 2 }), 0.531f },
        // DnB Kit 05
        { snare (246, 0.255f, { 5430, 14070, 0.72f, 3260, 2.3f, 1.4f }) + clapper (0.27f, 0.54f), 0.464f },
        // Electro Kit 01
        { snare (221, 0.295f, { 10720, 9440, 0.56f, 3090, 1.7f, 2 }), 0.333f },
        // Industrial Kit 01
        { snare (236, 0.14f, { 11150, 17660, 0.68f, 3280, 0.7f, 4.4f }), 0.283f },
        // Industrial Kit 02
        { snare (306, 0.09f, { 4990, 9100, 0.77f, 4410, 2.2f, 2.2f }), 0.292f },
        // Industrial Kit 03
        { snare (202, 0.215f, { 7920, 12550, 0.55f, 3840, 3.4f, 4.5f }) + clapper (0.35f, 0.6f), 0.267f },
        // Industrial Kit 04
        { snare (246, 0.115f, { 9310, 9680, 0.77f, 2560, 2.8f, 2 }), 0.267f },
        // Industrial Kit 05
        { snare (261, 0.27f, { 9410, 17850, 0.76f, 2570, 2.2f, 4.4f }), 0.222f },
        // Minimal Kit 01
        { snare (341, 0.12f, { 6410, 15890, 0.69f, 4640, 2.2f, 2 }), 0.701f },
        // Minimal Kit 02
        { snare (244, 0.16f, { 8450, 14290, 0.64f, 4320, 4.9f, 0.6f }), 0.549f },
        // Minimal Kit 03
        { snare (292, 0.115f, { 8110, 14680, 0.55f, 6160, 4.9f, 2 }), 0.412f },
        // Minimal Kit 04
        { snare (225, 0.155f, { 10070, 14820, 0.75f, 5360, 4.7f, 2 }), 0.369f },
        // Minimal Kit 05
        { snare (226, 0.185f, { 11130, 9890, 0.7f, 6410, 0.7f, 2 }) + clapper (0.31f, 0.63f), 0.526f },
        // Rezodo
        { snare (240, 0.115f) + lowpass (6800) + noiseColour (12000) + noiseShare (0.55f) + combs (0.3f)
              + combBank (1, 330, { 1.0f, 1.59f, 2.14f, 2.65f }, { 0.9f, 0.86f, 0.82f, 0.8f }, 0.3f, 0, 150), 0.501f },
        // Tech kit 01
        { snare (246, 0.145f, { 5630, 8790, 0.53f, 4290, 4.5f, 2 }) + phaseNoise (0.4f)
              + clapper (0.28f, 0.66f), 0.311f },
        // Tech Kit 02
        { snare (319, 0.225f, { 6590, 8280, 0.67f, 4330, 3, 2 }) + phaseNoise (0.37f)
              + clapper (0.28f, 0.65f), 0.282f },
        // Tech Kit 03
        { snare (382, 0.2f, { 7870, 14640, 0.65f, 5530, 1.5f, 1.2f }) + phaseNoise (0.3f)
              + clapper (0.3f, 0.59f), 0.563f },
        // Tech Kit 04
        { snare (274, 0.16f, { 6380, 11680, 0.77f, 4590, 2.4f, 2 }), 0.336f },
        // Tech Kit 05
        { snare (242, 0.2f, { 5490, 12430, 0.48f, 4330, 2.9f, 3.1f }) + clapper (0.3f, 0.64f), 0.3f },
        // Tech Kit 06
        { snare (381, 0.285f, { 5090, 8770, 0.67f, 3500, 3.8f, 2 }) + phaseNoise (0.45f), 0.27f },
        // Trap 01
        { snare (317, 0.21f, { 10060, 8340, 0.77f, 3740, 3.2f, 2 }), 0.254f },
        // Dirt Punch [vlt]
        { snare (336, 0.19f, { 4640, 14160, 0.54f, 2910, 3.8f, 2 }), 0.259f },
        // Elektro 2 [vlt]
        { snare (262, 0.195f, { 9390, 11750, 0.65f, 6560, 4.3f, 4.4f }) + clapper (0.38f, 0.65f), 0.182f },
        // Elektro [vlt]
        { snare (251, 0.095f, { 9440, 14140, 0.77f, 5260, 1.3f, 2 }), 0.309f },
        // Rough [vlt]
        { snare (292, 0.125f, { 6940, 9810, 0.73f, 4330, 1, 4.9f }) + phaseNoise (0.46f)
              + clapper (0.31f, 0.58f), 0.241f },
    };
}

// The toms, low, mid and high, and what the three share.
std::vector<Toms> toms()
{
    // Each row holds the low, mid and high Pad, optionally followed by a fourth element: settings
    // the three share. Toms made "conga-like" or "resonant" add a tone() that repeats the tom's
    // own pitch and length, as in Deep House Kit 02 and Industrial Kit 02 and 03. The tomPitch
    // trait contrasts deep sets, such as Deep House Kit 04 (70/95/125) and Tech Kit 02
    // (68/88/115), with high sets, such as Tech Kit 04 (210/280/370) and Minimal Kit 02
    // (188/254/338).
    return {
        // Deep House Kit 01
        { { tom (92, 0.5f, -0.45f), 0.941f },
          { tom (128, 0.42f, 0.2f), 1 },
          { tom (172, 0.36f, 0.45f), 0.878f },
          sweep (5, 0.08f) + lowpass (2000) },
        // Deep House Kit 02
        { { tom (190, 0.22f, -0.4f) + tone (1, 190, 0.22f) + filter (0, 1800, 1.5f), 0.844f },
          { tom (250, 0.2f, 0.15f) + tone (1, 250, 0.2f) + filter (0, 2200, 1.5f), 0.835f },
          { tom (330, 0.18f, 0.45f) + tone (1, 330, 0.18f) + filter (0, 2800, 1.5f), 0.706f },
          sweep (3, 0.03f) },
        // Deep House Kit 03
        { { tom (110, 0.3f, -0.4f), 0.978f },
          { tom (150, 0.26f, 0.2f), 1 },
          { tom (200, 0.22f, 0.45f), 0.837f },
          sweep (10, 0.04f) },
        // Deep House Kit 04
        { { tom (70, 0.7f, -0.55f), 0.808f },
          { tom (95, 0.6f, 0.1f) + place (0.15f, 0.5f), 0.859f },
          { tom (125, 0.5f, 0.55f), 0.722f },
          sweep (6, 0.1f) },
        // Deep House Kit 05
        { { tom (105, 0.38f, -0.4f), 0.454f },
          { tom (140, 0.33f, 0.15f), 0.497f },
          { tom (185, 0.28f, 0.45f), 0.396f },
          drive (2) },
        // DnB Kit 01
        { { tom (120, 0.3f, -0.35f), 0.727f },
          { tom (160, 0.26f, 0.2f), 0.731f },
          { tom (215, 0.22f, 0.45f), 0.609f } },
        // DnB Kit 02
        { { tom (100, 0.45f, -0.55f), 0.982f },
          { tom (135, 0.4f, 0.2f), 1 },
          { tom (180, 0.34f, 0.55f), 0.877f } },
        // DnB Kit 03
        { { tom (90, 0.3f, -0.2f) + place (-0.2f, 0.1f), 0.534f },
          { tom (120, 0.27f, 0.2f) + place (0.2f, 0.1f), 0.507f },
          { tom (160, 0.24f, 0.25f) + place (0.25f, 0.1f), 0.464f },
          drive (3) },
        // DnB Kit 04
        { { tom (150, 0.3f, -0.45f), 0.779f },
          { tom (200, 0.26f, 0.15f), 0.907f },
          { tom (270, 0.22f, 0.5f), 0.698f },
          sweep (14, 0.05f) },
        // DnB Kit 05
        { { tom (62, 0.35f, -0.4f), 0.7f },
          { tom (85, 0.3f, 0.2f), 0.69f },
          { tom (111, 0.26f, 0.45f), 0.611f } },
        // Electro Kit 01
        { { tom (85, 0.5f, -0.5f), 0.602f },
          { tom (115, 0.42f, 0.15f), 0.653f },
          { tom (155, 0.36f, 0.5f), 0.518f },
          sweep (14, 0.08f) },
        // Industrial Kit 01
        { { tom (80, 0.45f, -0.4f), 0.314f },
          { tom (110, 0.4f, 0.15f), 0.332f },
          { tom (145, 0.35f, 0.45f), 0.271f },
          drive (6) },
        // Industrial Kit 02
        { { tom (85, 0.5f, -0.4f) + tone (1, 85, 0.5f) + lowpass (700, 2), 0.452f },
          { tom (115, 0.45f, 0.15f) + tone (1, 115, 0.45f) + lowpass (900, 2), 0.527f },
          { tom (150, 0.4f, 0.45f) + tone (1, 150, 0.4f) + lowpass (1100, 2), 0.415f } },
        // Industrial Kit 03
        { { tom (110, 0.3f, -0.4f) + tone (3, 110, 0.3f) + lowpass (1200, 1.2f), 0.472f },
          { tom (150, 0.27f, 0.15f) + tone (3, 150, 0.27f) + lowpass (1500, 1.2f), 0.503f },
          { tom (200, 0.24f, 0.45f) + tone (3, 200, 0.24f) + lowpass (1800, 1.2f), 0.421f } },
        // Industrial Kit 04
        { { tom (65, 0.6f, -0.5f), 0.329f },
          { tom (85, 0.5f, 0.15f), 0.364f },
          { tom (110, 0.45f, 0.5f), 0.29f },
          drive (3) },
        // Industrial Kit 05
        { { tom (95, 0.4f, -0.6f), 0.278f },
          { tom (125, 0.35f, 0.2f) + place (0.25f, 0.6f), 0.295f },
          { tom (165, 0.3f, 0.6f), 0.242f },
          drive (10) },
        // Minimal Kit 01
        { { tom (120, 0.2f, -0.4f), 1 },
          { tom (165, 0.17f, 0.2f), 1 },
          { tom (220, 0.14f, 0.45f), 1 } },
        // Minimal Kit 02
        { { tom (188, 0.13f, -0.5f), 0.892f },
          { tom (254, 0.11f, 0.1f) + place (0.2f, 0.3f), 0.939f },
          { tom (338, 0.1f, 0.5f), 0.828f },
          sweep (4, 0.02f) },
        // Minimal Kit 03
        { { tom (130, 0.18f, -0.4f) + tone (1, 130, 0.18f), 0.927f },
          { tom (175, 0.16f, 0.2f) + tone (1, 175, 0.16f), 0.916f },
          { tom (235, 0.14f, 0.45f) + tone (1, 235, 0.14f), 0.804f } },
        // Minimal Kit 04
        { { tom (140, 0.15f, -0.4f), 0.937f },
          { tom (190, 0.13f, 0.2f), 0.959f },
          { tom (250, 0.11f, 0.45f), 0.841f } },
        // Minimal Kit 05
        { { tom (75, 0.4f, -0.4f), 0.83f },
          { tom (101, 0.35f, 0.2f), 0.868f },
          { tom (135, 0.3f, 0.45f), 0.761f } },
        // Rezodo
        { { tom (100, 0.5f, 0) + noiseShare (0.35f) + noise (0.03f, 2500) + combs (0.5f)
                + combBank (1, 100, { 1.0f, 1.59f, 2.14f, 2.65f }, { 0.95f, 0.93f, 0.9f, 0.87f }, 0.8f, -0.45f, 60)
                , 1 },
          { tom (140, 0.42f, 0) + noiseShare (0.35f) + noise (0.03f, 2500) + combs (0.5f)
                + combBank (1, 140, { 1.0f, 1.59f, 2.14f, 2.65f }, { 0.95f, 0.93f, 0.9f, 0.87f }, 0.8f, 0.25f, 80), 1 },
          { tom (190, 0.35f, 0) + noiseShare (0.35f) + noise (0.03f, 2500) + combs (0.5f)
                + combBank (1, 190, { 1.0f, 1.59f, 2.14f, 2.65f }, { 0.95f, 0.93f, 0.9f, 0.87f }, 0.8f, 0.5f, 100)
                , 0.901f } },
        // Tech kit 01
        { { tom (98, 0.32f, -0.4f), 0.652f },
          { tom (131, 0.28f, 0.2f), 0.71f },
          { tom (173, 0.24f, 0.45f), 0.576f } },
        // Tech Kit 02
        { { tom (68, 0.55f, -0.5f), 0.577f },
          { tom (88, 0.5f, 0.2f), 0.593f },
          { tom (115, 0.42f, 0.5f), 0.521f } },
        // Tech Kit 03
        { { tom (138, 0.3f, -0.4f), 0.824f },
          { tom (182, 0.26f, 0.2f), 0.834f },
          { tom (238, 0.22f, 0.45f), 0.711f } },
        // Tech Kit 04
        { { tom (210, 0.15f, -0.45f), 0.549f },
          { tom (280, 0.13f, 0.15f), 0.607f },
          { tom (370, 0.11f, 0.5f), 0.485f },
          sweep (4, 0.02f) },
        // Tech Kit 05
        { { tom (90, 0.45f, -0.6f), 0.527f },
          { tom (120, 0.4f, 0.2f) + place (0.25f, 0.6f), 0.597f },
          { tom (160, 0.35f, 0.6f), 0.49f } },
        // Tech Kit 06
        { { tom (200, 0.3f, -0.2f) + place (-0.2f, 0.1f), 0.656f },
          { tom (270, 0.27f, 0.15f) + place (0.15f, 0.1f), 0.664f },
          { tom (360, 0.24f, 0.25f) + place (0.25f, 0.1f), 0.573f } },
        // Trap 01
        { { tom (80, 0.6f, -0.45f), 0.524f },
          { tom (110, 0.5f, 0.2f), 0.577f },
          { tom (150, 0.42f, 0.5f), 0.472f } },
        // Dirt Punch [vlt]
        { { tom (95, 0.4f, -0.4f), 0.351f },
          { tom (125, 0.35f, 0.2f), 0.361f },
          { tom (165, 0.3f, 0.45f), 0.306f },
          drive (3) },
        // Elektro 2 [vlt]
        { { tom (110, 0.35f, -0.45f), 0.435f },
          { tom (145, 0.3f, 0.2f), 0.473f },
          { tom (195, 0.26f, 0.5f), 0.387f },
          sweep (16, 0.05f) },
        // Elektro [vlt]
        { { tom (160, 0.4f, -0.2f) + place (-0.2f, 0.1f), 0.58f },
          { tom (216, 0.35f, 0.15f) + place (0.15f, 0.1f), 0.557f },
          { tom (288, 0.3f, 0.25f) + place (0.25f, 0.1f), 0.521f } },
        // Rough [vlt]
        { { tom (126, 0.4f, -0.4f), 0.426f },
          { tom (164, 0.35f, 0.2f), 0.436f },
          { tom (214, 0.3f, 0.45f), 0.358f } },
    };
}

// The hats: metal (high-pass Hz and resonance, noise colour Hz and share, grit,
// drive, cluster Hz), decays (closed, pedal, open), volumes (closed, pedal, open).
std::vector<Hats> hats()
{
    // hats for rolls: softer hits attack more slowly
    const ParameterPatch rolls { { "velAttack", -0.6f } };

    // Each row holds the seven-value metal, then three decays, then three volumes, and optionally
    // a shared patch. Deep House Kit 01 reads: high-pass 4890 Hz with resonance 2.34, noise colour
    // 6040 Hz with share 0.64, grit 0, drive 0.5, cluster 322 Hz; decays 0.055, 0.09 and 0.42 s;
    // volumes 0.778, 0.531 and 0.441. The brightness trait lines up with the high-pass figure.
    // Kits called dark set it at 5610 Hz or below (4890 in Deep House Kit 01). Kits called bright
    // set it at 8270 Hz or above (9870 in Industrial Kit 01). Only Trap 01 passes rolls as its
    // shared patch.
    return {
        // Deep House Kit 01
        { { 4890, 2.34f, 6040, 0.64f, 0, 0.5f, 322 }, 0.055f, 0.09f, 0.42f, 0.778f, 0.531f, 0.441f },
        // Deep House Kit 02
        { { 4940, 1.96f, 8870, 0.91f, 0.16f, 0.5f, 529 }, 0.06f, 0.085f, 0.62f, 0.368f, 0.265f, 0.256f },
        // Deep House Kit 03
        { { 9550, 3.17f, 15810, 0.55f, 0.45f, 0.5f, 361 }, 0.036f, 0.07f, 0.6f, 0.261f, 0.179f, 0.182f },
        // Deep House Kit 04
        { { 6200, 2.32f, 15280, 0.61f, 0, 0.5f, 249 }, 0.075f, 0.15f, 0.95f, 0.182f, 0.139f, 0.16f,
          place (0.45f, 0.8f) },
        // Deep House Kit 05
        { { 8820, 1.28f, 9030, 0.4f, 0, 0.5f, 236 }, 0.065f, 0.11f, 0.38f, 0.737f, 0.533f, 0.542f },
        // DnB Kit 01
        { { 9620, 3.47f, 11290, 0.68f, 0, 0.5f, 581 }, 0.036f, 0.065f, 0.34f, 0.461f, 0.313f, 0.282f },
        // DnB Kit 02
        { { 5490, 1.56f, 16290, 0.5f, 0, 0.8f, 310 }, 0.085f, 0.14f, 0.65f, 0.223f, 0.174f, 0.208f,
          place (0.45f, 0.75f) },
        // DnB Kit 03
        { { 5770, 1.06f, 7860, 0.32f, 0, 1.8f, 450 }, 0.045f, 0.08f, 0.7f, 0.66f, 0.443f, 0.331f, place (0.2f, 0.2f) },
        // DnB Kit 04
        { { 6930, 1.86f, 12070, 0.91f, 0, 0.5f, 270 }, 0.06f, 0.13f, 0.36f, 0.347f, 0.222f, 0.271f },
        // DnB Kit 05
        { { 6180, 1.93f, 19180, 0.89f, 0.14f, 0.5f, 457 }, 0.036f, 0.06f, 0.48f, 0.242f, 0.157f, 0.155f },
        // Electro Kit 01
        { { 8990, 1.81f, 11880, 0.34f, 0, 0.5f, 337 }, 0.07f, 0.188f, 0.44f, 0.488f, 0.33f, 0.319f },
        // Industrial Kit 01
        { { 9870, 3.98f, 6800, 0.66f, 0, 3.5f, 337 }, 0.09f, 0.1f, 0.75f, 0.102f, 0.089f, 0.094f },
        // Industrial Kit 02
        { { 4980, 2.21f, 11620, 0.65f, 0.13f, 0.8f, 215 }, 0.05f, 0.13f, 0.35f, 0.151f, 0.086f, 0.109f },
        // Industrial Kit 03
        { { 9810, 1.56f, 8180, 0.95f, 0.26f, 0.5f, 587 }, 0.065f, 0.13f, 0.46f, 0.791f, 0.483f, 0.287f },
        // Industrial Kit 04
        { { 5890, 1.2f, 11480, 0.9f, 0, 3, 366 }, 0.07f, 0.12f, 0.62f, 0.123f, 0.102f, 0.119f },
        // Industrial Kit 05
        { { 8270, 1.38f, 9070, 0.71f, 0.37f, 3.5f, 406 }, 0.1f, 0.094f, 0.48f, 0.104f, 0.095f, 0.085f,
          place (0.5f, 0.8f) },
        // Minimal Kit 01
        { { 5800, 1.28f, 7880, 0.99f, 0.12f, 0.5f, 312 }, 0.036f, 0.08f, 0.8f, 1, 0.675f, 0.66f },
        // Minimal Kit 02
        { { 7380, 1.88f, 13750, 0.48f, 0.04f, 0.5f, 262 }, 0.055f, 0.1f, 0.725f, 0.275f, 0.181f, 0.21f },
        // Minimal Kit 03
        { { 5520, 2.26f, 6870, 0.36f, 0, 0.5f, 242 }, 0.05f, 0.14f, 0.55f, 0.666f, 0.333f, 0.366f },
        // Minimal Kit 04
        { { 9240, 2.48f, 8720, 0.54f, 0, 0.3f, 245 }, 0.036f, 0.065f, 0.7f, 0.695f, 0.495f, 0.415f },
        // Minimal Kit 05
        { { 8040, 4.92f, 18130, 0.64f, 0.02f, 0.5f, 301 }, 0.075f, 0.17f, 1.1f, 0.163f, 0.133f, 0.155f },
        // Rezodo
        { { 7710, 4.37f, 10300, 0.41f, 0, 0.5f, 425 }, 0.09f, 0.085f, 0.38f, 0.23f, 0.197f, 0.223f },
        // Tech kit 01
        { { 7970, 1.56f, 11570, 0.68f, 0, 0.5f, 521 }, 0.036f, 0.07f, 1.3f, 0.497f, 0.307f, 0.266f },
        // Tech Kit 02
        { { 4760, 2.82f, 9110, 1, 0.04f, 1.6f, 231 }, 0.12f, 0.175f, 0.48f, 0.125f, 0.095f, 0.123f },
        // Tech Kit 03
        { { 9790, 1.57f, 6810, 0.95f, 0, 0.5f, 244 }, 0.05f, 0.11f, 0.8f, 0.778f, 0.477f, 0.446f },
        // Tech Kit 04
        { { 6170, 4.43f, 9630, 0.66f, 0.13f, 0.5f, 322 }, 0.07f, 0.1f, 0.46f, 0.133f, 0.1f, 0.131f },
        // Tech Kit 05
        { { 5310, 4.99f, 17940, 0.57f, 0.28f, 0.5f, 475 }, 0.06f, 0.072f, 0.65f, 0.106f, 0.081f, 0.102f,
          place (0.5f, 0.8f) },
        // Tech Kit 06
        { { 5980, 1.11f, 6180, 0.8f, 0, 0.5f, 386 }, 0.11f, 0.14f, 0.6f, 0.505f, 0.406f, 0.461f, place (0.2f, 0.15f) },
        // Trap 01
        { { 7140, 1.14f, 7710, 0.92f, 0.08f, 2.9f, 208 }, 0.036f, 0.065f, 1, 0.442f, 0.282f, 0.173f, rolls },
        // Dirt Punch [vlt]
        { { 5610, 1.85f, 8590, 0.88f, 0, 4.7f, 559 }, 0.09f, 0.2f, 0.36f, 0.112f, 0.089f, 0.112f },
        // Elektro 2 [vlt]
        { { 9040, 1.44f, 8800, 0.37f, 0, 1.3f, 351 }, 0.045f, 0.09f, 0.46f, 0.424f, 0.262f, 0.215f },
        // Elektro [vlt]
        { { 7330, 1.19f, 17070, 0.35f, 0, 1.4f, 227 }, 0.065f, 0.13f, 0.58f, 0.218f, 0.171f, 0.182f,
          place (0.2f, 0.15f) },
        // Rough [vlt]
        { { 7210, 3.38f, 6750, 1, 0.33f, 0.5f, 268 }, 0.13f, 0.18f, 0.6f, 0.192f, 0.154f, 0.159f },
    };
}

// The crashes: length, then metal (as the hats'), or a shimmer of their own.
std::vector<Pad> crashes()
{
    // Most crashes call crash() with a length and a metal in the hats' order. Industrial Kit 04
    // and Rezodo pass only a length and build their own shimmer from highpass, noiseColour, combs
    // with a combBank, or dispersion. Lengths run from 0.9 (Industrial Kit 01) to 3.2 (Minimal Kit
    // 02). The width trait lines up with the crash's place() term. Each kit called wide (Deep
    // House Kit 04, DnB Kit 02, Industrial Kit 05, Tech Kit 05) gives the crash a place() whose
    // second argument is 0.8. The narrow ones (DnB Kit 03, Tech Kit 06, Elektro) use 0.3.
    return {
        // Deep House Kit 01
        { crash (2.2f, { 3390, 1.31f, 10680, 0.9f, 0.38f, 1.6f, 528 }), 0.3f },
        // Deep House Kit 02
        { crash (1.3f, { 3290, 1.92f, 11360, 0.68f, 0.25f, 0.3f, 361 }), 0.261f },
        // Deep House Kit 03
        { crash (2.45f, { 7840, 1.62f, 10950, 0.89f, 0.17f, 0.5f, 545 }), 0.506f },
        // Deep House Kit 04
        { crash (3.05f, { 4430, 2.16f, 15620, 0.85f, 0.12f, 1.3f, 402 }) + place (-0.3f, 0.8f), 0.222f },
        // Deep House Kit 05
        { crash (3.15f, { 4890, 1.01f, 12930, 0.66f, 0.26f, 0.3f, 285 }), 0.379f },
        // DnB Kit 01
        { crash (1.4f, { 7440, 1.48f, 15450, 0.74f, 0.09f, 1.5f, 438 }), 0.202f },
        // DnB Kit 02
        { crash (2.75f, { 7760, 0.97f, 9150, 0.83f, 0.41f, 1.5f, 386 }) + place (-0.3f, 0.8f), 0.514f },
        // DnB Kit 03
        { crash (1.3f, { 6040, 1.58f, 12080, 0.8f, 0.42f, 1.3f, 277 }) + place (-0.15f, 0.3f), 0.223f },
        // DnB Kit 04
        { crash (2.9f, { 7020, 1, 15190, 0.84f, 0.58f, 0.3f, 544 }), 0.918f },
        // DnB Kit 05
        { crash (1.2f, { 5420, 2.35f, 18760, 0.81f, 0.58f, 0.3f, 411 }), 0.209f },
        // Electro Kit 01
        { crash (1.05f, { 3520, 1.24f, 11560, 0.72f, 0.3f, 0.2f, 396 }), 0.233f },
        // Industrial Kit 01
        { crash (0.9f, { 7340, 2.46f, 16110, 0.72f, 0.45f, 0.3f, 296 }), 0.136f },
        // Industrial Kit 02
        { crash (1.9f, { 3950, 2.36f, 9410, 0.79f, 0.4f, 0.3f, 511 }), 0.164f },
        // Industrial Kit 03
        { crash (1.6f, { 6100, 1.17f, 13270, 0.8f, 0.1f, 0.3f, 271 }), 0.312f },
        // Industrial Kit 04
        { crash (2.8f) + highpass (7500, 1.2f) + noiseColour (18000) + combs (0.5f)
              + combBank (3, 1900, { 1.0f, 1.37f, 1.93f, 2.71f }, { 0.55f, 0.55f, 0.5f, 0.5f }, 0.5f, 0.3f, 1500, 13)
              , 0.381f },
        // Industrial Kit 05
        { crash (2.35f, { 6820, 1.1f, 8320, 0.88f, 0.19f, 1.6f, 333 }) + place (-0.4f, 0.8f), 0.211f },
        // Minimal Kit 01
        { crash (1, { 5360, 1.71f, 9940, 0.79f, 0.38f, 1, 467 }), 0.39f },
        // Minimal Kit 02
        { crash (3.2f, { 6180, 1.61f, 11760, 0.69f, 0.27f, 1.1f, 329 }), 0.27f },
        // Minimal Kit 03
        { crash (1.65f, { 4010, 2.2f, 15100, 0.79f, 0.53f, 1.8f, 455 }), 0.243f },
        // Minimal Kit 04
        { crash (1.05f, { 7410, 1.17f, 8910, 0.66f, 0.01f, 1.9f, 596 }), 0.384f },
        // Minimal Kit 05
        { crash (1.15f, { 4020, 2.3f, 19840, 0.89f, 0.28f, 0.3f, 262 }), 0.273f },
        // Rezodo
        { crash (1.3f) + highpass (4500, 1.2f) + noiseColour (12000) + dispersion (0.3f, 0.004f, -12, 0.5f)
              + place (-0.2f, 0.8f), 0.361f },
        // Tech kit 01
        { crash (2.05f, { 6870, 2.3f, 10540, 0.74f, 0.24f, 1.2f, 223 }), 0.193f },
        // Tech Kit 02
        { crash (1.45f, { 4810, 2.09f, 11580, 0.75f, 0.04f, 0.3f, 538 }), 0.188f },
        // Tech Kit 03
        { crash (1.2f, { 7680, 1.36f, 11700, 0.79f, 0.24f, 0.2f, 444 }), 0.494f },
        // Tech Kit 04
        { crash (2.05f, { 6330, 2.4f, 15490, 0.77f, 0.07f, 0.3f, 228 }), 0.161f },
        // Tech Kit 05
        { crash (2.55f, { 3860, 2.02f, 13740, 0.67f, 0.39f, 1.6f, 238 }) + place (-0.35f, 0.8f), 0.146f },
        // Tech Kit 06
        { crash (2.8f, { 5990, 2.34f, 14710, 0.82f, 0.49f, 0.3f, 446 }) + place (0.1f, 0.3f), 0.194f },
        // Trap 01
        { crash (1.45f, { 3540, 0.98f, 10590, 0.83f, 0.22f, 0.2f, 332 }), 0.431f },
        // Dirt Punch [vlt]
        { crash (1.15f, { 6830, 0.96f, 10670, 0.8f, 0.09f, 0.3f, 473 }), 0.796f },
        // Elektro 2 [vlt]
        { crash (1.9f, { 6780, 1.26f, 8620, 0.82f, 0.19f, 0.3f, 252 }), 0.331f },
        // Elektro [vlt]
        { crash (2.05f, { 4670, 1.18f, 14770, 0.67f, 0.31f, 1.2f, 555 }) + place (-0.1f, 0.3f), 0.17f },
        // Rough [vlt]
        { crash (1, { 6570, 2.4f, 12360, 0.72f, 0.6f, 0.3f, 336 }), 0.13f },
    };
}

// Builds a pad's stored patch as its sound, then the shared settings, then level(volume), in that
// order. shared defaults to empty, so every pad apart from the toms passes just the pad. Hats are
// not Pads, so addFactoryKits spells out the same sound, shared, level order for them by hand.
ParameterPatch withVolume (const Pad& pad, const ParameterPatch& shared = {})
{
    // The level term comes last. Each pad therefore carries exactly one level, taken from its Pad,
    // even when shared settings are added. Shared settings hold no level() term in any table
    // shown.
    return pad.sound + shared + level (pad.volume);
}
} // namespace

// Builds every table once, checks that each has one row per kit, and then appends one catalogue
// entry per kit in the order of identities(). Entries are appended with push_back and the kits
// list is never cleared, so each call adds the full set again after whatever the catalogue already
// holds.
void addFactoryKits (FactoryCatalogue& c)
{
    // The kit identities fix how many rows every other table must have (33, one per kit). They
    // also fix which kit each row index stands for.
    const auto kits = identities();
    // Each table function builds and returns a new vector. Calling each one once here, rather than
    // inside the per-kit loop, builds every table a single time.
    const auto kick = kicks(), rim = rims(), snare = snares(), clap = claps(), snare2 = secondSnares();
    // Toms and hats use their own row types, Toms and Hats, because they yield three pads per kit
    // plus shared settings. That is why they are declared apart from the Pad tables above.
    const auto tom = toms();
    const auto hat = hats();
    // The crashes are the last of the eight sound tables; together with the identities they make
    // up the nine tables whose row counts are compared below.
    const auto crash = crashes();

    // Compares each of the eight sound tables against the identities before anything is appended.
    // A table with a missing or extra row throws std::logic_error, and the catalogue is left
    // untouched. Only the counts are compared: rows in the wrong order within a table pass this
    // check.
    for (const size_t size : { kick.size(), rim.size(), snare.size(), clap.size(), snare2.size(), tom.size(),
                               hat.size(), crash.size() })
        if (size != kits.size())
            throw std::logic_error ("every kit table needs one row per kit");

    // The size check has passed, so index i is valid in all nine tables. Entry i combines row i
    // from each of them.
    for (size_t i = 0; i < kits.size(); ++i)
    {
        // One Hats row yields three pads (closed, pedal and open), so it is named once and read
        // three times below.
        const auto& h = hat[i];
        // Each entry holds the identity fields, a list of twelve patches and storesEditorSize. The
        // list runs: kick, rim, snare, clap, second snare, then the toms and hats interleaved (low
        // tom, closed hat, mid tom, pedal hat, high tom, open hat), then the crash. Only the
        // position in this list tells the entry which patch is which, so swapping two items moves
        // those sounds to each other's pads. Each hat is assembled inline in the same sound,
        // shared, level order that withVolume uses for the other pads.
        c.kits.push_back ({ kits[i].fileName, kits[i].genre, kits[i].tempo, kits[i].character, kits[i].traits,
                            { withVolume (kick[i]), withVolume (rim[i]), withVolume (snare[i]), withVolume (clap[i]),
                              withVolume (snare2[i]), withVolume (tom[i].low, tom[i].shared),
                              closedHat (h.metal, h.closedSeconds) + h.shared + level (h.closedVolume),
                              withVolume (tom[i].mid, tom[i].shared),
                              pedalHat (h.metal, h.pedalSeconds) + h.shared + level (h.pedalVolume),
                              withVolume (tom[i].high, tom[i].shared),
                              openHat (h.metal, h.openSeconds) + h.shared + level (h.openVolume),
                              withVolume (crash[i]) },
                            kits[i].storesEditorSize });
    }
}
