#pragma once

namespace gui
{
// Presses (down) or releases a key on the X server itself, through its XTest
// extension, as a keyboard would: the window with the input focus receives
// it, and the framework's record of which keys are down follows it. The key
// is a Latin-1 character ('q', '2'), which is also its X key symbol, or '\r'
// for Return. Returns whether the server took it.
bool sendServerKey (char key, bool down);
} // namespace gui
