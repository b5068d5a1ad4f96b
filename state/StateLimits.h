#pragma once

#include <cstdint>

// Bounds on what a state block, a preset file, an audio file or the skin file
// may make us allocate. Anything beyond them is treated as unreadable and
// changes nothing.

// Our trees nest four levels deep; XML nested far deeper than that can only be
// an attempt to exhaust the stack of the recursive parser.
constexpr int maxStateXmlDepth = 32;

// Our trees hold about 1,400 elements. Each element of the text costs some
// fifty times its size once parsed, so a file of nothing but elements would
// take gigabytes.
constexpr int maxStateXmlElements = 65536;

// Our trees use a few dozen tag and attribute names. Every distinct name is
// added to the framework's global, sorted string pool, which grows by moving
// its entries, so the cost of new names grows with the square of their number.
constexpr int maxStateXmlNames = 1024;

// The same two bounds for JSON (the skin file): its values nest three deep; a
// skin names a section for each control it moves.
constexpr int maxUntrustedJsonDepth = 32;
constexpr int maxUntrustedJsonNames = 4096;

// The framework's base-64 decoding trusts the byte count written before the
// text. Total bytes that the "base64:" attributes of one tree may decode to;
// an imported sample that would take a state past it is refused, so that
// every state we write can be read back.
constexpr std::int64_t maxSampleBytesInState = std::int64_t { 128 } * 1024 * 1024;

// Audio from files and from the state.
// No drum sample needs a file larger than this (a minute of 24-bit, 96 kHz
// audio on eight channels takes 132 MB); a larger one is refused unread.
constexpr std::int64_t maxSampleFileBytes = std::int64_t { 256 } * 1024 * 1024;
constexpr int maxSampleChannels = 8;
constexpr double minSampleRate = 8000.0;
constexpr double maxSampleRate = 384000.0;
constexpr std::int64_t maxSampleFrames = std::int64_t { 1 } << 24;

// A compressed file's header may claim any length, and the framework's readers
// give silence for whatever its data lacks: a few hundred bytes of FLAC could
// make us decode 2^24 frames of eight channels. A compressed file may claim at
// most this many samples (frames times channels) per byte: FLAC at its default
// block size gives about 350 a byte for one channel of digital silence and
// 1,000 for eight, Vorbis fewer; only silence in blocks four times as long
// comes near it.
constexpr std::int64_t maxSamplesPerCompressedByte = 2048;
