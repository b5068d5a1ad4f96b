// Whatever changes the model, every control of the editor shows the model's
// value after one refresh tick: the controls with a value are read, and the
// screen (the window's pixels as the X server holds them) equals a fresh
// paint of the editor, which covers what is painted from the model (pad
// names and badges, the sound's title, the sequencer's patterns, chain,
// mute and solo).

#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"

#include <thread>

namespace
{
constexpr int selected = 2;   // the sound the editor edits
// Room for the paints that follow a tick.
constexpr int paintMilliseconds = 60;

const char* const resolutionNames[] = { "1/8", "1/8T", "1/16", "1/16T", "1/32", "1/32T" };

class ShownValues : public testing::Test
{
protected:
    void SetUp() override { gui::initialise(); }
    void TearDown() override { close(); }

    // A new processor and its editor in a window, with the sound selected,
    // in the kit or the sequencer view.
    void open (bool sequencerView)
    {
        close();
        processor = std::make_unique<ThwomperV2AudioProcessor>();
        processor->prepareToPlay (48000.0, 512);
        editor = std::make_unique<ThwomperV2AudioProcessorEditor> (*processor);
        window = std::make_unique<gui::DesktopWindow> (*editor);
        selectSound (selected);

        if (sequencerView)
            panel().sequencerButton.triggerClick();

        settle();
    }

    void close()
    {
        window.reset();
        editor.reset();
        processor.reset();
    }

    // As its pad's name strip does, without a hit that would flash the pad.
    void selectSound (int sound) const
    {
        panel().selectSound (sound);
        settle();
    }

    juce::MemoryBlock stateBlock() const
    {
        juce::MemoryBlock block;
        processor->getStateInformation (block);
        return block;
    }

    MainPanel& panel() const { return editor->mainPanel; }
    SoundControlsComponent& sounds() const { return panel().soundPanel; }

    juce::RangedAudioParameter& parameter (int sound, const juce::String& name) const
    {
        auto* p = processor->parameters.getParameter (soundParameterId (sound, name));
        jassert (p != nullptr);
        return *p;
    }

    float value (const juce::String& name) const { return valueOf (selected, name); }

    void set (int sound, const juce::String& name, float plain) const
    {
        auto& p = parameter (sound, name);
        p.setValueNotifyingHost (p.convertTo0to1 (plain));
    }

    float valueOf (int sound, const juce::String& name) const
    {
        auto& p = parameter (sound, name);
        return p.convertFrom0to1 (p.getValue());
    }

    // A sound unlike what it was in every control with a value.
    void changeSound (int sound) const
    {
        set (sound, "outputBus", (float) ((int) valueOf (sound, "outputBus") % 12 + 1));
        set (sound, "chokeGroup", (float) (((int) valueOf (sound, "chokeGroup") + 1) % 3));
        set (sound, "oscWaveform", (float) ((juce::roundToInt (valueOf (sound, "oscWaveform")) + 1) % 5));
        set (sound, "metalDispBypass", 1.0f - valueOf (sound, "metalDispBypass"));
        set (sound, "metalCombBypass", 1.0f - valueOf (sound, "metalCombBypass"));
        set (sound, "oscDecay", valueOf (sound, "oscDecay") > 1.0f ? 0.5f : 1.5f);
    }

    static void flip (std::atomic<bool>& flag) { flag = ! flag.load(); }

    // A kit unlike what it was in the sequencer and the pads too.
    void changeKit() const
    {
        auto& p = *processor;
        changeSound (selected);
        p.bpm = p.bpm.load() == 174.0f ? 133.0f : 174.0f;
        p.rowResolution[0] = (p.rowResolution[0].load() + 1) % 6;
        p.rowResolution[5] = (p.rowResolution[5].load() + 3) % 6;
        flip (p.rowMuted[1]);
        flip (p.rowSoloed[3]);
        flip (p.sounds[4].muted);
        flip (p.sounds[(size_t) selected].soloed);
        p.songChain[2] = (p.songChain[2].load() + 1) % numPatterns;
        p.currentPattern = (p.currentPattern.load() + 2) % numPatterns;
        p.renameSound (selected, p.getSoundName (selected) + " changed");
        p.renameSound (7, p.getSoundName (7) + " too");
    }

    juce::Point<float> centreOf (juce::Component& component) const
    {
        return editor->getLocalArea (&component, component.getLocalBounds()).toFloat().getCentre();
    }

    void settle() const { gui::pumpMessages (300); }
    // What is posted already (the attachments' updates from other threads)
    // arrives, each refresh timer of the editor ticks once, and its paints land.
    void oneTick() const
    {
        gui::pumpMessages (20);
        sounds().timerCallback();
        panel().sequencerView.timerCallback();
        panel().pads.timerCallback();
        gui::pumpMessages (paintMilliseconds);
    }

    juce::Slider& bpmSlider() const { return *gui::childrenOfType<juce::Slider> (panel().sequencerView).at (0); }

