/*
 * Draws a strip of twelve pads and turns clicks and typed keys on them into note-ons and note-offs
 * in the processor's keyboard state. resized lays the pads out, and zonesOf splits each pad into a
 * header and a body. The header holds the mute and solo badges and the note's name strip. The body
 * holds a trigger zone above an assignment zone. mousePad and the keyPads bits record what holds
 * each pad, and a pad is released only once nothing holds it. Note events from the keyboard state
 * arrive as bits in the atomic heardNotes. The 16 ms timer folds those bits and the sequencer's
 * triggered rows into each pad's held and flash state, then repaints only what changed.
 */
#include "editor/MainPanel.h"
#include "editor/skin/PaletteColours.h"

#include <utility>

namespace
{
// Pads play notes 36 to 47, one per pad.
constexpr int numPads = 12;
constexpr int firstPadNote = 36;
// In heardNotes, bits 0 to 11 record note-ons and bits 12 to 23 record note-offs.
constexpr int noteOffShift = numPads;
// (1 << 12) - 1 = 4095, which is the twelve low bits.
constexpr juce::uint32 padBitsMask = (1u << numPads) - 1;

// Every caller passes a pad index from 0 to 11, so the shift stays within the 32 bits.
juce::uint32 padBit (int i)
{
    return 1u << i;
}

using Zones = MainPanel::DrumPadComponent::Zones;

// The rows of the badges and the name strip.
juce::Rectangle<int> headerOf (const Zones& zones)
{
    // This is the top of the inner area, as tall as the header (headerHeight).
    return zones.inner.withHeight (zones.nameStrip.getHeight());
}

// The body's colour at a flash: its fill lit toward the highlight.
juce::Colour bodyColour (float flash)
{
    // A flash of 0 gives the bar colour and a flash of 1 gives the full highlight.
    return paletteColours::shell::bar.interpolatedWith (paletteColours::highlight, flash);
}

// What a change of the flash or the hold repaints: the body and its outline.
juce::Rectangle<int> bodyArea (const Zones& zones)
{
    // The extra pixel takes in the half of each outline stroke that lies outside the body, since
    // paintBody draws a 1 px stroke and a 2 px selection stroke on the body's edge.
    return zones.body.expanded (1);
}

void paintHeader (juce::Graphics& g, const Zones& zones, int note, bool muted, bool soloed, bool selected)
{
    using namespace paletteColours;
    g.setFont (juce::Font (11.0f));
    g.setColour (muted ? shell::padMuted : shell::control);
    g.fillRect (zones.muteBadge);
    g.setColour (muted ? textOnLit : textBright);
    g.drawText ("M", zones.muteBadge, juce::Justification::centred, true);

    g.setColour (soloed ? shell::padSoloed : shell::control);
    g.fillRect (zones.soloBadge);
    g.setColour (soloed ? textOnLit : textBright);
    g.drawText ("S", zones.soloBadge, juce::Justification::centred, true);

    const auto& strip = zones.nameStrip;
    // The strip is inset by 1 px on each side, and its width and height are clamped at zero for
    // tiny pads.
    const juce::Rectangle<float> nameStrip ((float) strip.getX() + 1.0f, (float) strip.getY() + 1.0f,
                                            (float) juce::jmax (strip.getWidth() - 2, 0), (float) juce::jmax (strip.getHeight() - 2, 0));
    g.setColour (selected ? highlight : shell::control);
    g.fillRoundedRectangle (nameStrip, 3.0f);
    g.setFont (juce::Font (11.0f, juce::Font::bold));
    g.setColour (selected ? textOnLit : shell::padNoteName);
    // With middle C given as octave 3, note 36 is named "C1".
    g.drawText (juce::MidiMessage::getMidiNoteName (note, true, true, 3), zones.nameStrip, juce::Justification::centred, true);
}

// The body lit by the flash, its outlines, and the name in the assignment zone.
void paintBody (juce::Graphics& g, const Zones& zones, const MainPanel::DrumPadComponent::Pad& pad, bool selected, const juce::String& name)
{
    using namespace paletteColours;
    const auto body = zones.body.toFloat();
    g.setColour (bodyColour (pad.flash));
    g.fillRoundedRectangle (body, 6.0f);
    g.setColour (shell::padOutline);
    g.drawRoundedRectangle (body, 6.0f, 1.0f);

    if (selected)
    {
        g.setColour (highlight);
        g.drawRoundedRectangle (body, 6.0f, 2.0f);
    }

    g.setColour (shell::padAssignment);
    g.fillRoundedRectangle (zones.assignment.toFloat(), 4.0f);

    g.setFont (juce::Font (13.0f, juce::Font::bold));
    // A held pad draws its name in the cut-out colour.
    g.setColour (pad.held ? cutOut : textBright);
    g.drawText (name, zones.assignment, juce::Justification::centred, true);
}
} // namespace

