// Every value box and caption of the sound controls shows its whole text:
// each control at its minimum, maximum and default, in the editor at the
// smallest window it allows and at its first size, measured in the pinned
// typeface; and the captions seen side by side share one font size.

#include "editor/skin/PaletteColours.h"
#include "editor/ThwomperV2AudioProcessorEditor.h"
#include "tests/editor/GuiHarness.h"

#include <map>

namespace
{
using soundcontrols::CaptionRow;

// The label's text area: its bounds less the border its look-and-feel leaves.
juce::Rectangle<int> textArea (juce::Label& label)
{
    return label.getLookAndFeel().getLabelBorderSize (label).subtractedFrom (label.getLocalBounds());
}

// Whether the label's text, at the font it is drawn with, is no wider than its text area.
testing::AssertionResult showsWhole (juce::Label& label)
{
    const auto font = label.getLookAndFeel().getLabelFont (label);
    const auto width = font.getStringWidthFloat (label.getText());
    const auto room = textArea (label).getWidth();

    if (label.getText().isNotEmpty() && width <= (float) room && font.getHeight() <= (float) textArea (label).getHeight() + 4.0f)
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << "\"" << label.getText() << "\" is " << width << " wide at " << font.getHeight()
                                       << " px in a text area " << room << " wide";
}

// The label a slider shows its value in.
juce::Label* valueBox (juce::Slider& slider)
{
    const auto labels = gui::childrenOfType<juce::Label> (slider);
    return labels.empty() ? nullptr : labels.front();
}

enum class At { minimum, maximum, standard };

const char* nameOf (At at)
{
    return at == At::minimum ? "minimum" : at == At::maximum ? "maximum" : "default";
}

class ControlTextFit : public testing::Test
{
protected:
    void SetUp() override
    {
        editor = std::make_unique<ThwomperV2AudioProcessorEditor> (processor);
        window = std::make_unique<gui::DesktopWindow> (*editor);
        firstSize = editor->getBounds();
    }

    SoundControlsComponent& panel() { return editor->mainPanel.soundPanel; }

    // Every shown control of the bound sound set to its minimum, maximum or default, as a host sets it.
    void setEvery (At at)
    {
        const auto& rows = soundcontrols::sliderRows();

        for (const auto& row : rows)
        {
            auto* parameter = processor.parameters.getParameter (soundParameterId (panel().currentSound, row.parameter));
            ASSERT_NE (parameter, nullptr) << row.parameter;
            parameter->setValueNotifyingHost (at == At::minimum ? 0.0f : at == At::maximum ? 1.0f : parameter->getDefaultValue());
        }

        gui::pumpMessages (2 * SoundControlsComponent::timerIntervalMs);
    }

    void expectEveryTextWhole (const juce::String& size)
    {
        const auto& rows = soundcontrols::sliderRows();

        for (auto at : { At::minimum, At::maximum, At::standard })
        {
            setEvery (at);

            for (size_t i = 0; i < rows.size(); ++i)
            {
                if (rows[i].shown == soundcontrols::Shown::never)
                    continue;

                auto& slider = *panel().sliders[i];
                auto* box = valueBox (slider);
                ASSERT_NE (box, nullptr) << rows[i].parameter;
                EXPECT_TRUE (slider.isShowing()) << rows[i].parameter;
                EXPECT_EQ (box->getText(), slider.getTextFromValue (slider.getValue())) << rows[i].parameter;
                EXPECT_TRUE (showsWhole (*box)) << rows[i].parameter << " at its " << nameOf (at) << ", window " << size;
            }
        }

        std::map<CaptionRow, std::vector<juce::Label*>> captionsOfRow;

        for (size_t i = 0; i < rows.size(); ++i)
            if (auto* caption = panel().getCaption (panel().sliders[i].get()); caption != nullptr && caption->isShowing())
                captionsOfRow[soundcontrols::captionRowOf (rows[i])].push_back (caption);

        EXPECT_EQ (captionsOfRow.size(), 5u) << "synthesis, dispersion, resonators, finish, velocity";
        EXPECT_EQ (captionsOfRow.count (CaptionRow::none), 0u) << "no caption of a hidden control shows";

        for (const auto& [row, captions] : captionsOfRow)
        {
            const auto height = captions.front()->getFont().getHeight();

            for (auto* caption : captions)
            {
                EXPECT_TRUE (showsWhole (*caption)) << "window " << size;
                EXPECT_EQ (caption->getFont().getHeight(), height) << caption->getText() << " in a row at " << height << " px";
            }
        }
    }

