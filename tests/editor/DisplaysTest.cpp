// The sound panel's displays, checked through the geometry of what they
// draw: envelope curves and playheads, filter and equaliser responses run
// through the engine's own filters, waveforms and sample outlines, the scope
// and its read-out, and the dispersion display's columns.

#include "editor/soundcontrols/DispersionDisplay.h"
#include "editor/soundcontrols/EnvelopeVisualizer.h"
#include "editor/soundcontrols/FilterVisualizer.h"
#include "editor/soundcontrols/Oscilloscope.h"
#include "editor/soundcontrols/ResonatorPreview.h"
#include "editor/soundcontrols/ResponseCalculator.h"
#include "editor/soundcontrols/WaveformVisualizer.h"
#include "tests/editor/GuiHarness.h"
#include "tests/editor/PathPoints.h"

#include <cmath>
#include <set>

namespace
{
constexpr float width = 300.0f, height = 96.0f;

class Displays : public testing::Test
{
protected:
    void SetUp() override { gui::initialise(); }
};

// The curve's height (0 bottom .. 1 top) where it crosses x, from its points.
float levelAt (const gui::SubPaths& curve, float x)
{
    // Only the first sub-path is read. The segment whose ends bracket x is interpolated linearly,
    // and segments with no width are skipped so the division never meets zero. The y, which grows
    // downward, becomes a level: y 96 gives 0 and y 0 gives 1. For example, with points (0, 96)
    // and (150, 0), x 75 gives p 0.5, y 48 and level 0.5. An x outside the curve returns -1, which
    // fails any expected level between 0 and 1.
    const auto& points = curve.front();

    for (size_t i = 1; i < points.size(); ++i)
        if (points[i - 1].x <= x && x <= points[i].x && points[i].x > points[i - 1].x)
        {
            const float p = (x - points[i - 1].x) / (points[i].x - points[i - 1].x);
            const float y = points[i - 1].y + p * (points[i].y - points[i - 1].y);
            return 1.0f - y / height;
        }

    return -1.0f;
}

// setEnvelope takes attack and decay times and then a shape. With 0.5 s and 0.5 s the attack spans
// columns 0..150 and the decay spans 150..300.
TEST_F (Displays, EnvelopeShapesBendTheCurve)
{
    EnvelopeVisualizer envelope;
    envelope.setSize ((int) width, (int) height);

    // Equal times: the peak is in the middle, at the top.
    envelope.setEnvelope (0.5f, 0.5f, 0.0f);
    auto curve = gui::subPathsOf (envelope.getCurvePath());
    ASSERT_EQ (curve.size(), 1u);
    EXPECT_EQ (curve[0].front(), juce::Point<float> (0.0f, height));
    EXPECT_NEAR (levelAt (curve, width / 2.0f), 1.0f, 1.0e-4f);
    EXPECT_EQ (curve[0].back(), juce::Point<float> (width, height));
    // Shape 0: straight attack and decay.
    EXPECT_NEAR (levelAt (curve, width / 4.0f), 0.5f, 1.0e-4f);
    EXPECT_NEAR (levelAt (curve, width * 0.75f), 0.5f, 1.0e-4f);

    // Shape 100: fast-rising attack, a decay that holds and falls late.
    envelope.setEnvelope (0.5f, 0.5f, 100.0f);
    curve = gui::subPathsOf (envelope.getCurvePath());
    // width / 12 is column 25, a sixth of the way into the 150-column attack.
    EXPECT_GT (levelAt (curve, width / 12.0f), 0.9f);
    EXPECT_GT (levelAt (curve, width * 0.75f), 0.9f);
    EXPECT_LT (levelAt (curve, width * 0.99f), 0.5f);

    // Shape -100: the opposite.
    envelope.setEnvelope (0.5f, 0.5f, -100.0f);
    curve = gui::subPathsOf (envelope.getCurvePath());
    // At 0.4 and 0.6 the curve is still near the bottom. At 0.499, just before the peak at 150, it
    // has already climbed past half.
    EXPECT_LT (levelAt (curve, width * 0.4f), 0.1f);
    EXPECT_GT (levelAt (curve, width * 0.499f), 0.5f);
    EXPECT_LT (levelAt (curve, width * 0.6f), 0.1f);

    // A time axis in proportion: attack 0.1 s of 1 s peaks at a tenth.
    envelope.setEnvelope (0.1f, 0.9f, 0.0f);
    // The axis spans the sum of both times, 1 s, so a 0.1 s attack peaks at column 30.
    EXPECT_NEAR (levelAt (gui::subPathsOf (envelope.getCurvePath()), width / 10.0f), 1.0f, 1.0e-4f);

    // No length at all: the decay spans the whole width from the left edge.
    envelope.setEnvelope (0.0f, 0.0f, 0.0f);
    curve = gui::subPathsOf (envelope.getCurvePath());
    EXPECT_NEAR (levelAt (curve, 0.0f), 1.0f, 1.0e-4f);
    EXPECT_NEAR (levelAt (curve, width / 2.0f), 0.5f, 1.0e-4f);
}

TEST_F (Displays, ThePlayheadSitsOnTheCurveBetweenItsLimits)
{
    EnvelopeVisualizer envelope;
    envelope.setSize ((int) width, (int) height);
    envelope.setEnvelope (0.5f, 0.5f, 0.0f);

    // A playhead at either end, or within 0.001 of one, yields no point to draw.
    for (const float atAnEnd : { 0.0f, 0.001f, 0.999f, 1.0f })
    {
        envelope.setPlayhead (atAnEnd);
        EXPECT_FALSE (envelope.getPlayheadPoint().has_value()) << atAnEnd;
    }

    envelope.setPlayhead (0.25f);
    ASSERT_TRUE (envelope.getPlayheadPoint().has_value());
    EXPECT_NEAR (envelope.getPlayheadPoint()->x, width / 4.0f, 1.0e-3f);
    EXPECT_NEAR (envelope.getPlayheadPoint()->y, height / 2.0f, 1.0e-3f) << "half way up the straight attack";

    envelope.setPlayhead (0.75f);
    EXPECT_NEAR (envelope.getPlayheadPoint()->y, height / 2.0f, 1.0e-3f) << "half way down the straight decay";

    // 0.7505 lies 0.0005 from the stored 0.75, so it is ignored. 0.752 lies 0.002 away, so it is
    // taken.
    envelope.setPlayhead (0.7505f);
    EXPECT_EQ (envelope.getPlayhead(), 0.75f) << "a move of 0.001 or less is not taken";
    envelope.setPlayhead (0.752f);
    EXPECT_EQ (envelope.getPlayhead(), 0.752f);

    // With zero attack and decay the curve has no length, and the playhead drops to y 96.
    envelope.setEnvelope (0.0f, 0.0f, 0.0f);
    envelope.setPlayhead (0.5f);
    EXPECT_EQ (envelope.getPlayheadPoint()->y, height) << "without length the playhead sits on the bottom edge";
}

// A response display, and the responses it draws.
class Responses : public Displays
{
protected:
    // The base SetUp runs first so the GUI exists before the display is sized.
    void SetUp() override
    {
        Displays::SetUp();
        display.setSize ((int) width, (int) height);
    }