// For a 100 x 80 pad this gives an inner area of 94 x 74, a header 20 high, mute and solo columns
// 18 wide, and a name strip 58 wide. The body is 50 high and starts at y + 27, leaving 4 px below
// the header. Its lower 20 px are the assignment zone and its upper 30 px are the trigger zone.
MainPanel::DrumPadComponent::Zones MainPanel::DrumPadComponent::zonesOf (const Pad& pad)
{
    const auto x = pad.x, y = pad.y;
    const auto innerWidth = juce::jmax (pad.width - 6, 0);
    const auto innerHeight = juce::jmax (pad.height - 6, 0);
    const auto headerHeight = juce::jmin (innerHeight, 20);
    const auto muteWidth = juce::jmin (innerWidth, 18);
    // This can't go negative, because muteWidth never exceeds innerWidth.
    const auto soloWidth = juce::jmin (innerWidth - muteWidth, 18);
    const auto bodyHeight = juce::jmax (innerHeight - headerHeight - 4, 0);
    // The assignment height is truncated, so the body's remainder goes to the trigger zone.
    const auto assignmentHeight = (int) ((float) bodyHeight * 0.4f);

    Zones zones;
    zones.inner = { x + 3, y + 3, innerWidth, innerHeight };
    zones.muteBadge = { x + 4, y + 4, juce::jmax (muteWidth - 2, 0), juce::jmax (headerHeight - 2, 0) };
    zones.soloBadge = { x + 4 + innerWidth - soloWidth, y + 4, juce::jmax (soloWidth - 2, 0), juce::jmax (headerHeight - 2, 0) };
    zones.nameStrip = { x + 3 + muteWidth, y + 3, innerWidth - muteWidth - soloWidth, headerHeight };
    zones.body = { x + 3, y + headerHeight + 7, innerWidth, bodyHeight };
    // The assignment zone and the trigger zone split the body between them with no overlap.
    zones.assignment = zones.body.withTrimmedTop (bodyHeight - assignmentHeight);
    zones.trigger = zones.body.withHeight (bodyHeight - assignmentHeight);
    return zones;
}

MainPanel::DrumPadComponent::DrumPadComponent (ThwomperV2AudioProcessor& p) : processor (p)
{
    // Key presses reach handlePadKey only while the strip has focus.
    setWantsKeyboardFocus (true);
    // It paints the panel's background behind its rounded corners itself, so
    // that a flashing pad repaints nothing of the panel.
    setOpaque (true);

    // The i-th key in padKeyOrder plays pad i.
    for (int i = 0; i < numPads; ++i)
        keyToNote[(int) padKeyOrder[i]] = firstPadNote + i;

    // The constructor registers this listener and the destructor removes it. The timer ticks about
    // sixty times a second.
    processor.keyboardState.addListener (this);
    startTimer (16);
}

MainPanel::DrumPadComponent::~DrumPadComponent()
{
    processor.keyboardState.removeListener (this);

    // Any pad still held by the mouse or a key gets its note-off here, so no note stays on in the
    // keyboard state after the strip is gone.
    for (int i = 0; i < numPads; ++i)
        if (i == mousePad || (keyPads & padBit (i)) != 0)
            processor.keyboardState.noteOff (1, firstPadNote + i, 0.0f);
}

int MainPanel::DrumPadComponent::soundOfPad (int i) const
{
    // An entry outside 0 to numSounds - 1 means the pad plays no sound.
    const auto sound = processor.noteMap[(size_t) i].load();
    return sound >= 0 && sound < numSounds ? sound : -1;
}

// Pads never overlap, and each test is half-open, so at most one pad matches. A point in a gap
// gives -1.
int MainPanel::DrumPadComponent::padAt (juce::Point<float> point) const
{
    for (int i = 0; i < numPads; ++i)
    {
        const auto& pad = pads[(size_t) i];

        if (point.x >= (float) pad.x && point.y >= (float) pad.y && point.x < (float) (pad.x + pad.width)
            && point.y < (float) (pad.y + pad.height))
            return i;
    }

    return -1;
}

