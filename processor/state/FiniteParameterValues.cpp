/*
 * Replaces a stored value that reads as NaN or infinity, in any direct child naming a known
 * parameter, with that parameter's default.
 */
#include "processor/state/FiniteParameterValues.h"

#include <cmath>

void replaceNonFiniteParameterValues (juce::ValueTree& state, juce::AudioProcessorValueTreeState& parameters)
{
    const juce::Identifier idProperty ("id"), valueProperty ("value");

    for (auto child : state)
    {
        if (! child.hasProperty (valueProperty))
            continue;

        auto* parameter = parameters.getParameter (child[idProperty].toString());

        // The default is normalised, so convertFrom0to1 maps it into the range the stored value
        // uses.
        if (parameter != nullptr && ! std::isfinite (static_cast<float> (child[valueProperty])))
            child.setProperty (valueProperty, parameter->convertFrom0to1 (parameter->getDefaultValue()), nullptr);
    }
}
