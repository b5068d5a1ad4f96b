/*
 * Hosts the processor's editor for the gui extension. open attaches the host-driven loop before
 * creating the editor and fails when either step fails. Host sizes are turned into editor sizes by
 * the display scale, passed through constrained, and turned back. The editor's own resizes reach
 * the host through componentMovedOrResized, while resizingForHost keeps a resize that setSize
 * makes from being echoed back to the host.
 */
#include "targets/clap/ClapGui.h"

#include <cmath>

namespace
{
// Editor width 400 at scale 1.5 becomes 600 host pixels; never less than 1.
std::uint32_t toHostPixels (int size, double scale)
{
    return (std::uint32_t) juce::jmax (1, juce::roundToInt (size * scale));
}

// The reverse: 601 host pixels at scale 1.5 is 400.67, rounded to 401.
int fromHostPixels (std::uint32_t size, double scale)
{
    return juce::jmax (1, juce::roundToInt (size / scale));
}
} // namespace

std::unique_ptr<ClapGui> ClapGui::open (juce::AudioProcessor& processor, const ClapHostProxy& host)
{
    auto eventLoop = ClapHostDrivenLoop::attach (host.host, host.timers, host.fdSupport);

    // Fails before any editor exists, so there is never an editor without a loop to drive it.
    if (eventLoop == nullptr)
    {
        host.logMessage (clapabi::logError, "Thwomper V2: the host offers no timer to run the editor");
        return nullptr;
    }

    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());

    if (editor == nullptr)
        return nullptr;

    return std::unique_ptr<ClapGui> (new ClapGui (std::move (eventLoop), std::move (editor), host));
}

ClapGui::ClapGui (std::unique_ptr<ClapHostDrivenLoop> loop, std::unique_ptr<juce::AudioProcessorEditor> e,
                  const ClapHostProxy& h)
    : eventLoop (std::move (loop)), editor (std::move (e)), host (h)
{
    // Lets the editor's own size changes reach componentMovedOrResized.
    editor->addComponentListener (this);
}

ClapGui::~ClapGui()
{
    editor->removeComponentListener (this);
    // The editor is deleted here in the body, while the event loop is still attached.
    editor.reset();
}

double ClapGui::displayScale() const
{
    // The window's own scale once it is on screen; before that the primary display's, else 1.
    if (auto* peer = editor->getPeer())
        return peer->getPlatformScaleFactor();

    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        return display->scale;

    return 1.0;
}

void ClapGui::getSize (std::uint32_t& width, std::uint32_t& height) const
{
    const auto scale = displayScale();
    width = toHostPixels (editor->getWidth(), scale);
    height = toHostPixels (editor->getHeight(), scale);
}

bool ClapGui::canResize() const
{
    return editor->isResizable();
}

clapabi::GuiResizeHints ClapGui::getResizeHints() const
{
    clapabi::GuiResizeHints hints {};
    hints.canResizeHorizontally = hints.canResizeVertically = editor->isResizable();

    // The ratio is sent as a fraction over 10000: a ratio of 1.5 becomes 15000 by 10000.
    if (const auto* constrainer = editor->getConstrainer(); constrainer != nullptr && constrainer->getFixedAspectRatio() > 0.0)
    {
        constexpr double ratioDenominator = 10000.0;
        hints.preserveAspectRatio = true;
        hints.aspectRatioWidth = (std::uint32_t) std::lround (constrainer->getFixedAspectRatio() * ratioDenominator);
        hints.aspectRatioHeight = (std::uint32_t) ratioDenominator;
    }

    return hints;
}

juce::Rectangle<int> ClapGui::constrained (juce::Rectangle<int> proposed) const
{
    // A fixed-size editor answers every request with its current size.
    if (! editor->isResizable())
        return editor->getLocalBounds();

    if (auto* constrainer = editor->getConstrainer())
        constrainer->checkBounds (proposed, editor->getLocalBounds(), {}, false, false, true, true);

    return proposed.withSize (juce::jmax (1, proposed.getWidth()), juce::jmax (1, proposed.getHeight()));
}

void ClapGui::adjustSize (std::uint32_t& width, std::uint32_t& height) const
{
    const auto scale = displayScale();
    // Round trip for a host request of 601 by 301 at scale 1.5: 401 by 201 in editor pixels, then
    // if unconstrained 602 by 302 back to the host.
    const auto bounds = constrained ({ fromHostPixels (width, scale), fromHostPixels (height, scale) });
    width = toHostPixels (bounds.getWidth(), scale);
    height = toHostPixels (bounds.getHeight(), scale);
}

void ClapGui::setSize (std::uint32_t width, std::uint32_t height)
{
    const auto scale = displayScale();
    const auto bounds = constrained ({ fromHostPixels (width, scale), fromHostPixels (height, scale) });
    // Set only for this call and restored on scope exit, so the listener does not ask the host for
    // the size it just gave.
    const juce::ScopedValueSetter<bool> fromHost (resizingForHost, true);
    editor->setSize (bounds.getWidth(), bounds.getHeight());
}

bool ClapGui::setParent (unsigned long x11Window)
{
    // A zero window cannot be a parent.
    if (x11Window == 0)
        return false;

    // The framework keeps an existing window when asked for the same style, whatever the parent.
    if (editor->isOnDesktop())
        editor->removeFromDesktop();

    // Success is judged by whether the editor actually ended up on the desktop.
    editor->addToDesktop (0, reinterpret_cast<void*> (x11Window));
    return editor->isOnDesktop();
}

void ClapGui::setVisible (bool shouldBeVisible)
{
    editor->setVisible (shouldBeVisible);
}

void ClapGui::componentMovedOrResized (juce::Component&, bool, bool wasResized)
{
    // Moves are ignored, and so are resizes made for the host.
    if (! wasResized || resizingForHost)
        return;

    std::uint32_t width = 0, height = 0;
    getSize (width, height);
    // The host's answer is ignored; the editor keeps its size either way.
    host.requestResize (width, height);
}
