// The drum pads of a real editor in a window scaled to three quarters of the
// skin's canvas, so that every press goes through the window's peer and the
// panel's transform: what each zone of a pad does, which notes stay on after
// presses, releases and keys, how hits from the host and the sequencer light
// the pads, what a flash repaints, their geometry and their picture.

#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"
#include "tests/editor/StateChangeCounter.h"

#include <cmath>

namespace
{
using Rect = juce::Rectangle<int>;
using Strip = MainPanel::DrumPadComponent;

constexpr int blockSize = 512;
const juce::Colour accent (0xff34d1ff), bodyColour (0xff1c1f26), idleBadge (0xff3a3f4b);

class DrumPads : public testing::Test
{
protected:
    void SetUp() override
    {
        processor.prepareToPlay (48000.0, blockSize);
        processor.addListener (&stateChanges);
        editor = std::make_unique<ThwomperV2AudioProcessorEditor> (processor);
        editor->setSize (1218, 780);   // the 1624 x 1040 canvas at 0.75
        window = std::make_unique<gui::DesktopWindow> (*editor);
        ASSERT_EQ (strip().pads[0].width, 126);
    }

    void TearDown() override
    {
        window.reset();
        editor.reset();
        processor.removeListener (&stateChanges);
        processor.releaseResources();
    }

    Strip& strip() { return editor->mainPanel.pads; }

    // The window position of a point given relative to pad i's top left corner.
    juce::Point<float> onPad (int i, float dx, float dy)
    {
        const auto& pad = strip().pads[(size_t) i];
        return editor->getLocalPoint (&strip(), juce::Point<float> ((float) pad.x + dx, (float) pad.y + dy));
    }

    bool noteOn (int note) { return processor.keyboardState.isNoteOn (1, note); }

    // The pads' notes that are on, as "36 41" (empty: none).
    juce::String padNotesOn()
    {
        juce::StringArray on;

        for (int note = 36; note < 48; ++note)
            if (noteOn (note))
                on.add (juce::String (note));

        return on.joinIntoString (" ");
    }

    // One block as a host plays it; returns the MIDI it sends on.
    juce::MidiBuffer playBlock (const juce::MidiBuffer& hostMidi = {})
    {
        juce::AudioBuffer<float> audio (processor.getTotalNumOutputChannels(), blockSize);
        auto midi = hostMidi;
        processor.processBlock (audio, midi);
        return midi;
    }

