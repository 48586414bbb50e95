# ccache in front of the compiler when it is installed: a second build of
# the same sources, in this folder or in a clone elsewhere, takes its objects
# from the cache instead of compiling them again. Without ccache, or with
# QK_CCACHE=OFF, the compiler runs as it is.
#
# ccache 4.7 reads its settings from the environment, so the launcher is
# `cmake -E env <settings> ccache`:
# - base_dir: paths under the source folder are hashed relative to the build,
#   so a clone in another folder finds the same entries (our build trees
#   live inside the source folder);
# - hash_dir off: the build folder, which -g writes into the debug
#   information, does not take part either; a debugger then looks for the
#   sources of a cached object in the clone that first compiled it;
# - sloppiness: what precompiled headers need to be cached (their own
#   macros and time stamps), and the headers' times, which a fresh clone sets
#   anew, are not compared; their contents still are;
# - depend mode: a file not in the cache is compiled once, its headers taken
#   from the compiler's own dependency file, instead of being run through
#   the preprocessor first to be hashed (a cold build pays 1 to 3% for the
#   cache instead of 5 to 20%). Ninja's compile lines ask for that file.
# The cache is ccache's own default, the user's cache folder
# (~/.cache/ccache), where the next build on the machine looks; CCACHE_DIR
# moves it. A cache that cannot be written costs only the caching: ccache
# then runs the compiler itself.
option(QK_CCACHE "Compile through ccache when it is installed" ON)

if(QK_CCACHE)
  find_program(QK_CCACHE_PROGRAM ccache)
  if(QK_CCACHE_PROGRAM)
    set(qk_ccache_launcher
      ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_NOHASHDIR=true
        CCACHE_DEPEND=true
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${QK_CCACHE_PROGRAM})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${qk_ccache_launcher})
    message(STATUS "Compiling through ${QK_CCACHE_PROGRAM}")
  endif()
endif()
