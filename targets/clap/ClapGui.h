#pragma once

#include "targets/clap/ClapAbi.h"
#include "targets/clap/ClapEventLoop.h"
#include "targets/clap/ClapHostProxy.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <memory>

// The processor's editor embedded in a host's X11 window. Sizes towards the
// host are in X11 pixels (the editor's size times the display scale); the
// editor's resize limits and fixed aspect ratio hold for every size the host
// asks for, and a size the editor picks itself is requested from the host.
// Main thread only; exists between the gui extension's create and destroy.
class ClapGui : private juce::ComponentListener
{
public:
    // Null when the host cannot drive the framework's event loop or the
    // processor makes no editor.
    static std::unique_ptr<ClapGui> open (juce::AudioProcessor&, const ClapHostProxy&);
    ~ClapGui() override;

    void getSize (std::uint32_t& width, std::uint32_t& height) const;
    bool canResize() const;
    clapabi::GuiResizeHints getResizeHints() const;
    void adjustSize (std::uint32_t& width, std::uint32_t& height) const;
    void setSize (std::uint32_t width, std::uint32_t height);
    bool setParent (unsigned long x11Window);
    void setVisible (bool);

    ClapHostDrivenLoop& getEventLoop() noexcept { return *eventLoop; }

private:
    ClapGui (std::unique_ptr<ClapHostDrivenLoop>, std::unique_ptr<juce::AudioProcessorEditor>, const ClapHostProxy&);

    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    double displayScale() const;
    juce::Rectangle<int> constrained (juce::Rectangle<int> proposed) const;

    // The loop first: the editor is created and deleted on the thread it makes the message thread.
    std::unique_ptr<ClapHostDrivenLoop> eventLoop;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    const ClapHostProxy& host;
    bool resizingForHost = false;
};
