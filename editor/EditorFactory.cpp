#include "editor/ThwomperV2AudioProcessorEditor.h"

// Defined with the editor so that the processor layer needs no GUI code.
juce::AudioProcessorEditor* ThwomperV2AudioProcessor::createEditor()
{
    return new ThwomperV2AudioProcessorEditor (*this);
}
