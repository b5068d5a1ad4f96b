/*
 * For each direct child whose id names a known parameter, strips the id from a child that is not a
 * PARAM element and gives a PARAM child's NaN or infinite value the parameter's default.
 */
#include "processor/state/ParameterElements.h"

#include <cmath>

void sanitiseParameterElements (juce::ValueTree& state, juce::AudioProcessorValueTreeState& parameters)
{
    const juce::Identifier paramType ("PARAM"), idProperty ("id"), valueProperty ("value");

    for (auto child : state)
    {
        auto* parameter = child.hasProperty (idProperty) ? parameters.getParameter (child[idProperty].toString()) : nullptr;

        // A child with no id, or with an id no parameter has, is left as it is.
        if (parameter == nullptr)
            continue;

        if (! child.hasType (paramType))
            child.removeProperty (idProperty, nullptr);
        else if (child.hasProperty (valueProperty) && ! std::isfinite (static_cast<float> (child[valueProperty])))
            child.setProperty (valueProperty, parameter->convertFrom0to1 (parameter->getDefaultValue()), nullptr);
    }
}
