/*
 * Keeps the editor's last size as two properties of the parameter state tree, read and written
 * under stateMutex, and tells the host about state changes that no parameter carries.
 */
#include "processor/StateTreeText.h"
#include "processor/ThwomperV2AudioProcessor.h"

namespace
{
const juce::Identifier editorWidthProperty ("editorWidth"), editorHeightProperty ("editorHeight");
} // namespace

// Empty when no width was ever stored; only the width's presence is checked, so the height is read
// whatever it holds.
std::optional<ThwomperV2AudioProcessor::EditorSize> ThwomperV2AudioProcessor::getStoredEditorSize() const
{
    const std::scoped_lock lock (stateMutex);
    const auto& tree = parameters.state;

    if (! tree.hasProperty (editorWidthProperty))
        return std::nullopt;

    return EditorSize { integerValue (tree[editorWidthProperty]), integerValue (tree[editorHeightProperty]) };
}

void ThwomperV2AudioProcessor::storeEditorSize (EditorSize size)
{
    const std::scoped_lock lock (stateMutex);
    // No undo manager is passed, so a resize never enters an undo history.
    parameters.state.setProperty (editorWidthProperty, size.width, nullptr);
    parameters.state.setProperty (editorHeightProperty, size.height, nullptr);
}

void ThwomperV2AudioProcessor::announceStateChange()
{
    updateHostDisplay (ChangeDetails().withNonParameterStateChanged (true));
}
