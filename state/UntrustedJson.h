#pragma once

#include <juce_core/juce_core.h>

// JSON that comes from outside (the skin file), read by our own parser in time
// that grows with the text's length alone, never by the framework's.

// The document's object or array as the framework's JSON parser makes it (the
// same types, single-quoted strings and trailing commas allowed), or a void
// value when the text is empty, is not valid UTF-8 or not JSON, nests deeper
// than maxUntrustedJsonDepth, holds more than maxUntrustedJsonNames distinct
// property names, escapes a character that is not one (a lone surrogate, a
// zero), or holds a string that the framework's number readers cannot read
// (overflowsFrameworkNumberReading). What follows the document's value is not
// read.
juce::var parseUntrustedJson (const juce::String& text);
