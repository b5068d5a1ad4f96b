# Sourced by the build scripts. A compiler cache lets the normal and the
# sanitizer builds share one compilation of the JUCE modules.
export CCACHE_BASEDIR="$PWD"
THWOMPER_CMAKE_LAUNCHER="-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
# Precompiled headers are cached too: the cache may not look at their time
# stamps or at the macros they define (the compiler checks those).
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