void MainPanel::DrumPadComponent::triggerPad (int i)
{
    if (i < 0 || i >= numPads)
        return;

    // The pad lights at once instead of waiting for the timer to hear the note-on.
    auto& pad = pads[(size_t) i];
    pad.held = true;
    pad.flash = 1.0f;
    processor.keyboardState.noteOn (1, firstPadNote + i, 1.0f);
    selectSoundOf (i);
    repaint();
}

// Tells the owner of the sound that pad i plays, when it plays one.
void MainPanel::DrumPadComponent::selectSoundOf (int i)
{
    if (const auto sound = soundOfPad (i); sound >= 0 && onSoundSelected)
        onSoundSelected (sound);
}

// This releases the pad whatever still holds it, clearing both the mouse hold and the key hold.
void MainPanel::DrumPadComponent::releasePad (int i)
{
    if (i < 0 || i >= numPads)
        return;

    if (mousePad == i)
        mousePad = -1;

    keyPads &= ~padBit (i);
    pads[(size_t) i].held = false;
    processor.keyboardState.noteOff (1, firstPadNote + i, 0.0f);
    repaint();
}

bool MainPanel::DrumPadComponent::handlePadKey (int keyCode)
{
    // Windows reports letter keys by their upper-case code, X11 by the typed character.
    const auto code = keyCode >= 'a' && keyCode <= 'z' ? keyCode - 'a' + 'A' : keyCode;
    // The function returns false when no pad uses the key.
    const auto found = keyToNote.find (code);

    if (found == keyToNote.end())
        return false;

    // A held key repeats its press (the X server's auto-repeat) without a
    // release: the pad plays once per press of the key, as a held pad does.
    const auto pad = found->second - firstPadNote;
    // On the first press the pad's bit is clear, so it triggers. Auto-repeats after that find the
    // bit set and the key down, so they only keep it set.
    const auto isRepeat = (keyPads & padBit (pad)) != 0 && juce::KeyPress::isKeyCurrentlyDown (code);

    if (! isRepeat)
        triggerPad (pad);

    keyPads |= padBit (pad);
    return true;
}

// This releases the pad only when neither the mouse nor any key holds it.
void MainPanel::DrumPadComponent::letGo (int i)
{
    if (i != mousePad && (keyPads & padBit (i)) == 0)
        releasePad (i);
}

void MainPanel::DrumPadComponent::releaseKeyPad (int i)
{
    if ((keyPads & padBit (i)) == 0)
        return;

    keyPads &= ~padBit (i);
    letGo (i);
}

// Key-up events can be missed, so each mapped key that is no longer down gives up its pad. The
// range check keeps padBit within the twelve pads.
void MainPanel::DrumPadComponent::releaseUpKeys()
{
    for (const auto& [keyCode, note] : keyToNote)
        if (note >= firstPadNote && note < firstPadNote + numPads && ! juce::KeyPress::isKeyCurrentlyDown (keyCode))
            releaseKeyPad (note - firstPadNote);

    repaint();
}

// Without focus no key-up arrives, so every pad held by a key is let go.
void MainPanel::DrumPadComponent::focusLost (FocusChangeType)
{
    for (int i = 0; i < numPads; ++i)
        releaseKeyPad (i);
}

//==============================================================================
void MainPanel::DrumPadComponent::resized()
{
    // The width minus the 8 px margins and the 11 gaps of 6 px is split twelve ways. At 1000 px
    // this gives (984 - 66) / 12 = 76, with the last pad ending at 986.
    const auto padWidth = (juce::jmax (getWidth() - 16, 0) - 66) / 12;
    const auto padHeight = juce::jmax (getHeight() - 16, 0);

    for (int i = 0; i < numPads; ++i)
    {
        auto& pad = pads[(size_t) i];
        pad.x = 8 + i * (padWidth + 6);
        pad.y = 8;
        pad.width = padWidth;
        pad.height = padHeight;
    }
}

