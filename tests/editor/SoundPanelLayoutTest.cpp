// The panel's arrangement in a window: the natural layout with an empty
// skin, the built-in skin's final geometry, and what holds at any size.

#include "editor/soundcontrols/LayoutClamp.h"
#include "tests/editor/WindowedPanelFixture.h"

namespace
{
using Rect = juce::Rectangle<int>;

const char* const emptySkin = R"({"version":4,"sections":{}})";

// An empty skin with the given entries of "sections".
juce::String skinWith (const juce::String& sections)
{
    return R"({"version":4,"sections":{)" + sections + "}}";
}

class SoundPanelLayout : public soundpanel::WindowedPanelTest
{
protected:
    // Lays the panel out in its window with the skin read from text (the
    // built-in skin when empty), at the given size.
    void layOut (const juce::String& skinText, int width = soundpanel::panelWidth, int height = soundpanel::panelHeight)
    {
        panel->skinLayout = SkinLayout::fromText (skinText.isEmpty() ? SkinLayout::embeddedDefaultText() : skinText);
        panel->setSize (width, height);
        panel->resized();
    }

    Rect rectOf (soundcontrols::Section section) const
    {
        const auto found = panel->layout.layoutRects.find (section);
        return found != panel->layout.layoutRects.end() ? found->second : Rect { -1, -1, -1, -1 };
    }

