/*
 * Counts state changes from set-up, before showing the panel, until tear-down.
 */
#include "tests/editor/SoundActionsFixture.h"

namespace soundactions
{
void ActionsTest::SetUp()
{
    PanelTest::SetUp();
    processor->addListener (&stateChanges);
    show();
}

void ActionsTest::TearDown()
{
    processor->removeListener (&stateChanges);
    PanelTest::TearDown();
}
} // namespace soundactions
