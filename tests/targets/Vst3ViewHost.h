#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <utility>
#include <vector>

namespace Steinberg
{
class IPluginFactory;
class IPlugView;
namespace Vst
{
class IComponent;
class IEditController;
}
}

// Loads a VST3 bundle through the SDK's own interfaces, as a host that is not
// built on the framework does, and shows the plug-in's editor view in an X
// window the caller owns ("X11EmbedWindowID"). The view's frame offers the
// host run loop a plug-in needs on Linux: the plug-in's file descriptors are
// served by pump(), on the calling thread, as a toolkit's main loop serves
// them. One view at a time.
class Vst3ViewHost
{
public:
    // Check isLoaded() and error() after construction.
    explicit Vst3ViewHost (const juce::File& bundle);
    ~Vst3ViewHost();

    bool isLoaded() const { return controller != nullptr; }
    const juce::String& error() const { return problem; }

    // Makes an editor view and attaches it to the window; false when the
    // plug-in refuses either.
    bool openView (unsigned long parentWindow);
    // Gives the view about the given size, as a host whose window the user
    // resized; returns the size the view took within its limits.
    std::pair<int, int> sizeView (int width, int height);
    // Detaches the view and lets it go.
    void closeView();

    // Called when the view asks for another size, before it is told the size.
    std::function<void (int width, int height)> onResizeRequest;

    // Serves the plug-in's file descriptors for the given time.
    void pump (int milliseconds);

private:
    class Frame;

    void loadModule (const juce::File& bundle);
    void makeComponentAndController();

    juce::String problem;
    void* module = nullptr;
    Steinberg::IPluginFactory* factory = nullptr;
    Steinberg::Vst::IComponent* component = nullptr;
    Steinberg::Vst::IEditController* controller = nullptr;
    Steinberg::IPlugView* view = nullptr;
    std::unique_ptr<Frame> frame;
};