    juce::Component& control (const char* parameter) const { return *panel->findSlider (parameter); }
};

TEST_F (SoundPanelLayout, AnEmptySkinGivesTheNaturalStages)
{
    layOut (emptySkin);

    EXPECT_EQ (rectOf (soundcontrols::Section::velocity), Rect (24, 56, 164, 341));
    EXPECT_EQ (rectOf (soundcontrols::Section::synthesis), Rect (208, 56, 1370, 212));
    EXPECT_EQ (rectOf (soundcontrols::Section::dispersion), Rect (208, 334, 1370, 92));
    EXPECT_EQ (rectOf (soundcontrols::Section::resonators), Rect (16, 436, 1568, 252));
    EXPECT_EQ (rectOf (soundcontrols::Section::finish), Rect (16, 706, 1568, 112));

    // The natural place and size of every stage are recorded, and are its smallest size unless set.
    EXPECT_EQ (panel->layout.naturalPositions[soundcontrols::Section::finish], juce::Point<int> (16, 706));
    EXPECT_EQ (panel->layout.naturalSizes[soundcontrols::Section::velocity], (SkinLayout::Size { 164, 341 }));
    EXPECT_EQ (panel->layout.layoutMinSizes[soundcontrols::Section::velocity], (SkinLayout::Size { 164, 341 }));
    EXPECT_EQ (panel->layout.layoutMinSizes[soundcontrols::Section::dispersion], (SkinLayout::Size { 896, 76 }));
    EXPECT_EQ (panel->layout.layoutMinSizes[soundcontrols::Section::resonators], (SkinLayout::Size { 540, 248 }));
    EXPECT_EQ (panel->layout.layoutMinSizes[soundcontrols::Section::finish], (SkinLayout::Size { 830, 108 }));
    EXPECT_EQ (panel->layout.layoutMinSizes[soundcontrols::Section::scope], (SkinLayout::Size { 180, 54 }));

    // Scope: natural place (snap (660), snap (714)) = (664, 712), width 16 + 1568 - 8 - 664.
    EXPECT_EQ (rectOf (soundcontrols::Section::scope), Rect (664, 712, 912, 96));
    EXPECT_EQ (panel->oscilloscope->getBounds(), Rect (670, 732, 900, 70));
    EXPECT_EQ (panel->layout.layoutParents[soundcontrols::Section::scope], soundcontrols::Section::finish);
    EXPECT_EQ (panel->layout.layoutParents.count (soundcontrols::Section::finish), 0u);

    // The header's actions at the right.
    EXPECT_EQ (panel->pasteButton.getBounds(), Rect (1546, 4, 50, 24));
    EXPECT_EQ (panel->copyButton.getBounds(), Rect (1492, 4, 50, 24));
    EXPECT_EQ (panel->evolveButton.getBounds(), Rect (1438, 4, 50, 24));
}

TEST_F (SoundPanelLayout, SubAreaOffsetsAreAddedBeforeSnappingAndKeptInsideTheParent)
{
    layOut (emptySkin);
    ASSERT_EQ (panel->layout.naturalPositions[soundcontrols::Section::osc], juce::Point<int> (203, 51));
    const auto naturalSize = panel->layout.naturalSizes[soundcontrols::Section::osc];
    ASSERT_EQ (naturalSize, (SkinLayout::Size { 442, 110 }));
    // Snapped to (200, 48), which lies outside the synthesis section's inset.
    EXPECT_EQ (rectOf (soundcontrols::Section::osc), Rect (214, 62, 442, 110));

    layOut (skinWith (R"("osc/offset":{"x":13,"y":13})"));
    EXPECT_EQ (rectOf (soundcontrols::Section::osc), Rect (216, 64, 442, 110));
    // The knob moves with its area from (208, 78) by (13, 13), then is held 6
    // pixels inside the area: x at least 222, y at most 64 + 110 - 6 - 78.
    EXPECT_EQ (control ("sourceMix").getPosition(), juce::Point<int> (222, 90));

    // Pushed past the synthesis section's far corner: 6 pixels inside it.
    layOut (skinWith (R"("osc/offset":{"x":4000,"y":4000})"));
    EXPECT_EQ (rectOf (soundcontrols::Section::osc), Rect (208 + 1370 - 6 - naturalSize.width, 56 + 212 - 6 - naturalSize.height, naturalSize.width, naturalSize.height));

    // Larger than its parent's inner area: at the inner top-left corner.
    layOut (skinWith (R"("osc":{"width":1500,"height":900},"osc/offset":{"x":400,"y":400})"));
    EXPECT_EQ (rectOf (soundcontrols::Section::osc), Rect (214, 62, 1500, 900));

    // Larger than the canvas (1600 x 1000 while the skin sets none): as large as the canvas.
    layOut (skinWith (R"("osc":{"width":3000,"height":3000},"osc/offset":{"x":400,"y":400})"));
    EXPECT_EQ (rectOf (soundcontrols::Section::osc), Rect (214, 62, 1600, 1000));
}

TEST_F (SoundPanelLayout, EdgeCasesOfTheNaturalLayout)
{
    // A resonators section narrower than 540 is laid out as 540 wide: banks
    // of (540 - 48) / 3 = 164, grids 94 wide, sliders at least 64.
    layOut (skinWith (R"("resonators":{"width":400,"height":252})"));
    EXPECT_EQ (rectOf (soundcontrols::Section::resonators).getWidth(), 540);

    for (size_t bank = 0; bank < 3; ++bank)
    {
        EXPECT_EQ (panel->resonatorGrids[bank]->getWidth(), 94);
        EXPECT_EQ (panel->resonatorGrids[bank]->getHeight(), 92) << "252 - 160";
        EXPECT_EQ (panel->bankPanSliders[bank]->getWidth(), 64);
    }

    EXPECT_EQ (panel->layout.naturalPositions[soundcontrols::Section::resonator2].x, 16 + 188 - 5);

    // A dispersion section narrower than 360: the activity display at dx + 180, 180 wide, at least 48 high.
    layOut (skinWith (R"("dispersion":{"x":208,"y":336,"width":300,"height":40})"));
    EXPECT_EQ (panel->layout.dispersionActivityBounds, Rect (388, 349, 180, 48));

    // The oscilloscope never gets a negative size.
    const std::pair<SkinLayout::Size, Rect> scopes[] = {
        { { 10, 20 }, {} }, { { 12, 26 }, {} }, { { 13, 27 }, { 0, 0, 1, 1 } }, { { 100, 60 }, { 0, 0, 88, 34 } },
    };

    for (const auto& [size, expected] : scopes)
    {
        layOut (skinWith (R"("scope":{"width":)" + juce::String (size.width) + R"(,"height":)" + juce::String (size.height) + "}"));
        const auto scope = rectOf (soundcontrols::Section::scope);
        EXPECT_EQ (panel->oscilloscope->getWidth(), expected.getWidth()) << size.width;
        EXPECT_EQ (panel->oscilloscope->getHeight(), expected.getHeight()) << size.height;
        EXPECT_EQ (scope.getWidth(), size.width);

        if (! expected.isEmpty())
        {
            EXPECT_EQ (panel->oscilloscope->getPosition(), scope.getPosition().translated (6, 20));
        }
    }
}

TEST_F (SoundPanelLayout, TheBuiltInSkinPlacesTheVelocitySlidersByTheirOffsets)
{
    layOut ({});
    EXPECT_EQ (rectOf (soundcontrols::Section::velocity), Rect (16, 56, 184, 392));

    // Laid out at x 16, y 78 + 45 k, then moved by their offsets (8, 8 (k + 1)).
    const std::pair<const char*, int> sliders[] = {
        { "velVol", 86 }, { "velCut", 139 }, { "velPitch", 192 }, { "velAttack", 245 },
        { "velDecay", 298 }, { "velNoise", 351 }, { "velOsc", 404 },
    };

    for (const auto& [parameter, y] : sliders)
    {
        EXPECT_EQ (control (parameter).getBounds(), Rect (24, y, 164, 28)) << parameter;
        auto* caption = panel->getCaption (&control (parameter));
        ASSERT_NE (caption, nullptr);
        EXPECT_EQ (caption->getBounds(), Rect (24, y - 12, 164, 12)) << parameter;
        EXPECT_EQ (caption->getJustificationType(), juce::Justification (juce::Justification::centred));
    }
}

TEST_F (SoundPanelLayout, TheBuiltInSkinsResonatorBanks)
{
    layOut ({});
    EXPECT_EQ (rectOf (soundcontrols::Section::resonators), Rect (16, 464, 1560, 232));

    // Banks (1560 - 48) / 3 = 504 wide; grids 88 high (232 - 160 raised) at x 16, 544, 1072 before their areas move.
    const int naturalGridX[] = { 16, 544, 1072 };

    for (size_t bank = 0; bank < 3; ++bank)
    {
        const auto section = soundcontrols::resonatorBankSection ((int) bank);
        const auto name = soundcontrols::sectionKey (section);
        EXPECT_EQ (panel->layout.naturalPositions[section], juce::Point<int> (naturalGridX[bank] - 5, 464 + 54 - 5)) << name;
        EXPECT_EQ (panel->layout.naturalSizes[section], (SkinLayout::Size { 444, 208 })) << name;
        EXPECT_EQ (panel->resonatorGrids[bank]->getLocalBounds().getBottomRight(), juce::Point<int> (468, 106)) << "the skin's grid size";

        for (auto* slider : { (juce::Slider*) panel->bankHighpassSliders[bank], (juce::Slider*) panel->bankShiftSliders[bank],
                              (juce::Slider*) panel->bankLevelSliders[bank], panel->bankPanSliders[bank] })
            EXPECT_EQ (slider->getWidth(), 430) << name;
    }

    // Area "resonator 1": natural (11, 513) moved by the skin's (85, -25).
    EXPECT_EQ (rectOf (soundcontrols::Section::resonator1), Rect (96, 488, 480, 200));
    // Its grid, moved with it to (101, 493), is held 6 pixels inside it.
    EXPECT_EQ (panel->resonatorGrids[0]->getBounds(), Rect (102, 494, 468, 106));
    // High-pass slider: natural (54, 612), moved by (85, -25), then by its own (0, 16).
    EXPECT_EQ (panel->bankHighpassSliders[0]->getBounds(), Rect (139, 603, 430, 20));
    auto* caption = panel->getCaption (panel->bankHighpassSliders[0]);
    EXPECT_EQ (caption->getBounds(), Rect (103, 603, 34, 20));
    EXPECT_EQ (caption->getJustificationType(), juce::Justification (juce::Justification::centredLeft));

    // The dispersion display in the skin's dispersion section (208, 336, 1368, 112).
    EXPECT_EQ (panel->layout.dispersionActivityBounds, Rect (920, 349, 652, 92));
}

// The text a label draws: the glyphs its look and feel lays out in its text
// area at its font, as its drawLabel does (an ellipsis where it cuts the text).
juce::String drawnText (juce::Label& label, const juce::Font& font)
{
    auto& lookAndFeel = label.getLookAndFeel();
    const auto area = lookAndFeel.getLabelBorderSize (label).subtractedFrom (label.getLocalBounds()).toFloat();
    juce::GlyphArrangement glyphs;
    glyphs.addFittedText (font, label.getText(), area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                          label.getJustificationType(), juce::jmax (1, (int) (area.getHeight() / font.getHeight())),
                          label.getMinimumHorizontalScale());
    juce::String text;

    for (const auto& glyph : glyphs)
        text += juce::String::charToString (glyph.getCharacter());

    return text;
}

TEST_F (SoundPanelLayout, EveryCaptionShowsWholeAtTheDefaultSize)
{
    layOut ({});
    ASSERT_TRUE (panel->showAdvanced);
    const juce::Font createdFont (12.5f);

    for (const auto& slider : panel->sliders)
    {
        auto* caption = panel->getCaption (slider.get());

        if (caption == nullptr || ! caption->isVisible())
            continue;

        const auto text = caption->getText();
        const auto font = caption->getLookAndFeel().getLabelFont (*caption);
        EXPECT_EQ (drawnText (*caption, font), text.trim()) << caption->getBounds().toString();
        // The captions are short enough for their place: none needs a smaller font.
        EXPECT_EQ (font, createdFont) << text;
    }
}

TEST_F (SoundPanelLayout, ACaptionTooLongForItsPlaceMakesItsWholeRowSmaller)
{
    layOut ({});
    auto* feedback = panel->getCaption (panel->findSlider ("metalFeedbackDb"));
    feedback->setText ("Feedback Amount", juce::dontSendNotification);
    panel->resized();

    const auto height = feedback->getFont().getHeight();
    EXPECT_LT (height, 12.5f);
    EXPECT_EQ (drawnText (*feedback, feedback->getFont()), "Feedback Amount") << "whole, unsqueezed";

    const auto& rows = soundcontrols::sliderRows();

    for (size_t i = 0; i < rows.size(); ++i)
    {
        const auto row = soundcontrols::captionRowOf (rows[i]);

        if (row == soundcontrols::CaptionRow::none)
            continue;

        const auto expected = row == soundcontrols::CaptionRow::dispersion ? height : 12.5f;
        EXPECT_EQ (panel->getCaption (panel->sliders[i].get())->getFont().getHeight(), expected) << rows[i].parameter;
    }
}

// Whether a rectangle lies inside the inset of another, or is larger than it
// on the side it sticks out.
testing::AssertionResult insideInset (Rect inner, Rect outer)
{
    const auto allowed = layoutclamp::innerArea (outer);
    const bool xFits = inner.getWidth() > allowed.getWidth()
                    || (inner.getX() >= allowed.getX() && inner.getRight() <= allowed.getRight());
    const bool yFits = inner.getHeight() > allowed.getHeight()
                    || (inner.getY() >= allowed.getY() && inner.getBottom() <= allowed.getBottom());

    if (xFits && yFits)
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << inner.toString() << " outside the inset of " << outer.toString();
}

TEST_F (SoundPanelLayout, InvariantsHoldAtEverySize)
{
    const std::pair<int, int> sizes[] = { { 1600, 880 }, { 1200, 700 }, { 900, 600 }, { 2400, 1200 } };
    const auto& rows = soundcontrols::sliderRows();

    for (const auto* skin : { "", emptySkin })
    {
        for (const auto& [width, height] : sizes)
        {
            const auto where = juce::String (width) + " x " + juce::String (height) + (*skin == 0 ? " built-in skin" : " empty skin");
            layOut (skin, width, height);

            for (auto* child : panel->getChildren())
                EXPECT_TRUE (child->getWidth() >= 0 && child->getHeight() >= 0) << where;

            for (const auto& [piece, section] : panel->layout.controlSections)
            {
                auto* control = panel->pieceComponents[(size_t) piece];

                if (! control->isVisible())
                    continue;

                ASSERT_EQ (panel->layout.layoutRects.count (section), 1u) << soundcontrols::sectionKey (section);
                const bool bankSlider = panel->getResonatorBankIndex (control) >= 0 && dynamic_cast<juce::Slider*> (control) != nullptr;

                // A bank's sliders are widened to their grid's width after the offsets: only their left edge is held.
                if (bankSlider)
                    EXPECT_TRUE (insideInset (control->getBounds().withWidth (1), panel->layout.layoutRects[section])) << where;
                else
                    EXPECT_TRUE (insideInset (control->getBounds(), panel->layout.layoutRects[section])) << where << " " << panel->getControlKey (control);
            }

            for (const auto& [name, parent] : panel->layout.layoutParents)
                EXPECT_TRUE (insideInset (panel->layout.layoutRects[name], panel->layout.layoutRects[parent])) << where << " " << soundcontrols::sectionKey (name);

            // Captions: above a knob, above a velocity slider, left of a bank slider.
            for (size_t i = 0; i < rows.size(); ++i)
            {
                auto& slider = *panel->sliders[i];
                auto* caption = panel->getCaption (&slider);

                if (! slider.isVisible() || caption == nullptr)
                    continue;

                EXPECT_TRUE (caption->isVisible()) << rows[i].parameter;
                EXPECT_EQ (caption->getAttachedComponent(), nullptr) << rows[i].parameter;
                const auto b = slider.getBounds();

                switch (rows[i].style)
                {
                    case soundcontrols::SliderStyle::rotary:
                    case soundcontrols::SliderStyle::resonatorMix:
                        EXPECT_EQ (caption->getBounds(), Rect (b.getX(), b.getY() - 18, b.getWidth(), 16)) << where << " " << rows[i].parameter;
                        break;
                    case soundcontrols::SliderStyle::velocity:
                        EXPECT_EQ (caption->getBounds(), Rect (b.getX(), b.getY() - 12, 164, 12)) << where << " " << rows[i].parameter;
                        break;
                    default:
                        EXPECT_EQ (caption->getBounds(), Rect (b.getX() - 36, b.getY(), 34, 20)) << where << " " << rows[i].parameter;
                        break;
                }
            }
        }
    }
}
} // namespace
