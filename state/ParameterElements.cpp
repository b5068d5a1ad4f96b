/*
 * Walks the root's direct children once, stripping a parameter "id" from any non-PARAM child and
 * rewriting each PARAM value as a finite number.
 */
#include "state/ParameterElements.h"
#include "state/StateNumbers.h"

#include <cmath>

void sanitiseParameterElements (juce::ValueTree& state, juce::AudioProcessorValueTreeState& parameters)
{
    const juce::Identifier paramType ("PARAM"), idProperty ("id"), valueProperty ("value");

    for (auto child : state)
    {
        // Children without an "id", or whose "id" names no parameter, are left untouched.
        auto* parameter = child.hasProperty (idProperty) ? parameters.getParameter (child[idProperty].toString()) : nullptr;

        if (parameter == nullptr)
            continue;

        if (! child.hasType (paramType))
        {
            child.removeProperty (idProperty, nullptr);
        }
        else if (child.hasProperty (valueProperty))
        {
            const auto value = (float) numberIn (child[valueProperty]);
            // The normalised default is converted back to the parameter's own range, where the
            // stored values are.
            child.setProperty (valueProperty, std::isfinite (value) ? value : parameter->convertFrom0to1 (parameter->getDefaultValue()), nullptr);
        }
    }
}
