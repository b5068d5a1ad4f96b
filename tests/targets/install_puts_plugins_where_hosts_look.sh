#!/bin/sh
# A user install (prefix ~/.local) puts the program in ~/.local/bin and the
# plug-ins in ~/.vst3 and ~/.clap; a system prefix puts them under <prefix>/lib.
# Usage: install_puts_plugins_where_hosts_look.sh <build dir>   (HOME is a fresh folder)
set -eu
build=$1

cmake --install "$build" --prefix "$HOME/.local" >/dev/null
test -x "$HOME/.local/bin/Thwomper V2"
test -f "$HOME/.vst3/Thwomper V2.vst3/Contents/x86_64-linux/Thwomper V2.so"
test -f "$HOME/.clap/Thwomper V2.clap"

system_prefix="$HOME/system"
cmake --install "$build" --prefix "$system_prefix" >/dev/null
test -x "$system_prefix/bin/Thwomper V2"
test -f "$system_prefix/lib/vst3/Thwomper V2.vst3/Contents/x86_64-linux/Thwomper V2.so"
test -f "$system_prefix/lib/clap/Thwomper V2.clap"
echo "install layout as expected"
