# Where `cmake --install` puts the deliverables, and how the installed files find each other
# under any prefix: programs in bin/ find the shared libraries of lib/ (libzubbidi.so,
# libDuviduApi.so) through a RUNPATH relative to themselves; libraries deeper down (lib/duvidu,
# lib/duvidu/drivers) find their neighbours and lib/ the same way.
#
# Every installed target also joins the target `duvidu_programs`, so that building it leaves a
# build tree that installs whole (the demo builds it).

add_custom_target(duvidu_programs)

# duvidu_install_program(<target> [DESTINATION <folder>]): a program, into bin/ unless another
# folder under the prefix is named.
function(duvidu_install_program target)
  cmake_parse_arguments(ARG "" "DESTINATION" "" ${ARGN})
  if(NOT ARG_DESTINATION)
    set(ARG_DESTINATION bin)
  endif()
  file(RELATIVE_PATH to_lib /${ARG_DESTINATION} /lib)
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${to_lib}")
  install(TARGETS ${target} RUNTIME DESTINATION ${ARG_DESTINATION})
  add_dependencies(duvidu_programs ${target})
endfunction()

# duvidu_install_library(<target> <folder>): a shared library into <folder> under the prefix.
function(duvidu_install_library target destination)
  file(RELATIVE_PATH to_lib /${destination} /lib)
  if(to_lib STREQUAL "")
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
  else()
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN:$ORIGIN/${to_lib}")
  endif()
  install(TARGETS ${target} LIBRARY DESTINATION ${destination})
  add_dependencies(duvidu_programs ${target})
endfunction()

# duvidu_install_needs(<targets...>): targets whose files an install rule copies (the build's
# driver directory), built with the programs.
function(duvidu_install_needs)
  add_dependencies(duvidu_programs ${ARGN})
endfunction()
