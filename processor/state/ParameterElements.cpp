#include "processor/state/ParameterElements.h"

void removeParameterIdsOutsideParamElements (juce::ValueTree& state, juce::AudioProcessorValueTreeState& parameters)
{
    const juce::Identifier paramType ("PARAM"), idProperty ("id");

    for (auto child : state)
        if (! child.hasType (paramType) && child.hasProperty (idProperty)
            && parameters.getParameter (child[idProperty].toString()) != nullptr)
            child.removeProperty (idProperty, nullptr);
}