void MainPanel::DrumPadComponent::mouseDown (const juce::MouseEvent& e)
{
    const auto p = padAt (e.position);

    if (p < 0)
        return;

    const auto position = e.position.toInt();
    const auto zones = zonesOf (pads[(size_t) p]);
    const auto sound = soundOfPad (p);

    // The zones are tested in this order. A click outside every zone does nothing.
    if (zones.nameStrip.contains (position))
    {
        selectSoundOf (p);
    }
    else if (zones.muteBadge.contains (position) || zones.soloBadge.contains (position))
    {
        // Mute and solo apply to the pad's sound, so they do nothing on a pad without one.
        if (sound < 0)
            return;

        if (zones.muteBadge.contains (position))
            processor.togglePadMute (sound);
        else
            processor.togglePadSolo (sound);
    }
    else if (zones.assignment.contains (position))
    {
        // A pad without a sound sits between the last sound and the first:
        // a step forward gives it sound 0, a step back sound 11.
        const auto back = e.mods.isRightButtonDown();
        // Going forward from sound 11 gives 0, back from 0 gives (0 + 11) % 12 = 11, and a pad
        // without a sound goes to 0 forward or 11 back.
        const auto next = sound < 0 ? (back ? numSounds - 1 : 0) : (sound + (back ? numSounds - 1 : 1)) % numSounds;
        processor.setNoteMapEntry (p, next);
    }
    else if (zones.trigger.contains (position))
    {
        // A press of a second pointer lets go of the first one's pad.
        if (mousePad >= 0)
            letGo (std::exchange (mousePad, -1));

        // This happens after any earlier mouse-held pad has been let go, so mousePad names at most
        // one pad.
        triggerPad (p);
        mousePad = p;
        // triggerPad has already repainted.
        return;
    }
    else
    {
        return;
    }

    repaint();
}

// mousePad is cleared first, so letGo then checks only the keys.
void MainPanel::DrumPadComponent::mouseUp (const juce::MouseEvent&)
{
    if (mousePad >= 0)
        letGo (std::exchange (mousePad, -1));
}

juce::String MainPanel::DrumPadComponent::getTooltip()
{
    const auto position = getMouseXYRelative();
    const auto p = padAt (position.toFloat());

    if (p < 0)
        return {};

    // What a click there does, zone by zone as mouseDown tells them apart.
    const auto zones = zonesOf (pads[(size_t) p]);
    const auto sound = soundOfPad (p);

    // Triggering and reassigning work on a pad without a sound, so they are checked before that
    // case returns no tip.
    if (zones.trigger.contains (position))
        return "Trigger Sound";
    if (zones.assignment.contains (position))
        return "Assign the Next Sound to This Pad (Right-Click: Previous)";
    if (sound < 0)
        return {};
    if (zones.nameStrip.contains (position))
        return "Edit Sound";
    if (zones.muteBadge.contains (position))
        return processor.sounds[(size_t) sound].muted.load() ? "Unmute Sound" : "Mute Sound";
    if (zones.soloBadge.contains (position))
        return processor.sounds[(size_t) sound].soloed.load() ? "Unsolo Sound" : "Solo Sound";

    return {};
}

//==============================================================================
void MainPanel::DrumPadComponent::paint (juce::Graphics& g)
{
    // The component is opaque, so the four 10 x 10 corners outside the rounded strip are filled
    // with the background gradient.
    constexpr int corner = 10;
    g.setGradientFill (cornerBackground);

    for (const auto& area : { getLocalBounds().removeFromTop (corner), getLocalBounds().removeFromBottom (corner) })
    {
        g.fillRect (area.withWidth (corner));
        // This keeps the rightmost 10 px of the row.
        g.fillRect (area.withTrimmedLeft (area.getWidth() - corner));
    }

    const auto bounds = getLocalBounds().toFloat();
    g.setColour (paletteColours::cutOut);
    g.fillRoundedRectangle (bounds, 10.0f);
    g.setColour (paletteColours::shell::padStripOutline);
    g.drawRoundedRectangle (bounds, 10.0f, 1.0f);

    for (int i = 0; i < numPads; ++i)
    {
        const auto& pad = pads[(size_t) i];
        const auto zones = zonesOf (pad);
        // A flash repaints its pad's body only.
        const bool header = g.clipRegionIntersects (headerOf (zones)), body = g.clipRegionIntersects (bodyArea (zones));

        // A pad outside the region being repainted is skipped. After a repaint of the body alone,
        // its header is left as it was.
        if (! header && ! body)
            continue;

        const auto label = labelOf (i);

        if (header)
            paintHeader (g, zones, firstPadNote + i, label.muted, label.soloed, label.selected);

        if (body)
            paintBody (g, zones, pad, label.selected, label.name);
    }
}

