#pragma once

#include "tests/editor/SoundPanelFixture.h"

namespace soundpanel
{
// The panel shown in its window, starting from the built-in skin: the tests
// of one program share a home folder, so an earlier test's skin file goes.
class WindowedPanelTest : public PanelTest
{
protected:
    void SetUp() override
    {
        SkinLayout::getSkinFile().deleteFile();
        PanelTest::SetUp();
        show();
    }
};
} // namespace soundpanel