    gui::Initialiser gui;
    ThwomperV2AudioProcessor processor;
    std::unique_ptr<ThwomperV2AudioProcessorEditor> editor;
    std::unique_ptr<gui::DesktopWindow> window;
    juce::Rectangle<int> firstSize;
};

TEST_F (ControlTextFit, EveryValueAndCaptionShowsWholeAtTheFirstSize)
{
    expectEveryTextWhole (firstSize.toString());
}

TEST_F (ControlTextFit, EveryValueAndCaptionShowsWholeAtTheSmallestSize)
{
    editor->setBoundsConstrained ({ 0, 0, 1, 1 });
    gui::pumpMessages (50);
    EXPECT_EQ (editor->getHeight(), 560) << "the smallest window the editor allows";
    EXPECT_LT (editor->getWidth(), firstSize.getWidth());
    expectEveryTextWhole (editor->getBounds().toString());
}

// The rows of an area that hold pixels away from the background, in runs of
// neighbouring rows: the lines of text drawn there, as (top, height).
std::vector<std::pair<int, int>> inkedRowRuns (const juce::Image& image, juce::Rectangle<int> area, juce::Colour background)
{
    const auto differs = [background] (juce::Colour c)
    {
        return std::abs (c.getRed() - background.getRed()) + std::abs (c.getGreen() - background.getGreen())
                   + std::abs (c.getBlue() - background.getBlue()) > 60;
    };

    std::vector<std::pair<int, int>> runs;

    for (int y = area.getY(); y < area.getBottom(); ++y)
    {
        bool inked = false;

        for (int x = area.getX(); x < area.getRight() && ! inked; ++x)
            inked = differs (image.getPixelAt (x, y));

        if (! inked)
            continue;

        if (! runs.empty() && runs.back().first + runs.back().second == y)
            ++runs.back().second;
        else
            runs.emplace_back (y, 1);
    }

    return runs;
}

// The key help and the MIDI help above the sequencer's ruler, as the screen
// shows them in the smallest window: two lines whose letters, capitals to
// descenders, stand at least 8 screen pixels tall.
TEST_F (ControlTextFit, TheSequencersHelpLinesReadAtTheSmallestSize)
{
    editor->setBoundsConstrained ({ 0, 0, 1, 1 });
    editor->mainPanel.sequencerButton.triggerClick();
    auto& view = editor->mainPanel.sequencerView;
    ASSERT_TRUE (gui::pumpUntil ([&view] { return view.isShowing(); }));
    gui::pumpMessages (200);
    ASSERT_EQ (editor->getHeight(), 560) << "the smallest window the editor allows";

    const auto pixels = window->screenPixels();
    gui::writePng (pixels, gui::snapshotFile ("sequencer-help-lines-smallest"));

    // The band between the top bar and the ruler holds nothing but the help lines.
    const auto band = editor->getLocalArea (&view, juce::Rectangle<int> (0, 48, view.getWidth(), 62)).getIntersection (pixels.getBounds());
    const auto lines = inkedRowRuns (pixels, band, paletteColours::sequencer::background);

    ASSERT_EQ (lines.size(), 2u) << "two lines, apart";

    for (const auto& [top, height] : lines)
        EXPECT_GE (height, 8) << "the line at " << top << " of the window";
}

// The values a musician reads in the boxes.
TEST_F (ControlTextFit, FiveDigitValuesReadInThousands)
{
    const struct { const char* parameter; float value; const char* text; } cases[] = {
        { "filterCutoff", 20000.0f, "20.0k" }, { "filterCutoff", 8000.0f, "8000" }, { "filterCutoff", 20.0f, "20" },
        { "noiseFilterCutoff", 13450.0f, "13.5k" }, { "eqFreq", 1000.0f, "1000" }, { "eqFreq", 9999.0f, "9999" },
        { "eqFreq", 10000.0f, "10.0k" }, { "oscShape", -100.0f, "-100.0" }, { "metalBankHighpassCutoff1", 18000.0f, "18.0 kHz" },
    };

    for (const auto& c : cases)
    {
        auto* parameter = processor.parameters.getParameter (soundParameterId (panel().currentSound, c.parameter));
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (c.value));
        gui::pumpMessages (2 * SoundControlsComponent::timerIntervalMs);
        auto& slider = *panel().findSlider (c.parameter);
        EXPECT_EQ (valueBox (slider)->getText(), c.text) << c.parameter;
        EXPECT_NEAR (slider.getValueFromText (c.text), c.value, std::abs (c.value) * 0.004) << "typed back";
    }
}
} // namespace
