#pragma once

#include <juce_core/juce_core.h>
#include <juce_data_structures/juce_data_structures.h>

// The host state block of a value tree: byte for byte what
// AudioProcessor::copyXmlToBinary (*tree.createXml(), destData) makes ("VC2!",
// the text's length, the tree as single-line XML, a zero byte), written
// straight from the tree. A save of the whole state builds no XML elements and
// writes no stream byte by byte, which made it the largest part of every save.
void writeStateBlock (const juce::ValueTree& tree, juce::MemoryBlock& destData);
