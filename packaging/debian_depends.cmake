# Read by cpack before it makes a package: for the Debian package, the libraries the programs
# link, as dpkg-shlibdeps names them with their versions, join the dependencies named by hand.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
include(${CPACK_CORVANE_PACKAGED_PROGRAMS_FILE})
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps REQUIRED)
# dpkg-shlibdeps wants a debian/control beside it; a scratch folder of its own holds one.
string(RANDOM LENGTH 8 scratch_name)
set(scratch ${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps-${scratch_name})
if(NOT CPACK_TOPLEVEL_DIRECTORY)
  set(scratch ${CMAKE_CURRENT_BINARY_DIR}/shlibdeps-${scratch_name})
endif()
file(WRITE ${scratch}/debian/control "Source: corvane\n\nPackage: corvane\nArchitecture: any\n")
set(arguments)
foreach(program IN LISTS CORVANE_PACKAGED_PROGRAMS)
  list(APPEND arguments -e ${program})
endforeach()
execute_process(COMMAND ${DPKG_SHLIBDEPS} -O ${arguments}
                WORKING_DIRECTORY ${scratch}
                RESULT_VARIABLE status
                OUTPUT_VARIABLE output
                ERROR_VARIABLE errors)
file(REMOVE_RECURSE ${scratch})
if(NOT status EQUAL 0 OR NOT output MATCHES "shlibs:Depends=([^\n]*)")
  message(FATAL_ERROR "dpkg-shlibdeps failed (${status}): ${errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
