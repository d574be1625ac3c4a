# What keeps a first build short: precompiled headers, the standard, Qt and Google Test
# headers parsed once for a target rather than once for each file. They can be switched off,
# e.g. to check that each file includes what it uses.
option(ORVANE_PRECOMPILED_HEADERS "Compile the headers most files read once per target" ON)
# The fuzz build (clang with the sanitizers, core and readers only) compiles its files plainly.
if(ORVANE_FUZZ)
  set(ORVANE_PRECOMPILED_HEADERS OFF)
endif()

# A precompiled header cached by ccache is worth something only if ccache may use it: it must
# overlook the macros and the time the header was made with, GCC must name the header in
# the preprocessed text, and clang must leave the time out of it.
if(ORVANE_CCACHE AND ORVANE_PRECOMPILED_HEADERS)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${ORVANE_CCACHE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()

# The header is named as it is included (e.g. "ui/ui_pch.h"), found through the target's
# include folders: the generated header then reads the same in every checkout, and ccache
# hits across checkouts.
function(orvane_precompile_headers target header)
  if(ORVANE_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE "\"${header}\"")
    orvane_precompiled_warnings(${target})
  endif()
endfunction()

# A target compiled with the same options as the donor uses the donor's precompiled header.
function(orvane_reuse_precompiled_headers target donor)
  if(ORVANE_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} REUSE_FROM ${donor})
    orvane_precompiled_warnings(${target})
  endif()
endfunction()

# The standard library turns off, around its own string code, three warnings that GCC 12 gives
# there where nothing is wrong; a precompiled header of GCC before 13 loses those switches, so
# the warnings come back in any file that joins strings. Off for such targets; a build with
# -DORVANE_PRECOMPILED_HEADERS=OFF still gives them.
function(orvane_precompiled_warnings target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
endfunction()
