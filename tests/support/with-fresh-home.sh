#!/bin/sh
# Runs a test with HOME set to a new, empty temporary folder, removed afterwards,
# and with no editor asking the maker's server for updates (the network is no
# part of any test).
set -u
fresh_home=$(mktemp -d "${TMPDIR:-/tmp}/thwomper-test-home.XXXXXX") || exit 1
trap 'rm -rf "$fresh_home"' EXIT INT TERM
HOME="$fresh_home" THWOMPER_TEST_HOME="$fresh_home" THWOMPER_NO_UPDATE_CHECK=1 "$@"
