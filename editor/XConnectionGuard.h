#pragma once

// The editor talks to the X server through the framework's display
// connection, a connection of its own inside a host that has its own. Xlib
// hands every protocol error to one handler for the whole process: in a host
// that is the host's, and a toolkit's handler (GTK's) ends the process. So:
//
// - An X error caused by a request on our connection is ignored there, and
//   written to the debug log, before it could reach that handler. This hooks
//   only our own connection; the process's handler is left as it is.
// - The framework decides whether one of its windows has the keyboard focus
//   by walking up the window tree from the focused window. When the focus is
//   in a host's or a window manager's window, those are windows their owners
//   destroy whenever they like (a window manager drops a window's frame as
//   it closes), and a walk that reaches one just destroyed is a BadWindow
//   error. Our connection is told of the focused window only when it is one
//   of our own, so that test never names anyone else's window.
// - A held key repeats its press without a release on our connection, so
//   that the framework never takes a repeat for the key let go.
//
// Call on the message thread whenever an editor opens; once per connection
// is enough, and later calls cost nothing. Does nothing without X.
void guardOwnXConnection();
