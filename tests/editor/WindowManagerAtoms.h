#pragma once

namespace gui
{
// A desktop's window manager defines a few atoms that the framework looks up
// without creating them and then uses for its windows; on a bare X server
// (Xvfb) this defines them. Call it before the framework opens its
// connection. It keeps a connection of its own open, since the server forgets
// its atoms when its last client leaves.
void defineWindowManagerAtoms();
} // namespace gui
