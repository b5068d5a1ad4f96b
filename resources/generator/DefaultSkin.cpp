#include "DefaultSkin.h"
#include "editor/skin/SkinLayout.h"

namespace
{
void addControlOffsets (SkinLayout& skin, juce::Point<int> offset, std::initializer_list<const char*> keys)
{
    for (const auto* key : keys)
        skin.positions[juce::String ("control/") + key] = offset;
}

SkinLayout defaultContent()
{
    auto skin = SkinLayout::fromText ({});
    skin.canvasWidth = 1624;
    skin.canvasHeight = 1040;

    const struct { const char* name; int x, y, width, height; } stages[] = {
        { "velocity", 16, 56, 184, 392 },    { "synthesis", 208, 56, 1368, 264 }, { "dispersion", 208, 336, 1368, 112 },
        { "resonators", 16, 464, 1560, 232 }, { "finish", 16, 712, 1560, 152 },
    };

    for (const auto& stage : stages)
    {
        skin.positions[stage.name] = { stage.x, stage.y };
        skin.sizes[stage.name] = { stage.width, stage.height };
    }

    const struct { const char* name; int width, height, offsetX, offsetY; } subSections[] = {
        { "osc", 448, 120, 13, 13 },          { "waveform", 72, 95, -12, 8 },      { "pitch envelope", 536, 120, 11, 9 },
        { "noise envelope", 488, 120, 13, 13 }, { "clapper", 136, 120, 7, 13 },    { "filter", 352, 120, 13, 119 },
        { "scope", 888, 112, 8, 16 },         { "dist", 85, 113, 13, 25 },         { "eq", 297, 113, 25, 25 },
        { "output", 243, 113, 19, 25 },       { "resonator 1", 480, 200, 85, -25 }, { "resonator 2", 480, 200, 45, -25 },
        { "resonator 3", 480, 200, 5, -25 },
    };

    for (const auto& section : subSections)
    {
        skin.sizes[section.name] = { section.width, section.height };
        skin.positions[juce::String (section.name) + "/offset"] = { section.offsetX, section.offsetY };
    }

    skin.positions["filter/anchored"] = { 0, 0 };

    addControlOffsets (skin, { 0, 8 }, { "source-mix", "osc-pitch", "osc-decay", "osc-shape", "osc-fm", "noise-attack",
                                         "noise-decay", "noise-shape", "noise-colour", "noise-filter-envelope", "noise-stereo",
                                         "pitch-envelope-amount", "pitch-envelope-attack", "pitch-envelope-decay",
                                         "pitch-envelope-shape", "pitch-follow", "clapper-length", "clapper-strength",
                                         "filter-cutoff", "filter-resonance", "filter-type", "eq-frequency", "eq-gain", "eq-q",
                                         "output-volume", "output-pan", "resonator-1-shift", "resonator-2-shift",
                                         "resonator-3-shift" });
    addControlOffsets (skin, { 0, 0 }, { "osc-load-sample", "resonator-1-grid", "resonator-2-grid", "resonator-3-grid",
                                         "resonator-1-level", "resonator-2-level", "resonator-3-level" });
    addControlOffsets (skin, { 0, 16 }, { "resonator-1-highpass", "resonator-2-highpass", "resonator-3-highpass" });
    addControlOffsets (skin, { 0, -8 }, { "resonator-1-pan", "resonator-2-pan", "resonator-3-pan" });
    addControlOffsets (skin, { 8, 8 }, { "finish-drive", "velocity-volume" });
    addControlOffsets (skin, { 8, 16 }, { "velocity-cutoff" });
    addControlOffsets (skin, { 8, 24 }, { "velocity-pitch-envelope" });
    addControlOffsets (skin, { 8, 32 }, { "velocity-attack" });
    addControlOffsets (skin, { 8, 40 }, { "velocity-decay" });
    addControlOffsets (skin, { 8, 48 }, { "velocity-noise" });
    addControlOffsets (skin, { 8, 56 }, { "velocity-osc" });
    addControlOffsets (skin, { 128, 0 }, { "dispersion-delay", "dispersion-phase-warp" });
    addControlOffsets (skin, { 120, 0 }, { "dispersion-feedback" });
    addControlOffsets (skin, { 104, 0 }, { "dispersion-motion-depth" });
    addControlOffsets (skin, { 96, 0 }, { "dispersion-motion-rate" });
    addControlOffsets (skin, { 88, 0 }, { "dispersion-time" });
    addControlOffsets (skin, { 80, 0 }, { "dispersion-diffuse-a" });
    addControlOffsets (skin, { 72, 0 }, { "dispersion-diffuse-b" });
    addControlOffsets (skin, { -80, 0 }, { "dispersion-mix" });
    addControlOffsets (skin, { -16, 64 }, { "resonators-mix" });
    addControlOffsets (skin, { -104, 0 }, { "resonators-power" });
    addControlOffsets (skin, { -576, -32 }, { "dispersion-power" });

    for (const auto* grid : { "resonator-1-grid", "resonator-2-grid", "resonator-3-grid" })
        skin.sizes[juce::String ("control-size/") + grid] = { 468, 106 };

    // Keys of older layouts, kept so that a skin model can migrate them.
    addControlOffsets (skin, { 0, 0 }, { "2", "137", "178", "resonator-grid-1" });
    addControlOffsets (skin, { 0, 8 }, { "143", "145", "147", "149", "151", "153", "167", "169", "171", "173", "175", "unknown-143" });
    addControlOffsets (skin, { 8, 8 }, { "191" });
    addControlOffsets (skin, { 8, 16 }, { "193" });
    addControlOffsets (skin, { 8, 24 }, { "195" });
    addControlOffsets (skin, { 8, 32 }, { "197" });
    addControlOffsets (skin, { 8, 40 }, { "199" });
    addControlOffsets (skin, { 8, 48 }, { "203" });
    addControlOffsets (skin, { 8, 56 }, { "201" });
    addControlOffsets (skin, { 128, 0 }, { "25", "43", "unknown-25" });
    addControlOffsets (skin, { 120, 0 }, { "27" });
    addControlOffsets (skin, { 104, 0 }, { "37" });
    addControlOffsets (skin, { 96, 0 }, { "39" });
    addControlOffsets (skin, { 88, 0 }, { "31" });
    addControlOffsets (skin, { 80, 0 }, { "33" });
    addControlOffsets (skin, { 72, 0 }, { "35" });
    addControlOffsets (skin, { -16, 0 }, { "99" });
    addControlOffsets (skin, { -32, 40 }, { "45" });
    addControlOffsets (skin, { -80, 0 }, { "29" });
    addControlOffsets (skin, { -96, 8 }, { "141" });
    addControlOffsets (skin, { -576, -32 }, { "140" });

    skin.palette = { { "velocity", juce::Colour (0xffd68e3d) }, { "synthesis", juce::Colour (0xff3bd9ff) },
                     { "dispersion", juce::Colour (0xffb1e6eb) }, { "resonators", juce::Colour (0xff95ebb0) },
                     { "finish", juce::Colour (0xfffef831) } };
    return skin;
}
} // namespace

// The text the skin model saves, ended by CR LF.
juce::String defaultSkinText()
{
    return defaultContent().toText() + "\r\n";
}
