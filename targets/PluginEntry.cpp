#include "editor/ThwomperV2AudioProcessorEditor.h"

// The deliverables' one way into the program: here the processor meets its
// editor, so that neither layer library needs the other's code.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    auto* processor = new ThwomperV2AudioProcessor();
    processor->editorFactory = [] (ThwomperV2AudioProcessor& owner) -> juce::AudioProcessorEditor*
    {
        return new ThwomperV2AudioProcessorEditor (owner);
    };
    return processor;
}