    void show (const std::vector<float>& bins) { display.setResponse (bins.data(), (int) bins.size()); }

    ResponseCalculator responses;
    FilterVisualizer display;
};

// The response curve's y at each column, from the display's path.
std::vector<float> columnsOf (const FilterVisualizer& display)
{
    // The curve starts a sub-path at column 0 and ends by closing down to the bottom.
    const auto curve = gui::subPathsOf (display.getResponsePath()).at (1);
    // Each point's x must equal its column index. The loop stops at the width or at the end of the
    // curve, so a short curve returns fewer values, and callers' size checks catch that.
    std::vector<float> ys;

    for (size_t x = 0; x < (size_t) width && x < curve.size(); ++x)
    {
        EXPECT_EQ (curve[x].x, (float) x);
        ys.push_back (curve[x].y);
    }

    return ys;
}

// The column of a frequency on the display's 20 Hz .. 20 kHz log axis.
size_t columnOf (float hz)
{
    // The axis spans a 1000:1 ratio. 20 Hz maps to column 0, 40 Hz to about 30, 1 kHz to 170, 10
    // kHz to 270 and 20 kHz to 300.
    return (size_t) std::lround (std::log (hz / 20.0f) / std::log (1000.0f) * width);
}

// The gain the voice's filter gives a constant input, measured by running it
// as the voice does: two steps per sample, low-pass output.
float voiceLowpassDcGain (float cutoffHz, float resonance)
{
    // y is reset to 1 before every call and read back after it, so after 20000 samples it holds
    // the settled output for a constant input of 1.
    StateVariableFilter filter;
    filter.prepare (ResponseCalculator::rate);
    filter.setCutoff (cutoffHz, resonance);
    float y = 0.0f;

    for (int i = 0; i < 20000; ++i)
    {
        float right = 1.0f;
        y = 1.0f;
        filter.process (&y, &right, 1, 0.0f);
    }

    return y;
}

TEST_F (Responses, AnOpenLowPassIsAFlatLineAtTheVoiceFiltersOwnGain)
{
    // The third argument picks the filter type: 0 is the low-pass here and 3 the notch in the next
    // test. The response comes as 513 bins.
    const auto& bins = responses.filterResponse (20000.0f, 0.707f, 0.0f);
    ASSERT_EQ (bins.size(), 513u);
    show (bins);

    const auto ys = columnsOf (display);
    ASSERT_EQ (ys.size(), (size_t) width);

    // At 20 kHz the filter works at its stability limit, where the voice's
    // doubled step passes low frequencies about 4 dB up: the display shows
    // what the voice plays, not an idealised 0 dB.
    const float gainDb = 20.0f * std::log10 (voiceLowpassDcGain (20000.0f, 0.707f));
    // Mid-height (y 48) is 0 dB, and one pixel is one dB because the height is 96. A gain of about
    // 4 dB therefore puts the line near y 44. Columns from 10 kHz up get a looser tolerance.
    const float expectedY = height / 2.0f - gainDb * height / 96.0f;

    for (size_t x = 0; x < ys.size(); ++x)
        EXPECT_NEAR (ys[x], expectedY, x < columnOf (10000.0f) ? 0.5f : 1.5f) << "column " << x;

    // A cutoff away from the limit passes low frequencies at 0 dB: mid-height.
    show (responses.filterResponse (2000.0f, 0.707f, 0.0f));
    EXPECT_NEAR (columnsOf (display)[columnOf (40.0f)], height / 2.0f, 0.5f);
    // A y more than 20 px below mid-height means a cut of more than 20 dB at 15 kHz.
    EXPECT_GT (columnsOf (display)[columnOf (15000.0f)], height / 2.0f + 20.0f) << "and cuts the highs";
}

TEST_F (Responses, ANotchDipsAtItsCutoff)
{
    show (responses.filterResponse (1000.0f, 0.707f, 3.0f));
    const auto ys = columnsOf (display);

    // Pixels become dB with 48 minus y, so a point below mid-height gives a negative dip.
    const float dipDb = (height / 2.0f - ys[columnOf (1000.0f)]) * 96.0f / height;
    EXPECT_LT (dipDb, -20.0f);
    EXPECT_NEAR (ys[columnOf (60.0f)], height / 2.0f, 1.0f);
    EXPECT_NEAR (ys[columnOf (15000.0f)], height / 2.0f, 1.5f);
}

TEST_F (Responses, AnEqualiserBoostPeaksAtItsCentre)
{
    show (responses.equaliserResponse (1000.0f, 12.0f, 1.0f));
    const auto ys = columnsOf (display);

    // The smallest y is the highest point on screen, so min_element finds the peak.
    const auto highest = (size_t) std::distance (ys.begin(), std::min_element (ys.begin(), ys.end()));
    EXPECT_NEAR ((float) highest, (float) columnOf (1000.0f), 3.0f);
    EXPECT_NEAR ((height / 2.0f - ys[highest]) * 96.0f / height, 12.0f, 0.5f);
    EXPECT_NEAR (ys[columnOf (25.0f)], height / 2.0f, 1.0f);

    // A null pointer with a zero count clears the curve.
    display.setResponse (nullptr, 0);
    EXPECT_TRUE (display.getResponsePath().isEmpty());
}

TEST_F (Displays, TheClusterWaveformIsTheMeanOfSixSquares)
{
    WaveformVisualizer display;
    display.setSize ((int) width, (int) height);
    // Shape 4 is the cluster waveform. The path holds one point per pixel, 301 for 300 columns.
    display.setWaveformShape (4);
    const auto points = gui::subPathsOf (display.getWaveformPath());
    ASSERT_EQ (points.size(), 1u);
    ASSERT_EQ (points[0].size(), (size_t) width + 1);

    std::set<int> thirds;

    for (size_t i = 1; i < points[0].size(); ++i)
    {
        // ±1 spans 0.4 of the height, 38.4 px either side of y 48. A mean of six ±1 values is (2k
        // - 6) / 6, so three times it is a whole number from -3 to 3.
        const float value = (height / 2.0f - points[0][i].y) / (0.4f * height);
        const float inThirds = value * 3.0f;
        EXPECT_NEAR (inThirds, std::round (inThirds), 1.0e-4f) << "a mean of six +-1 values is a multiple of 1/3";
        thirds.insert ((int) std::round (inThirds));
    }

    // At least five distinct thirds rule out a square, which would only reach -3 and 3.
    EXPECT_GE (thirds.size(), 5u) << "not a plain square";
}

TEST_F (Displays, SampleOutlinesAreALineWhenShortAndMinMaxStrokesWhenLong)
{
    WaveformVisualizer display;
    display.setSize (200, 100);

    auto shortSample = std::make_shared<juce::AudioBuffer<float>> (1, 10);
    for (int i = 0; i < 10; ++i)
        shortSample->setSample (0, i, i % 2 == 0 ? 1.0f : -1.0f);

    display.setSampleOutline (shortSample);
    auto points = gui::subPathsOf (display.getWaveformPath());
    ASSERT_EQ (points.size(), 1u) << "a connected line";
    // A short sample gives one point per pixel column from 0 to 200.
    EXPECT_EQ (points[0].size(), 201u);

    auto longSample = std::make_shared<juce::AudioBuffer<float>> (1, 48000);
    for (int i = 0; i < 48000; ++i)
        longSample->setSample (0, i, std::sin ((float) i * 0.05f));

    display.setSampleOutline (longSample);
    points = gui::subPathsOf (display.getWaveformPath());
    // 48000 samples across 200 columns is 240 samples per column. The sine, at 0.05 rad per
    // sample, repeats about every 126 samples, so every column covers a full cycle and reaches -1
    // and +1. The checks skip sub-path 0 and read 200 strokes.
    ASSERT_EQ (points.size(), 201u);

    for (size_t i = 1; i < points.size(); ++i)
    {
        ASSERT_EQ (points[i].size(), 2u);
        EXPECT_EQ (points[i][0].x, points[i][1].x) << "vertical";
        // With a height of 100, ±1 spans 40 px about y 50: the minimum falls at y 90 and the
        // maximum at y 10.
        EXPECT_NEAR (points[i][0].y, 90.0f, 0.1f) << "from the minimum";
        EXPECT_NEAR (points[i][1].y, 10.0f, 0.1f) << "to the maximum";
    }

    // A missing buffer and an empty one are both covered.
    for (const auto& nothing : { std::shared_ptr<juce::AudioBuffer<float>>(), std::make_shared<juce::AudioBuffer<float>>() })
    {
        display.setSampleOutline (nothing);
        points = gui::subPathsOf (display.getWaveformPath());
        ASSERT_EQ (points.size(), 1u);
        EXPECT_EQ (points[0], (std::vector<juce::Point<float>> { { 0.0f, 50.0f }, { 200.0f, 50.0f } })) << "flat at mid-height";
    }
}

TEST_F (Displays, TheScopeTracesTwoOrMoreSamplesAndReadsOutTheLoad)
{
    Oscilloscope scope;
    scope.setSize (400, 100);
    const float samples[] = { 0.5f, -0.5f, 1.0f };

    // Fewer than two samples give an empty trace.
    scope.setContent (samples, 0, 0.0f, 0);
    EXPECT_TRUE (scope.getTracePath().isEmpty());
    scope.setContent (samples, 1, 0.0f, 0);
    EXPECT_TRUE (scope.getTracePath().isEmpty());

    scope.setContent (samples, 3, 12.5f, 2);
    const auto trace = gui::subPathsOf (scope.getTracePath()).at (0);
    // Three samples across 400 px sit 133.33 px apart, and y is 50 - s * 50, so 0.5, -0.5 and 1.0
    // map to 25, 75 and 0.
    const juce::Point<float> expected[] = { { 0.0f, 25.0f }, { 133.33f, 75.0f }, { 266.67f, 0.0f } };
    ASSERT_EQ (trace.size(), 3u);

    for (size_t i = 0; i < 3; ++i)
        EXPECT_LT (trace[i].getDistanceFrom (expected[i]), 0.01f) << i;

    // The load is rounded to a whole percent: 12.5 shows 13 and 99.49 shows 99.
    const std::pair<float, const char*> readOuts[] = { { 12.5f, "CPU: 13%  S: 2" }, { 0.0f, "CPU: 0%  S: 2" }, { 99.49f, "CPU: 99%  S: 2" } };

    for (const auto& [load, text] : readOuts)
    {
        scope.setContent (samples, 3, load, 2);
        EXPECT_EQ (scope.getReadOut(), text);
    }

    // The read-out box is 120 by 20 unless the scope is smaller, in which case it takes the
    // scope's size.
    EXPECT_EQ (scope.getReadOutBounds(), juce::Rectangle<int> (0, 0, 120, 20));
    scope.setSize (90, 12);
    EXPECT_EQ (scope.getReadOutBounds(), juce::Rectangle<int> (0, 0, 90, 12));
}

TEST_F (Displays, TheDispersionPreviewPeaksAtOneAndIsRecomputedOnlyForNewInputs)
{
    ResonatorPreview preview;
    // update returns true only when it recomputes. The samples are normalised to a peak of 1 and
    // last half a second at the given rate: 24000 at 48 kHz.
    ResonatorPreview::Inputs inputs { 0.004f, -6.0f, 0.7f, 0.45f, 0.65f, 0.0f, 2.0f, 0.5f, 0.0f };

    EXPECT_TRUE (preview.update (inputs, 48000.0));
    ASSERT_EQ (preview.getSamples().size(), 24000u);
    float peak = 0.0f;
    for (const float s : preview.getSamples())
        peak = std::max (peak, std::abs (s));
    EXPECT_FLOAT_EQ (peak, 1.0f);

    const auto first = preview.getSamples();
    EXPECT_FALSE (preview.update (inputs, 48000.0));
    EXPECT_EQ (preview.getSamples(), first);

    inputs[1] = -12.0f;
    EXPECT_TRUE (preview.update (inputs, 48000.0));
    EXPECT_NE (preview.getSamples(), first);
    EXPECT_TRUE (preview.update (inputs, 44100.0));
    EXPECT_EQ (preview.getSamples().size(), 22050u);
    // 500 falls back to 44.1 kHz, the same rate as the previous call, so nothing is recomputed and
    // update returns false.
    EXPECT_FALSE (preview.update (inputs, 500.0)) << "a rate of 1000 or less previews at 44.1 kHz";
}

TEST_F (Displays, TheDispersionDisplayDrawsOneSegmentPerColumn)
{
    const juce::Rectangle<float> area (10.0f, 20.0f, 100.0f, 50.0f);
    std::vector<float> samples (1000, 0.0f);
    samples[0] = 1.0f;
    samples[999] = -1.0f;

    dispersiondisplay::ColumnRanges trace;
    // The second argument tells one preview from another, and 100 px of width gives 100 columns.
    trace.update (samples, 1, dispersiondisplay::columnsFor (area.getWidth()));

    const auto columns = gui::subPathsOf (trace.path (area, 0, 99));
    ASSERT_EQ (columns.size(), 100u);
    // The centre line is y 20 + 25 = 45, with 21 px per unit. Column 0, samples 0..9, spans 0 to
    // 1, so it runs from y 24 to 45. Column 99 spans -1 to 0, so it runs from 45 to 66.
    EXPECT_EQ (columns[0], (std::vector<juce::Point<float>> { { 10.0f, 45.0f - 21.0f }, { 10.0f, 45.0f } }));
    EXPECT_EQ (columns[99], (std::vector<juce::Point<float>> { { 109.0f, 45.0f }, { 109.0f, 45.0f + 21.0f } }));
    // The column range is inclusive and is clamped to 95..99, which gives five strokes.
    EXPECT_EQ (gui::subPathsOf (trace.path (area, 95, 200)).size(), 5u) << "a highlight's few columns";

    // The same preview is not reduced again; a new one is.
    samples.assign (1000, 0.5f);
    // The same preview number 1 keeps the old column 0, topped at 24. Number 2 reduces the
    // constant 0.5 to a top of 45 - 10.5.
    trace.update (samples, 1, 100);
    EXPECT_EQ (gui::subPathsOf (trace.path (area, 0, 0))[0][0].y, 45.0f - 21.0f);
    trace.update (samples, 2, 100);
    EXPECT_EQ (gui::subPathsOf (trace.path (area, 0, 0))[0][0].y, 45.0f - 0.5f * 21.0f);

    // Empty samples leave no columns and no path.
    trace.update ({}, 3, 100);
    EXPECT_TRUE (trace.isEmpty());
    EXPECT_TRUE (trace.path (area, 0, 99).isEmpty());

    // Traced values: 100 wide at 0 gives columns 0..3, at 1 gives 96..99, and 560 wide at 0.5
    // gives 260..300.
    EXPECT_EQ (dispersiondisplay::highlightColumns (100.0f, 0.0f), juce::Range<int> (0, 3));
    EXPECT_EQ (dispersiondisplay::highlightColumns (100.0f, 1.0f), juce::Range<int> (96, 99));
    EXPECT_EQ (dispersiondisplay::highlightColumns (560.0f, 0.5f), juce::Range<int> (260, 300));

    // What a moving highlight repaints: its columns and its glow, inside the display.
    const juce::Rectangle<int> display (100, 50, 560, 80);
    // The area is clipped to the display. At the middle it is 47 px wide from x 357. At either end
    // it is 24 px wide, running from x 100 to 124 or from 636 to the right edge at 660.
    EXPECT_EQ (dispersiondisplay::highlightArea (display, 0.5f), juce::Rectangle<int> (357, 50, 47, 80));
    EXPECT_EQ (dispersiondisplay::highlightArea (display, 0.0f), juce::Rectangle<int> (100, 50, 24, 80));
    EXPECT_EQ (dispersiondisplay::highlightArea (display, 1.0f), juce::Rectangle<int> (636, 50, 24, 80));
}
} // namespace
