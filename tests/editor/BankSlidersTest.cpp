// The resonator banks' own slider texts, and the bank-level slider's binding
// of decibels to a linear gain parameter, driven through a real parameter.

#include "editor/soundcontrols/BankSliders.h"
#include "tests/editor/GuiHarness.h"
#include "tests/support/ParameterHost.h"

namespace
{
TEST (HzSliderText, ShowsWholeHertzRoundingHalvesAwayFromZero)
{
    gui::initialise();
    HzSlider slider;

    // From 10000 Hz up the text is kilohertz with one decimal: 9999.5 rounds to 10000 and switches
    // unit, 9999.4 stays in hertz, and -1200 stays in hertz.
    const std::pair<double, const char*> cases[] = {
        { 119.5, "120 Hz" }, { 119.6, "120 Hz" }, { -0.5, "-1 Hz" }, { 0.4, "0 Hz" }, { -35.2, "-35 Hz" }, { 2.5, "3 Hz" },
        // Five digits read in kilohertz, which the slider's box shows whole.
        { 9999.4, "9999 Hz" }, { 9999.5, "10.0 kHz" }, { 18000.0, "18.0 kHz" }, { -1200.0, "-1200 Hz" },
    };

    for (const auto& [value, text] : cases)
        EXPECT_EQ (slider.getTextFromValue (value), text) << value;
}

TEST (HzSliderText, ReadsTheNumberBeforeTheUnit)
{
    gui::initialise();
    HzSlider slider;

    // Unit case is ignored and a k multiplies by a thousand; text without a number reads as 0, and
    // no range clamping applies, as 99999 shows.
    const std::pair<const char*, double> cases[] = {
        { "250 Hz", 250.0 }, { "250 hz", 250.0 }, { " 250", 250.0 }, { "abc", 0.0 }, { "-40.5Hz", -40.5 }, { "99999 Hz", 99999.0 },
        { "18.0 kHz", 18000.0 }, { "1.5k", 1500.0 }, { "2 KHZ", 2000.0 },
    };

    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ (slider.getValueFromText (text), value) << text;
}

TEST (BankLevelSliderText, ShowsDecibelsWithOffAtTheBottom)
{
    gui::initialise();
    BankLevelSlider slider;

    // -72 dB is the floor: it and anything below show Off, while one step above shows its number.
    const std::pair<double, const char*> cases[] = {
        { -72.0, "Off" }, { -90.0, "Off" }, { -71.9, "-71.9 dB" }, { -6.0, "-6.0 dB" }, { 0.0, "0.0 dB" },
    };

    for (const auto& [value, text] : cases)
        EXPECT_EQ (slider.getTextFromValue (value), text) << value;

    // Typed values are clamped into -72..0: 5 gives 0 and -100 gives -72. Off in any case and with
    // spaces gives the floor.
    const std::pair<const char*, double> typed[] = {
        { "off", -72.0 }, { " OFF ", -72.0 }, { "-12", -12.0 }, { "-12 dB", -12.0 }, { "5", 0.0 }, { "-100 dB", -72.0 },
    };

    for (const auto& [text, value] : typed)
        EXPECT_DOUBLE_EQ (slider.getValueFromText (text), value) << text;
}

class BankLevelBinding : public testing::Test
{
protected:
    void SetUp() override
    {
        gui::initialise();
        // The slider's range ends at the -72 dB floor that the binding maps to zero gain.
        slider.setRange (-72.0, 0.0, 0.1);
        slider.setSliderStyle (juce::Slider::LinearHorizontal);
        slider.setBounds (0, 0, 300, 30);
        parameter = host.parameters.getParameter ("s02_metalBankLevel2");
        ASSERT_NE (parameter, nullptr);
    }

    // The gain is in the parameter's own units and converted to the normalised value that
    // setValueNotifyingHost takes.
    void setGain (float gain) { parameter->setValueNotifyingHost (parameter->convertTo0to1 (gain)); }
    float gain() const { return parameter->convertFrom0to1 (parameter->getValue()); }

    testsupport::ParameterHost host;
    juce::RangedAudioParameter* parameter = nullptr;
    BankLevelSlider slider;
};

TEST_F (BankLevelBinding, ShowsTheParameterGainInDecibels)
{
    const std::pair<float, const char*> cases[] = { { 1.0f, "0.0 dB" }, { 0.5f, "-6.0 dB" }, { 0.0f, "Off" } };

    for (const auto& [value, text] : cases)
    {
        setGain (value);
        // The attachment is created after the gain is set, so it must read the current value when
        // binding.
        BankLevelAttachment attachment (*parameter, slider);
        EXPECT_EQ (slider.getTextFromValue (slider.getValue()), text) << value;
    }

    BankLevelAttachment attachment (*parameter, slider);
    setGain (0.25f);
    // A gain of 0.25 is 20*log10(0.25), about -12.04 dB, within the 0.05 tolerance.
    EXPECT_NEAR (slider.getValue(), -12.0, 0.05) << "follows the parameter after binding";
}

TEST_F (BankLevelBinding, SendsTheGainOfTheSliderAndZeroAtOff)
{
    setGain (1.0f);
    BankLevelAttachment attachment (*parameter, slider);

    slider.setValue (-6.0, juce::sendNotificationSync);
    // -6 dB is 10^(-6/20), about 0.501.
    EXPECT_NEAR (gain(), 0.501f, 0.001f);

    slider.setValue (-72.0, juce::sendNotificationSync);
    EXPECT_EQ (gain(), 0.0f) << "Off is silence, not 10^(-72/20)";

    slider.setValue (-20.0, juce::sendNotificationSync);
    // -20 dB is 10^(-1), exactly 0.1.
    EXPECT_NEAR (gain(), 0.1f, 0.001f);
}

TEST_F (BankLevelBinding, ADragIsOneGestureAndUnbindingStopsFollowing)
{
    struct GestureCounter : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float) override {}
        void parameterGestureChanged (int, bool starting) override { (starting ? begins : ends)++; }
        int begins = 0, ends = 0;
    } gestures;

    parameter->addListener (&gestures);
    juce::Component window;
    window.setSize (300, 30);
    window.addAndMakeVisible (slider);
    gui::DesktopWindow desktop (window);

    {
        BankLevelAttachment attachment (*parameter, slider);
        // A press, two drags and a release must give one begin and one end, not one per drag step.
        desktop.mouseDown ({ 150.0f, 15.0f });
        desktop.mouseDrag ({ 200.0f, 15.0f });
        desktop.mouseDrag ({ 250.0f, 15.0f });
        desktop.mouseUp ({ 250.0f, 15.0f });
        EXPECT_EQ (gestures.begins, 1);
        EXPECT_EQ (gestures.ends, 1);
    }

    // The attachment has been destroyed at the end of the block above; this value is what it last
    // showed.
    const double shown = slider.getValue();
    setGain (0.01f);
    EXPECT_EQ (slider.getValue(), shown) << "a destroyed attachment no longer moves the slider";
    slider.setValue (-3.0, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (gain(), 0.01f) << "nor the parameter";
    parameter->removeListener (&gestures);
}
} // namespace