    // Each control with a value: what it shows and what the model holds.
    void expectControlsShowTheModel (const juce::String& source) const
    {
        SCOPED_TRACE (source);
        auto& s = sounds();
        EXPECT_EQ (s.outputSelector->currentBus, (int) value ("outputBus")) << "output";

        const auto group = (int) value ("chokeGroup");
        for (int g = 0; g < ChokeSelector::numGroups; ++g)
            EXPECT_EQ (s.chokeSelector->buttons[(size_t) g]->getToggleState(), g == group) << "choke button " << g;

        EXPECT_EQ (s.waveformBox->getSelectedId(), juce::roundToInt (value ("oscWaveform")) + 1) << "waveform";
        EXPECT_EQ (s.dispersionPowerSwitch.getToggleState(), value ("metalDispBypass") > 0.5f) << "dispersion switch";
        EXPECT_EQ (s.resonatorPowerSwitch.getToggleState(), value ("metalCombBypass") > 0.5f) << "resonator switch";
        EXPECT_NEAR (s.findSlider ("oscDecay")->getValue(), value ("oscDecay"), 1.0e-4) << "a knob";

        auto& bpm = bpmSlider();
        EXPECT_EQ (bpm.getValue(), (double) processor->bpm.load()) << "tempo slider";
        EXPECT_EQ (gui::childrenOfType<juce::Label> (bpm).at (0)->getText(), bpm.getTextFromValue (processor->bpm.load()))
            << "tempo box";

        const auto buttons = gui::childrenOfType<juce::TextButton> (panel().sequencerView);
        ASSERT_EQ (buttons.size(), (size_t) numSequencerRows);
        for (int row = 0; row < numSequencerRows; ++row)
            EXPECT_EQ (buttons[(size_t) row]->getButtonText(), resolutionNames[processor->rowResolution[(size_t) row].load()])
                << "resolution of row " << row;
    }

    // The window as the screen shows it equals a fresh paint of the editor,
    // but for a few pixels at the edges of partial repaints, which the
    // panel's scale rounds differently from a whole paint (a stale digit or
    // badge differs in dozens).
    void expectScreenShowsTheModel (const juce::String& source) const
    {
        constexpr size_t roundedEdgePixels = 16;
        const auto screen = window->screenPixels();
        const auto fresh = gui::snapshot (*editor);
        const auto differing = gui::differingPixels (screen, fresh, 8);
        EXPECT_LE (differing.size(), roundedEdgePixels) << source << ": the first differing pixel is at "
                                                        << (differing.empty() ? juce::String() : differing.front().toString());

        if (differing.size() > roundedEdgePixels)
        {
            gui::writePng (screen, gui::snapshotFile ("shown-values-screen-" + source.replaceCharacter (' ', '-')));
            gui::writePng (fresh, gui::snapshotFile ("shown-values-fresh-" + source.replaceCharacter (' ', '-')));
        }
    }

    std::unique_ptr<ThwomperV2AudioProcessor> processor;
    std::unique_ptr<ThwomperV2AudioProcessorEditor> editor;
    std::unique_ptr<gui::DesktopWindow> window;
};

TEST_F (ShownValues, EverySourceOfChangeShowsInEveryControlAfterOneTick)
{
    juce::MemoryBlock changedState;

    struct Source
    {
        const char* name;
        std::function<void()> prepare, change;
        // Shown at once, without waiting for a tick.
        bool atOnce = false;
        // Its buttons are on the kit view's page.
        bool kitViewOnly = false;
    };

    const auto changeKitAndRestore = [this] (const std::function<void()>& whileChanged)
    {
        const auto startUp = stateBlock();
        changeKit();
        whileChanged();
        processor->setStateInformation (startUp.getData(), (int) startUp.getSize());
        settle();
    };

    const Source sources[] = {
        { "paste",
          [this]
          {
              changeSound (5);
              selectSound (5);
              window->click (centreOf (sounds().copyButton));
              selectSound (selected);
          },
          [this] { window->click (centreOf (sounds().pasteButton)); }, false, true },
        { "kit load", [&] { changeKitAndRestore ([this] { ASSERT_TRUE (processor->presetManager.saveKit ("Shown values")); }); },
          [this] { ASSERT_TRUE (processor->presetManager.loadPreset ("Kits/Shown values", selected)); } },
        { "sound preset load",
          [&]
          {
              changeKitAndRestore ([this] { ASSERT_TRUE (processor->presetManager.saveSound (selected, "Shown sound")); });
          },
          [this] { ASSERT_TRUE (processor->presetManager.loadPreset ("Sounds/Shown sound", selected)); } },
        { "state restored on another thread", [&] { changeKitAndRestore ([&] { changedState = stateBlock(); }); },
          [&]
          {
              std::thread host ([&] { processor->setStateInformation (changedState.getData(), (int) changedState.getSize()); });
              host.join();
          } },
        { "automation on another thread", [] {},
          [this]
          {
              std::thread host ([this] { changeSound (selected); });
              host.join();
          } },
        { "remote control in a block", [] {},
          [this]
          {
              // Pattern 3, row 2 muted, row 4 soloed.
              juce::AudioBuffer<float> audio (processor->getTotalNumOutputChannels(), 512);
              juce::MidiBuffer midi;
              int position = 0;

              for (const int note : { 50, 61, 75 })
              {
                  midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), position++);
                  midi.addEvent (juce::MidiMessage::noteOff (1, note), position++);
              }

              processor->processBlock (audio, midi);
          } },
        { "a click on the selected pad", [] {},
          [this]
          {
              changeSound (selected);
              const auto strip = MainPanel::DrumPadComponent::zonesOf (panel().pads.pads[(size_t) selected]).nameStrip;
              window->click (editor->getLocalArea (&panel().pads, strip).toFloat().getCentre());
          },
          true },
    };

    for (const bool sequencerView : { false, true })
    {
        for (const auto& source : sources)
        {
            if (sequencerView && source.kitViewOnly)
                continue;

            const juce::String name = juce::String (source.name) + (sequencerView ? " in the sequencer view" : " in the kit view");
            SCOPED_TRACE (name);
            open (sequencerView);
            source.prepare();
            source.change();

            if (! source.atOnce)
                oneTick();

            expectControlsShowTheModel (name);

            // What is painted from the model (the resonator grids' dimming as
            // well) follows on the next tick.
            if (source.atOnce)
                oneTick();

            gui::pumpMessages (40);
            expectScreenShowsTheModel (name);
        }
    }
}
} // namespace
