# Builds the programs in a build folder of their own, as a distribution
# builds them (no tests, no developer preset), and fails on any warning.
# The folder is kept between runs, so only what changed is compiled again;
# warnings are errors there, so a warned file is never taken as built.
#   cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DGENERATOR=... -DCXX_COMPILER=...
#         [-DLAUNCHER=ccache] -DBUILD_TYPE=Release|None
#         [-DDPKG_BUILDFLAGS=/usr/bin/dpkg-buildflags] -P build_without_warnings.cmake

set(compile_flags "")
set(link_flags "")
if(DEFINED DPKG_BUILDFLAGS)
  if(NOT DPKG_BUILDFLAGS)
    message(FATAL_ERROR "dpkg-buildflags is not installed (package dpkg-dev)")
  endif()
  foreach(name CXXFLAGS CPPFLAGS LDFLAGS)
    execute_process(COMMAND ${DPKG_BUILDFLAGS} --get ${name}
      OUTPUT_VARIABLE ${name} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  # CMake knows no CPPFLAGS; Debian's cmake helper adds them to the compiler's flags.
  set(compile_flags "${CXXFLAGS} ${CPPFLAGS}")
  set(link_flags "${LDFLAGS}")
endif()
message(STATUS "Building in ${BUILD_DIR}: CMAKE_BUILD_TYPE=${BUILD_TYPE}, flags: ${compile_flags}, linker: ${link_flags}")

# step_without_warnings(WHAT COMMAND...): runs COMMAND; fails when it fails or warns.
function(step_without_warnings what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed:\n${output}")
  endif()
  string(REGEX MATCHALL "[^\n]*([Ww]arning:|CMake Warning)[^\n]*" warnings "${output}")
  if(warnings)
    list(JOIN warnings "\n" warnings)
    message(FATAL_ERROR "${what} warns:\n${warnings}\n\nThe whole output:\n${output}")
  endif()
endfunction()

step_without_warnings(configure ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BUILD_DIR} -G ${GENERATOR}
  -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER}
  "-DCMAKE_CXX_FLAGS=${compile_flags}" "-DCMAKE_EXE_LINKER_FLAGS=${link_flags}"
  "-DCMAKE_SHARED_LINKER_FLAGS=${link_flags}"
  -DGRIDVANE_BUILD_TESTS=OFF -DGRIDVANE_BUILD_BENCH=OFF -DGRIDVANE_WERROR=ON)
step_without_warnings(build ${CMAKE_COMMAND} --build ${BUILD_DIR})
