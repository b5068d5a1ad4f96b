/*
 * Paints the output bus box and runs its popup menu, and builds the choke group's radio buttons.
 * The menu's callback reaches choose only through a SafePointer, so a selector deleted while the
 * menu was open gets no answer. choose stores the bus, repaints, then reports it. ChokeSelector
 * stacks its buttons in equal thirds of its height and passes each click on as the button's index.
 */
#include "editor/soundcontrols/ChannelSelectors.h"
#include "editor/skin/PaletteColours.h"

OutputSelector::OutputSelector() = default;

void OutputSelector::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    g.setColour (paletteColours::widgets::outputSelector);
    g.fillRoundedRectangle (bounds, 4.0f);
    g.setColour (paletteColours::widgets::outputSelectorOutline);
    // Inset by half a pixel and shrunk by one so the 1-pixel outline lands on whole pixels inside
    // the bounds; jmax keeps a zero-sized box from giving negative sizes.
    g.drawRoundedRectangle (0.5f, 0.5f, juce::jmax (0.0f, bounds.getWidth() - 1.0f),
                            juce::jmax (0.0f, bounds.getHeight() - 1.0f), 4.0f, 1.0f);
    g.setColour (paletteColours::textBright);
    g.setFont (juce::Font (18.0f));
    g.drawText (juce::String (currentBus), getLocalBounds(), juce::Justification::centred, true);
}

void OutputSelector::mouseDown (const juce::MouseEvent&)
{
    juce::PopupMenu menu;

    // Item ids are the bus numbers 1..12 themselves, because showMenuAsync reports 0 for a
    // dismissed menu; the current bus shows as ticked.
    for (int bus = 1; bus <= numBuses; ++bus)
        menu.addItem (bus, juce::String (bus), true, bus == currentBus);

    juce::Component::SafePointer<OutputSelector> selector (this);
    menu.setLookAndFeel (&getLookAndFeel());
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (this).withDeletionCheck (*this),
                        [selector] (int result)
                        {
                            // 0 is a dismissed menu, and a null selector means the component was
                            // deleted meanwhile.
                            if (result > 0 && selector != nullptr)
                                selector->choose (result);
                        });
}

void OutputSelector::choose (int bus)
{
    // Stored before onChange, so a listener that reads currentBus already sees the new bus.
    currentBus = bus;
    repaint();

    if (onChange)
        onChange (bus);
}

ChokeSelector::ChokeSelector()
{
    const char* const texts[numGroups] = { "Off", "A", "B" };

    for (int i = 0; i < numGroups; ++i)
    {
        auto& button = buttons[(size_t) i];
        button = std::make_unique<juce::ToggleButton> (texts[i]);
        // All three share one radio group, so turning one on turns the other two off.
        button->setRadioGroupId (1002);
        button->setClickingTogglesState (true);
        button->onClick = [this, i]
        {
            if (onChange)
                onChange (i);
        };
        addAndMakeVisible (*button);
    }
}

void ChokeSelector::resized()
{
    // t is an integer third: a height of 100 gives 33, buttons at 0, 33 and 66, and the last row
    // of pixels stays empty.
    const int w = getWidth(), t = getHeight() / 3;

    for (int i = 0; i < numGroups; ++i)
        buttons[(size_t) i]->setBounds (0, i * t, w, t);
}
