# Sourced by the build scripts. A compiler cache lets the normal and the
# sanitizer builds share one compilation of the JUCE modules.
export CCACHE_BASEDIR="$PWD"
THWOMPER_CMAKE_LAUNCHER="-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
