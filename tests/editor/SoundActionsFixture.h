#pragma once

#include "tests/editor/SoundPanelFixture.h"
#include "tests/editor/StateChangeCounter.h"

// The sound panel in its window, bound to sound 0, with the announcements of
// state changes that a host would hear counted.
namespace soundactions
{
using soundpanel::panelHeight;
using soundpanel::panelWidth;

class ActionsTest : public soundpanel::PanelTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    StateChangeCounter stateChanges;
};
} // namespace soundactions
