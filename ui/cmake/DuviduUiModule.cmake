# duvidu_add_ui_module(<target> FUNCTION <c++ name> STRINGS <folder>
#                      [LANGUAGES <ids...>] [TEMPLATES <sources...>] [TEMPLATES_FUNCTION <name>])
# Makes the resources of one deliverable (or one build variant of it) as a static library: the
# string tables of <folder>/<language>.txt compiled for exactly LANGUAGES (default: the eleven),
# and the dialog templates that the TEMPLATES sources return from TEMPLATES_FUNCTION. The module
# is `const ui::Module& <FUNCTION>()`, declared in the generated header "ui_modules/<FUNCTION>.h".
set(DUVIDU_UI_ELEVEN_LANGUAGES 1031 1033 1036 1040 1041 1042 1046 1049 1055 2052 3082)
set(DUVIDU_UI_MODULE_TOOL ${CMAKE_CURRENT_LIST_DIR}/../tools/make_string_table.py)

function(duvidu_add_ui_module target)
  cmake_parse_arguments(ARG "" "FUNCTION;STRINGS;TEMPLATES_FUNCTION" "LANGUAGES;TEMPLATES" ${ARGN})
  if(NOT ARG_LANGUAGES)
    set(ARG_LANGUAGES ${DUVIDU_UI_ELEVEN_LANGUAGES})
  endif()
  if(ARG_TEMPLATES AND NOT ARG_TEMPLATES_FUNCTION)
    message(FATAL_ERROR "duvidu_add_ui_module(${target}): TEMPLATES needs TEMPLATES_FUNCTION")
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  list(JOIN ARG_LANGUAGES "," languages)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_module)
  file(GLOB tables CONFIGURE_DEPENDS ${ARG_STRINGS}/*.txt)
  add_custom_command(
    OUTPUT ${out}/${ARG_FUNCTION}.cpp ${out}/ui_modules/${ARG_FUNCTION}.h
    COMMAND Python3::Interpreter ${DUVIDU_UI_MODULE_TOOL} --strings ${ARG_STRINGS}
            --languages ${languages} --name ${target} --function ${ARG_FUNCTION}
            --templates-function=${ARG_TEMPLATES_FUNCTION}
            --source ${out}/${ARG_FUNCTION}.cpp --header ${out}/ui_modules/${ARG_FUNCTION}.h
    DEPENDS ${tables} ${DUVIDU_UI_MODULE_TOOL}
    COMMENT "String tables of ${target}")
  add_library(${target} STATIC ${out}/${ARG_FUNCTION}.cpp ${ARG_TEMPLATES})
  target_include_directories(${target} PUBLIC ${out})
  target_link_libraries(${target} PUBLIC duvidu_ui_strings)
endfunction()
