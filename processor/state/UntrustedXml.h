#pragma once

#include <juce_core/juce_core.h>
#include <juce_data_structures/juce_data_structures.h>

#include <memory>

// XML that comes from outside: host state blocks and preset files.

// The document's element, or nothing when the text is not valid UTF-8 (the
// framework's text functions misread broken sequences), declares a document
// type or entities (its parser expands entities without limit), nests deeper
// than maxStateXmlDepth, holds more than maxStateXmlElements elements, or does
// not parse.
std::unique_ptr<juce::XmlElement> parseUntrustedXml (const juce::String& text);

// The same for UTF-8 bytes, checked before they become a string. The text
// ends at numBytes or at the first zero byte.
std::unique_ptr<juce::XmlElement> parseUntrustedXml (const char* utf8, int numBytes);

// The value tree of an element from parseUntrustedXml, or an invalid tree when
// a "base64:" attribute's byte count is not a plain number, does not match the
// length of its text, or the attributes together exceed maxSampleBytesInState
// (the framework allocates whatever count it is given).
juce::ValueTree valueTreeFromUntrustedXml (const juce::XmlElement& xml);