// For a pad without a sound, only the name is set, as "Pad n" numbered from 1.
MainPanel::DrumPadComponent::Label MainPanel::DrumPadComponent::labelOf (int i) const
{
    Label label;
    label.sound = soundOfPad (i);

    if (label.sound < 0)
    {
        label.name = "Pad " + juce::String (i + 1);
        return label;
    }

    const auto& sound = processor.sounds[(size_t) label.sound];
    label.muted = sound.muted.load();
    label.soloed = sound.soloed.load();
    label.selected = label.sound == selectedSound;
    label.name = processor.getSoundName (label.sound);

    // An unnamed sound shows its number counted from 1.
    if (label.name.isEmpty())
        label.name = juce::String (label.sound + 1);

    return label;
}

//==============================================================================
// A note-on forgets an earlier note-off of its pad, so that the timer knows
// which came last.
void MainPanel::DrumPadComponent::handleNoteOn (juce::MidiKeyboardState*, int, int note, float)
{
    if (note < firstPadNote || note >= firstPadNote + numPads)
        return;

    const auto bit = padBit (note - firstPadNote);
    auto heard = heardNotes.load();

    // The loop sets the pad's note-on bit and clears its note-off bit in one atomic step. For pad
    // 2 that sets bit 2 and clears bit 14.
    while (! heardNotes.compare_exchange_weak (heard, (heard | bit) & ~(bit << noteOffShift))) {}
}

void MainPanel::DrumPadComponent::handleNoteOff (juce::MidiKeyboardState*, int, int note, float)
{
    // The note-on bit is left set. A press and a release within one tick then leave both bits, and
    // the timer applies the note-on before the note-off, so the flash still shows.
    if (note >= firstPadNote && note < firstPadNote + numPads)
        heardNotes.fetch_or (padBit (note - firstPadNote) << noteOffShift);
}

// Repaints only the bodies whose picture changed (the end of a fade changes
// the flash but no longer the colour), as one rectangle: a clip of one
// rectangle is the cheapest for the framework to draw through.
void MainPanel::DrumPadComponent::timerCallback()
{
    juce::Rectangle<int> changed;
    // exchange(0) takes each event exactly once, including events that arrive during the tick,
    // which wait for the next one.
    const auto sequencerHits = (juce::uint32) processor.triggeredRows.exchange (0);
    const auto heard = heardNotes.exchange (0);
    const auto noteOns = heard & padBitsMask;
    const auto noteOffs = (heard >> noteOffShift) & padBitsMask;

    for (int i = 0; i < numPads; ++i)
    {
        auto& pad = pads[(size_t) i];
        const auto before = pad;

        if ((noteOns & padBit (i)) != 0)
        {
            pad.held = true;
            pad.flash = 1.0f;
        }

        if ((noteOffs & padBit (i)) != 0)
            pad.held = false;

        // A sequencer hit flashes the pad without holding it.
        if ((sequencerHits & padBit (i)) != 0)
        {
            pad.held = false;
            pad.flash = 1.0f;
        }

        // Starting from 1, the flash falls below 0.001 after 43 ticks, since 0.85^43 is about
        // 0.0009. That is roughly 0.7 s at 16 ms a tick, and then the flash snaps to 0.
        if (pad.held)
            pad.flash = 1.0f;
        else if (pad.flash > 0.001f)
            pad.flash = pad.flash * 0.85f < 0.001f ? 0.0f : pad.flash * 0.85f;

        // Colours are compared rather than flash values, because late in a fade the flash still
        // changes while the interpolated colour doesn't.
        if (pad.held != before.held || bodyColour (pad.flash) != bodyColour (before.flash))
            changed = changed.getUnion (bodyArea (zonesOf (pad)));

        // A preset load, the host, the sequencer view or a rename may have
        // changed what the pad is labelled with.
        if (auto label = labelOf (i); label != shownLabels[(size_t) i])
        {
            // The inner area plus one pixel covers the header, the body and their outlines.
            changed = changed.getUnion (zonesOf (pad).inner.expanded (1));
            shownLabels[(size_t) i] = std::move (label);
        }
    }

    // One union rectangle may also take in unchanged pads that lie between changed ones.
    if (! changed.isEmpty())
        repaint (changed);
}
