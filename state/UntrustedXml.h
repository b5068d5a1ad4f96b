#pragma once

#include <juce_core/juce_core.h>
#include <juce_data_structures/juce_data_structures.h>

#include <memory>

// XML that comes from outside: host state blocks and preset files. It is read
// by our own parser in time that grows with the text's length alone, never by
// the framework's.

// The document's element, or nothing when the text is not valid UTF-8 (the
// framework's text functions misread broken sequences) or not well-formed,
// declares a document type or entities (they could expand without limit),
// uses an unknown entity, nests deeper than maxStateXmlDepth, holds more than
// maxStateXmlElements elements or more than maxStateXmlNames distinct names,
// has an attribute value that the framework's number readers cannot read
// (overflowsFrameworkNumberReading), or has a "base64:" attribute whose byte
// count is not a plain number, does not match the length of its text, or
// takes the attributes together beyond maxSampleBytesInState (the framework
// allocates whatever count it is given). Character data is checked and left
// out: value trees cannot hold it.
std::unique_ptr<juce::XmlElement> parseUntrustedXml (const juce::String& text);

// The same for UTF-8 bytes, checked before they become a string. The text
// ends at numBytes or at the first zero byte.
std::unique_ptr<juce::XmlElement> parseUntrustedXml (const char* utf8, int numBytes);

// The value tree of an element from parseUntrustedXml, or an invalid tree when
// memory runs out.
juce::ValueTree valueTreeFromUntrustedXml (const juce::XmlElement& xml);