    gui::Initialiser gui;
    ThwomperV2AudioProcessor processor;
    StateChangeCounter stateChanges;
    std::unique_ptr<ThwomperV2AudioProcessorEditor> editor;
    std::unique_ptr<gui::DesktopWindow> window;
};

// The note events of a MIDI buffer, as "on 40, off 40".
juce::String noteEvents (const juce::MidiBuffer& midi)
{
    juce::StringArray events;

    for (const auto metadata : midi)
    {
        const auto message = metadata.getMessage();

        if (message.isNoteOnOrOff())
            events.add ((message.isNoteOn() ? "on " : "off ") + juce::String (message.getNoteNumber()));
    }

    return events.joinIntoString (", ");
}

juce::MidiBuffer hostNotes (std::initializer_list<juce::MidiMessage> messages)
{
    juce::MidiBuffer midi;
    int position = 0;

    for (const auto& message : messages)
        midi.addEvent (message, position++);

    return midi;
}

//==============================================================================
TEST_F (DrumPads, EachZoneOfAPadDoesWhatItSaysWithEitherButton)
{
    const auto left = juce::ModifierKeys::leftButtonModifier, right = juce::ModifierKeys::rightButtonModifier;
    // Each tooltip says what a click there does.
    const auto* assignTip = "Assign the Next Sound to This Pad (Right-Click: Previous)";
    // Pad 3 plays sound 7, pad 9 sound 11, pad 10 sound 0, pad 11 nothing.
    const std::array<int, 12> noteMap { 0, 1, 2, 7, 4, 5, 6, 7, 8, 11, 0, 12 };

    // Positions within a 126 x 84 pad: mute badge x 4..19, solo badge x
    // 106..121, name strip x 21..104, all three y 4..21 (the strip 3..22);
    // a 4-pixel gap y 23..26; the trigger zone y 27..59, the assignment zone 60..80.
    const struct
    {
        const char* what;
        int pad;
        float dx, dy;
        juce::ModifierKeys button;
        int selected = -1, muted = -1, soloed = -1;   // the sound, -1 none
        int mappedPad = -1, mappedTo = -1;            // a note-map entry written
        int note = -1;                                // the note held while pressed
        const char* tooltip = nullptr;                // when given (away from a zone's edge)
    } cases[] = {
        { "name strip", 3, 60.5f, 10.5f, left, 7, -1, -1, -1, -1, -1, "Edit Sound" },
        { "name strip, right button", 3, 21.5f, 3.5f, right, 7 },
        { "mute badge", 3, 10.5f, 10.5f, left, -1, 7, -1, -1, -1, -1, "Mute Sound" },
        { "mute badge's last pixel", 3, 19.5f, 21.5f, right, -1, 7 },
        { "solo badge", 3, 115.5f, 10.5f, left, -1, -1, 7, -1, -1, -1, "Solo Sound" },
        { "solo badge, right button", 3, 106.5f, 4.5f, right, -1, -1, 7 },
        { "margin around the mute badge", 3, 3.5f, 10.5f, left },
        { "margin below the solo badge", 3, 110.5f, 22.5f, left },
        { "assignment zone steps up", 5, 60.5f, 70.5f, left, -1, -1, -1, 5, 6, -1, assignTip },
        { "assignment zone's first row", 5, 4.5f, 60.5f, left, -1, -1, -1, 5, 6 },
        { "assignment zone's last row", 5, 122.5f, 80.5f, left, -1, -1, -1, 5, 6 },
        { "right button steps down", 5, 60.5f, 70.5f, right, -1, -1, -1, 5, 4 },
        { "sound 11 steps up to 0", 9, 60.5f, 70.5f, left, -1, -1, -1, 9, 0 },
        { "sound 0 steps down to 11", 10, 60.5f, 70.5f, right, -1, -1, -1, 10, 11 },
        { "trigger zone", 3, 60.5f, 40.5f, left, 7, -1, -1, -1, -1, 39, "Trigger Sound" },
        { "trigger zone's first row", 4, 3.5f, 27.5f, left, 4, -1, -1, -1, -1, 40 },
        { "trigger zone's last row, right button", 4, 122.5f, 59.5f, right, 4, -1, -1, -1, -1, 40 },
        { "gap above the body", 4, 60.5f, 24.5f, left, -1, -1, -1, -1, -1, -1, "" },
        { "pad border", 4, 1.5f, 40.5f, left, -1, -1, -1, -1, -1, -1, "" },
        { "between two pads", 4, 129.5f, 40.5f, left, -1, -1, -1, -1, -1, -1, "" },
        { "pad without a sound: name strip", 11, 60.5f, 10.5f, left, -1, -1, -1, -1, -1, -1, "" },
        { "pad without a sound: mute badge", 11, 10.5f, 10.5f, left },
        { "pad without a sound: solo badge", 11, 115.5f, 10.5f, left },
        { "pad without a sound steps up to 0", 11, 60.5f, 70.5f, left, -1, -1, -1, 11, 0, -1, assignTip },
        { "pad without a sound steps down to 11", 11, 60.5f, 70.5f, right, -1, -1, -1, 11, 11 },
        { "pad without a sound plays its note", 11, 60.5f, 40.5f, left, -1, -1, -1, -1, -1, 47, "Trigger Sound" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        processor.keyboardState.reset();
        strip().selectedSound = -1;
        stateChanges.announcements = 0;

        for (int i = 0; i < 12; ++i)
        {
            processor.noteMap[(size_t) i] = noteMap[(size_t) i];
            processor.sounds[(size_t) i].muted = processor.sounds[(size_t) i].soloed = false;
        }

        const auto position = onPad (c.pad, c.dx, c.dy);
        window->mouseMove (position);
        if (c.tooltip != nullptr)
        {
            // A tooltip is for where the pointer is on the screen (whole pixels), not the last event.
            juce::Desktop::setMousePosition (editor->localPointToGlobal (position).roundToInt());
            EXPECT_EQ (strip().getTooltip(), c.tooltip);
        }

        window->mouseDown (position, c.button);

        EXPECT_EQ (padNotesOn(), c.note < 0 ? juce::String() : juce::String (c.note));
        EXPECT_EQ (editor->mainPanel.getSelectedSound(), c.selected);

        for (int sound = 0; sound < 12; ++sound)
        {
            EXPECT_EQ (processor.sounds[(size_t) sound].muted.load(), sound == c.muted) << sound;
            EXPECT_EQ (processor.sounds[(size_t) sound].soloed.load(), sound == c.soloed) << sound;
        }

        for (int i = 0; i < 12; ++i)
            EXPECT_EQ (processor.noteMap[(size_t) i].load(), i == c.mappedPad ? c.mappedTo : noteMap[(size_t) i]) << "pad " << i;

        const bool edit = c.muted >= 0 || c.soloed >= 0 || c.mappedPad >= 0;
        EXPECT_EQ (stateChanges.announcements, edit ? 1 : 0) << "an edit of the kit tells the host";

        window->mouseUp (position);
        EXPECT_EQ (padNotesOn(), "");
    }

    // Over a badge that is on, a click turns it off, and the tooltip says so.
    processor.sounds[7].muted = processor.sounds[7].soloed = true;

    for (const auto& [dx, tooltip] : { std::pair { 10.5f, "Unmute Sound" }, { 115.5f, "Unsolo Sound" } })
    {
        const auto position = onPad (3, dx, 10.5f);
        window->mouseMove (position);
        juce::Desktop::setMousePosition (editor->localPointToGlobal (position).roundToInt());
        EXPECT_EQ (strip().getTooltip(), tooltip);
    }
}

TEST_F (DrumPads, TheMouseReleasesThePadItPressedWhereverThePointerIsThen)
{
    const struct
    {
        const char* where;
        juce::Point<float> release;
    } cases[] = {
        { "on the pad", onPad (4, 60.5f, 40.5f) },
        { "outside the strip", { 300.0f, 20.0f } },
        { "outside the window", { -50.0f, 900.0f } },
        { "over another pad's trigger zone", onPad (7, 60.5f, 40.5f) },
        { "over another pad's assignment zone", onPad (9, 60.5f, 70.5f) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.where);
        const auto noteMap = processor.noteMap[9].load();
        window->mouseMove (onPad (4, 60.5f, 40.5f));
        window->mouseDown (onPad (4, 60.5f, 40.5f));
        EXPECT_EQ (noteEvents (playBlock()), "on 40");

        window->mouseDrag (c.release);
        window->mouseUp (c.release);
        EXPECT_EQ (padNotesOn(), "");
        EXPECT_EQ (noteEvents (playBlock()), "off 40") << "the host hears the note end";
        EXPECT_EQ (processor.noteMap[9].load(), noteMap) << "a release is no press";

        for (const auto& pad : strip().pads)
            EXPECT_FALSE (pad.held);
    }
}

TEST_F (DrumPads, KeysPlayTheirPadsUntilTheyGoUpOrTheStripLosesTheFocus)
{
    ASSERT_TRUE (window->focusOn (strip()));
    const auto typed = [] (char c) { return juce::KeyPress (c, {}, (juce::juce_wchar) c); };

    // The window system reports a letter by its character (X11) or its upper-case code (Windows).
    const struct
    {
        juce::KeyPress key;
        const char* notes;
    } cases[] = {
        { typed ('q'), "36" },
        { juce::KeyPress ('Q', {}, 'Q'), "36" },
        { typed ('2'), "37" },
        { typed ('e'), "40" },
        { typed ('7'), "46" },
        { typed ('u'), "47" },
        { juce::KeyPress ('U', juce::ModifierKeys::shiftModifier, 'U'), "47" },
        { typed ('1'), "" },
        { typed ('a'), "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.key.getTextDescription());
        EXPECT_EQ (window->pressKey (c.key), juce::String (c.notes).isNotEmpty());
        EXPECT_EQ (padNotesOn(), c.notes);
        window->keyStateChanged (false);   // no key is down on the display
        EXPECT_EQ (padNotesOn(), "");
    }

    // A key going up lets go of the keys' pads only: not of the pad the mouse
    // holds, nor of a note the host holds.
    window->mouseMove (onPad (5, 60.5f, 40.5f));
    window->mouseDown (onPad (5, 60.5f, 40.5f));
    playBlock (hostNotes ({ juce::MidiMessage::noteOn (1, 38, (juce::uint8) 100) }));
    ASSERT_TRUE (window->pressKey (typed ('q')));
    ASSERT_TRUE (window->pressKey (typed ('5')));
    EXPECT_EQ (padNotesOn(), "36 38 41 42");
    window->keyStateChanged (false);
    EXPECT_EQ (padNotesOn(), "38 41");
    EXPECT_TRUE (strip().pads[5].held);
    window->mouseUp (onPad (5, 60.5f, 40.5f));
    EXPECT_EQ (padNotesOn(), "38");
    playBlock (hostNotes ({ juce::MidiMessage::noteOff (1, 38) }));

    // The strip losing the focus lets go of the keys' pads: their keys' releases go elsewhere now.
    ASSERT_TRUE (window->pressKey (typed ('t')));
    window->peer().handleFocusLoss();
    EXPECT_EQ (padNotesOn(), "");
    EXPECT_EQ (noteEvents (playBlock()), "on 43, off 43");
}

// Real keys held down on the X server: each pad goes when its own key goes up.
TEST_F (DrumPads, AKeyGoingUpReleasesItsOwnPadWhileOtherKeysStayDown)
{
    ASSERT_TRUE (window->focusOn (strip()));
    // Whatever happens here, no key stays down on the display for the tests after.
    const juce::ScopeGuard keysUp { [this] { for (auto key : { 'q', 'w', '5' }) window->letGoOfKey (key); } };

    ASSERT_TRUE (window->holdKey ('q'));
    ASSERT_TRUE (window->holdKey ('w'));
    ASSERT_TRUE (window->holdKey ('5'));
    EXPECT_EQ (padNotesOn(), "36 38 42");

    ASSERT_TRUE (window->letGoOfKey ('w'));
    EXPECT_EQ (padNotesOn(), "36 42");
    ASSERT_TRUE (window->letGoOfKey ('q'));
    EXPECT_EQ (padNotesOn(), "42");

    // The window losing the focus while the key is still down.
    window->peer().handleFocusLoss();
    EXPECT_EQ (padNotesOn(), "");
    ASSERT_TRUE (window->letGoOfKey ('5'));
    EXPECT_EQ (padNotesOn(), "");
}

TEST_F (DrumPads, NoNoteStaysOnWhenTheEditorClosesWhileAPadIsHeld)
{
    ASSERT_TRUE (window->focusOn (strip()));
    window->mouseMove (onPad (2, 60.5f, 40.5f));
    window->mouseDown (onPad (2, 60.5f, 40.5f));
    ASSERT_TRUE (window->pressKey (juce::KeyPress ('y', {}, 'y')));
    EXPECT_EQ (padNotesOn(), "38 45");

    window.reset();
    editor.reset();
    EXPECT_EQ (padNotesOn(), "");
    EXPECT_EQ (noteEvents (playBlock()), "on 38, on 45, off 38, off 45");
}

//==============================================================================
TEST_F (DrumPads, HitsFromTheHostAndTheSequencerLightTheirPads)
{
    // The timer is driven by hand: nothing here runs the message loop.
    processor.noteMap[4] = 9;
    const auto flashes = [this]
    {
        juce::String text;

        for (const auto& pad : strip().pads)
            text << (pad.held ? "H" : pad.flash == 1.0f ? "1" : pad.flash > 0.0f ? "~" : ".");

        return text;
    };
    ASSERT_EQ (flashes(), "............");

    // Host note 40 lights pad 4 whatever sound it plays; 35 and 48 are no pad's.
    playBlock (hostNotes ({ juce::MidiMessage::noteOn (1, 35, (juce::uint8) 100), juce::MidiMessage::noteOn (1, 40, (juce::uint8) 100),
                            juce::MidiMessage::noteOn (1, 48, (juce::uint8) 100) }));
    EXPECT_EQ (flashes(), "............") << "the listener only records the note";
    strip().timerCallback();
    EXPECT_EQ (flashes(), "....H.......");
    strip().timerCallback();
    EXPECT_EQ (flashes(), "....H.......") << "a held pad keeps its flash";

    // Its note-off lets the flash fade by 0.85 a tick, to nothing after 43 ticks.
    playBlock (hostNotes ({ juce::MidiMessage::noteOff (1, 40) }));
    strip().timerCallback();
    EXPECT_EQ (strip().pads[4].flash, 0.85f);
    EXPECT_FALSE (strip().pads[4].held);

    for (int tick = 2; tick <= 43; ++tick)
    {
        strip().timerCallback();
        const auto expected = std::pow (0.85, tick);
        EXPECT_EQ (strip().pads[4].flash > 0.0f, tick < 43) << tick;

        if (tick < 43)
        {
            EXPECT_NEAR (strip().pads[4].flash, expected, expected * 1e-5) << tick;
        }
    }

    // A note-on and its note-off between two ticks still flash the pad.
    playBlock (hostNotes ({ juce::MidiMessage::noteOn (1, 47, (juce::uint8) 100), juce::MidiMessage::noteOff (1, 47) }));
    strip().timerCallback();
    EXPECT_EQ (flashes(), "...........~");
    EXPECT_EQ (strip().pads[11].flash, 0.85f);

    // The sequencer's hit on row 7 lights pad 7 and ends its hold: the pad
    // that the mouse holds fades all the same.
    for (int i = 0; i < 43; ++i)
        strip().timerCallback();

    window->mouseMove (onPad (7, 60.5f, 40.5f));
    window->mouseDown (onPad (7, 60.5f, 40.5f));
    strip().timerCallback();
    EXPECT_EQ (flashes(), ".......H....");
    processor.setStep (0, 7, 0, true, 1.0f);
    processor.setPlaying (true);
    playBlock();
    processor.setPlaying (false);
    ASSERT_EQ (processor.triggeredRows.load(), 1 << 7);
    strip().timerCallback();
    EXPECT_EQ (flashes(), ".......~....");
    EXPECT_EQ (strip().pads[7].flash, 0.85f) << "lit and faded in one tick";
    strip().timerCallback();
    EXPECT_EQ (strip().pads[7].flash, 0.85f * 0.85f);
    EXPECT_TRUE (noteOn (43)) << "the mouse still holds the note";
    window->mouseUp (onPad (7, 60.5f, 40.5f));
    EXPECT_EQ (padNotesOn(), "");
}

// Counts its paints, which happen when the area under it is repainted.
struct PaintCounter : juce::Component
{
    PaintCounter() { setInterceptsMouseClicks (false, false); }
    void paint (juce::Graphics&) override { ++paints; }
    int paints = 0;
};

// Whatever else repaints, the window system may ask for the whole window
// again now and then (as when something over it goes): a probe in the
// window's corner, which nothing of the editor repaints, counts those times.
TEST_F (DrumPads, AFlashRepaintsItsBodyOnlyAndAnIdleStripNothing)
{
    // The pointer away from the window, where no tooltip comes and goes.
    juce::Desktop::setMousePosition (editor->getScreenBounds().getBottomRight() + juce::Point<int> (50, 50));
    PaintCounter header, body, corner;
    const auto zones = Strip::zonesOf (strip().pads[4]);
    header.setBounds (zones.inner.withHeight (zones.nameStrip.getHeight()));
    body.setBounds (zones.body.reduced (3));
    corner.setBounds (0, 0, 4, 4);
    strip().addAndMakeVisible (header);
    strip().addAndMakeVisible (body);
    editor->addAndMakeVisible (corner);
    ASSERT_TRUE (gui::pumpUntil ([&] { return header.paints > 0 && body.paints > 0 && corner.paints > 0; })) << "they appear";
    gui::pumpMessages (200);
    const auto reset = [&] { header.paints = body.paints = corner.paints = 0; };
    reset();

    gui::pumpMessages (300);
    EXPECT_EQ (body.paints, corner.paints) << "idle";
    EXPECT_EQ (header.paints, corner.paints);

    reset();
    playBlock (hostNotes ({ juce::MidiMessage::noteOn (1, 40, (juce::uint8) 100), juce::MidiMessage::noteOff (1, 40) }));
    ASSERT_TRUE (gui::pumpUntil ([this] { return strip().pads[4].flash > 0.0f; }, 3000));
    ASSERT_TRUE (gui::pumpUntil ([this] { return strip().pads[4].flash == 0.0f; }, 3000));
    gui::pumpMessages (100);
    EXPECT_GT (body.paints, corner.paints);
    EXPECT_EQ (header.paints, corner.paints) << "the badges and the name strip stay as they are";

    // At most one paint per tick that changes the body's colour: the fade's
    // last ticks change the flash but no longer the colour.
    int colourChanges = 1;

    for (auto flash = 1.0f; flash > 0.0f;)
    {
        const auto next = flash * 0.85f < 0.001f ? 0.0f : flash * 0.85f;
        colourChanges += bodyColour.interpolatedWith (accent, next) != bodyColour.interpolatedWith (accent, flash) ? 1 : 0;
        flash = next;
    }

    EXPECT_LE (body.paints - corner.paints, colourChanges);

    reset();
    gui::pumpMessages (300);
    EXPECT_EQ (body.paints, corner.paints) << "idle again";
    EXPECT_EQ (header.paints, corner.paints);
}

//==============================================================================
TEST (DrumPadGeometry, PadsShareTheStripsWidthWithAnEightPixelMarginAndSixPixelGaps)
{
    gui::Initialiser gui;
    ThwomperV2AudioProcessor processor;
    MainPanel panel (processor);

    // pad width (max (W - 16, 0) - 66) / 12; height max (H - 16, 0).
    const struct { int width, padWidth; } cases[] = { { 82, 0 }, { 1000, 76 }, { 1600, 126 } };

    for (const auto& c : cases)
    {
        panel.pads.setSize (c.width, 100);

        for (int i = 0; i < 12; ++i)
        {
            const auto& pad = panel.pads.pads[(size_t) i];
            EXPECT_EQ (Rect (pad.x, pad.y, pad.width, pad.height), Rect (8 + i * (c.padWidth + 6), 8, c.padWidth, 84))
                << "width " << c.width << ", pad " << i;
        }
    }

    panel.pads.setSize (82, 100);
    EXPECT_EQ (panel.pads.padAt ({ 8.0f, 30.0f }), -1) << "a pad of width 0 holds no point";

    panel.pads.setSize (1000, 100);
    EXPECT_EQ (panel.pads.padAt ({ 90.0f, 8.0f }), 1);
    EXPECT_EQ (panel.pads.padAt ({ 89.9f, 50.0f }), -1) << "the gap between pads 0 and 1";
    EXPECT_EQ (panel.pads.padAt ({ 985.9f, 91.9f }), 11);
    EXPECT_EQ (panel.pads.padAt ({ 986.0f, 50.0f }), -1);

    // A pad of 76 x 84 at (90, 8).
    const auto zones = Strip::zonesOf (panel.pads.pads[1]);
    EXPECT_EQ (zones.inner, Rect (93, 11, 70, 78));
    EXPECT_EQ (zones.muteBadge, Rect (94, 12, 16, 18));
    EXPECT_EQ (zones.soloBadge, Rect (146, 12, 16, 18));
    EXPECT_EQ (zones.nameStrip, Rect (111, 11, 34, 20));
    EXPECT_EQ (zones.body, Rect (93, 35, 70, 54));
    EXPECT_EQ (zones.trigger, Rect (93, 35, 70, 33));
    EXPECT_EQ (zones.assignment, Rect (93, 68, 70, 21));

    // Pads too small for their zones.
    const auto tiny = Strip::zonesOf ({ 0, 0, 20, 10 });
    EXPECT_EQ (tiny.inner, Rect (3, 3, 14, 4));
    EXPECT_EQ (tiny.muteBadge, Rect (4, 4, 12, 2));
    EXPECT_EQ (tiny.soloBadge, Rect (4 + 14, 4, 0, 2));
    EXPECT_TRUE (tiny.nameStrip.isEmpty());
    EXPECT_TRUE (tiny.body.isEmpty());
}

//==============================================================================
TEST_F (DrumPads, ThePictureShowsBadgesSelectionAndFlash)
{
    // Pads 3 and 7 play sound 7; pad 11 plays nothing.
    processor.noteMap[3] = 7;
    processor.noteMap[11] = 12;
    processor.sounds[7].muted = true;
    processor.sounds[2].soloed = true;
    processor.sounds[11].muted = processor.sounds[11].soloed = true;   // no pad shows sound 11
    editor->mainPanel.selectSound (7);
    playBlock (hostNotes ({ juce::MidiMessage::noteOn (1, 36 + 5, (juce::uint8) 100),
                            juce::MidiMessage::noteOn (1, 36 + 6, (juce::uint8) 100), juce::MidiMessage::noteOff (1, 36 + 6) }));

    for (int tick = 0; tick < 5; ++tick)
        strip().timerCallback();

    const auto picture = gui::snapshot (strip());
    gui::writePng (picture, gui::snapshotFile ("drum-pads"));
    const auto fading = strip().pads[6].flash;
    ASSERT_GT (fading, 0.0f);
    ASSERT_LT (fading, 1.0f);

    // Probes away from the letters and the rounded corners.
    const auto probe = [&] (int pad, juce::Rectangle<int> Strip::Zones::*zone, int dx, int dy, juce::Colour expected, int tolerance = 0)
    {
        const auto area = Strip::zonesOf (strip().pads[(size_t) pad]).*zone;
        return gui::pixelIs (picture, area.getPosition() + juce::Point<int> (dx, dy), expected, tolerance);
    };
    using Z = Strip::Zones;

    for (int pad = 0; pad < 12; ++pad)
    {
        SCOPED_TRACE ("pad " + juce::String (pad));
        const bool plays7 = pad == 3 || pad == 7;
        EXPECT_TRUE (probe (pad, &Z::muteBadge, 1, 1, plays7 ? juce::Colour (0xffff0000) : idleBadge));
        EXPECT_TRUE (probe (pad, &Z::soloBadge, 1, 1, pad == 2 ? juce::Colour (0xffffff00) : idleBadge));
        EXPECT_TRUE (probe (pad, &Z::nameStrip, 5, 10, plays7 ? accent : idleBadge)) << "the name strip";
        const auto lit = pad == 5 ? accent : pad == 6 ? bodyColour.interpolatedWith (accent, fading) : bodyColour;
        EXPECT_TRUE (probe (pad, &Z::body, 10, 10, lit)) << "the body";

        // The body's top row: the selection's 2-pixel outline covers it, the
        // 1-pixel outline (centred on the edge) half of it.
        const auto edge = lit.interpolatedWith (juce::Colour (0xff343946), 0.5f);
        EXPECT_TRUE (probe (pad, &Z::body, 60, 0, plays7 ? accent : edge, plays7 ? 0 : 2)) << "the body's top edge";
    }
}

// The bodies of the given pads as the strip paints them now, side by side.
juce::Image bodiesOf (Strip& strip, std::initializer_list<int> padIndices)
{
    strip.repaint();
    const auto picture = gui::snapshot (strip);
    juce::Image bodies (juce::Image::ARGB, 200 * (int) padIndices.size(), 100, true);
    juce::Graphics g (bodies);
    int x = 0;

    for (const auto i : padIndices)
    {
        const auto body = Strip::zonesOf (strip.pads[(size_t) i]).body;
        g.drawImage (picture.getClippedImage (body), x, 0, body.getWidth(), body.getHeight(), 0, 0, body.getWidth(), body.getHeight());
        x += 200;
    }

    return bodies;
}

// A sound without a name reads as its number; a pad of no sound as "Pad n".
TEST_F (DrumPads, APadOfANamelessSoundShowsItsNumberAndAPadOfNoSoundItsOwn)
{
    processor.noteMap[2] = 4;
    processor.noteMap[11] = 12;
    processor.renameSound (4, {});
    const auto nameless = bodiesOf (strip(), { 2, 11 });

    processor.renameSound (4, "5");
    processor.noteMap[11] = 10;
    processor.renameSound (10, "Pad 12");
    EXPECT_TRUE (gui::differingPixels (nameless, bodiesOf (strip(), { 2, 11 })).empty());

    processor.renameSound (4, "6");
    EXPECT_FALSE (gui::differingPixels (nameless, bodiesOf (strip(), { 2, 11 })).empty()) << "the probe tells names apart";
}
} // namespace
