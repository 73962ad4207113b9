# duvidu_add_ui_module(<target> FUNCTION <c++ name> STRINGS <folder>...
#                      [LANGUAGES <ids...>] [TEMPLATES <sources...>] [TEMPLATES_FUNCTION <name>]
#                      [BITMAPS <id> <file.png> ...] [ICONS <id> <file.png> ...]
#                      [RAW <type> <id> <file> ...] [LEAVES_OUT_BITMAPS <ids...>])
# Makes the resources of one deliverable (or one build variant of it) as a static library: the
# string tables of <folder>/<language>.txt compiled for exactly LANGUAGES (default: the eleven),
# the dialog templates that the TEMPLATES sources return from TEMPLATES_FUNCTION, and bitmaps,
# icons (an id given again adds another size) and raw data of a custom type, embedded as the files
# are. The module is `const ui::Module& <FUNCTION>()`, declared in the generated header
# "ui_modules/<FUNCTION>.h".
# The build's resource step fails when a picture of a template names a bitmap that the module
# lacks, unless the id is one of LEAVES_OUT_BITMAPS (a variant that leaves pictures out on purpose).

# Cache variables, so that the modules of every folder (not only ui/) see them.
set(DUVIDU_UI_ELEVEN_LANGUAGES 1031 1033 1036 1040 1041 1042 1046 1049 1055 2052 3082 CACHE INTERNAL "")
set(DUVIDU_UI_MODULE_TOOL ${CMAKE_CURRENT_LIST_DIR}/../tools/make_string_table.py CACHE INTERNAL "")
set(DUVIDU_UI_RESOURCE_TOOL ${CMAKE_CURRENT_LIST_DIR}/../tools/make_resources.py CACHE INTERNAL "")
set(DUVIDU_UI_RESOURCE_CHECK_SOURCE ${CMAKE_CURRENT_LIST_DIR}/ResourceCheck.cpp.in CACHE INTERNAL "")
# The programs' pictures, drawn by data/pictures/make_pictures.cpp: bitmap-<id>.png and
# icon-<id>-<size>.png.
get_filename_component(pictures ${CMAKE_CURRENT_LIST_DIR}/../../data/pictures/png ABSOLUTE)
set(DUVIDU_PICTURES_DIR ${pictures} CACHE INTERNAL "")
# The pictures the roll build of the maintenance program does not carry.
set(DUVIDU_ROLL_BUILD_LEFT_OUT_BITMAPS 203 204 205 206 207 208 268 269 298 299 314 315 CACHE INTERNAL "")

function(duvidu_add_ui_module target)
  cmake_parse_arguments(ARG "" "FUNCTION;TEMPLATES_FUNCTION"
                        "STRINGS;LANGUAGES;TEMPLATES;BITMAPS;ICONS;RAW;LEAVES_OUT_BITMAPS" ${ARGN})
  if(NOT ARG_LANGUAGES)
    set(ARG_LANGUAGES ${DUVIDU_UI_ELEVEN_LANGUAGES})
  endif()
  if(ARG_TEMPLATES AND NOT ARG_TEMPLATES_FUNCTION)
    message(FATAL_ERROR "duvidu_add_ui_module(${target}): TEMPLATES needs TEMPLATES_FUNCTION")
  endif()
  list(JOIN ARG_LANGUAGES "," languages)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_module)
  # Several string folders: each later one overlays the texts of the earlier ones.
  set(tables "")
  set(strings_args "")
  foreach(folder ${ARG_STRINGS})
    file(GLOB folder_tables CONFIGURE_DEPENDS ${folder}/*.txt)
    list(APPEND tables ${folder_tables})
    list(APPEND strings_args --strings ${folder})
  endforeach()

  # Bitmaps, icons and raw data: absolute file names for the assembler's .incbin.
  set(resource_args "")
  set(resource_files "")
  foreach(kind BITMAPS ICONS)
    set(list ${ARG_${kind}})
    list(LENGTH list count)
    math(EXPR odd "${count} % 2")
    if(odd)
      message(FATAL_ERROR "duvidu_add_ui_module(${target}): ${kind} takes pairs of id and file")
    endif()
    string(TOLOWER ${kind} option)
    string(REGEX REPLACE "s$" "" option ${option})
    while(list)
      list(POP_FRONT list id file)
      get_filename_component(file ${file} ABSOLUTE)
      list(APPEND resource_args --${option} ${id}=${file})
      list(APPEND resource_files ${file})
    endwhile()
  endforeach()
  set(list ${ARG_RAW})
  list(LENGTH list count)
  math(EXPR rest "${count} % 3")
  if(rest)
    message(FATAL_ERROR "duvidu_add_ui_module(${target}): RAW takes triples of type, id and file")
  endif()
  while(list)
    list(POP_FRONT list type id file)
    get_filename_component(file ${file} ABSOLUTE)
    list(APPEND resource_args --raw ${type}:${id}=${file})
    list(APPEND resource_files ${file})
  endwhile()
  set(resources_function ${ARG_FUNCTION}Resources)
  add_custom_command(
    OUTPUT ${out}/${ARG_FUNCTION}_resources.cpp
    COMMAND Python3::Interpreter ${DUVIDU_UI_RESOURCE_TOOL} --function ${resources_function}
            --source ${out}/${ARG_FUNCTION}_resources.cpp ${resource_args}
    # The tool checks that every file exists, so files made by the build come first.
    DEPENDS ${DUVIDU_UI_RESOURCE_TOOL} ${resource_files}
    COMMENT "Resources of ${target}")
  # The assembler reads the files; the compiler does not know, so the object names them.
  set_source_files_properties(${out}/${ARG_FUNCTION}_resources.cpp PROPERTIES OBJECT_DEPENDS "${resource_files}")

  add_custom_command(
    OUTPUT ${out}/${ARG_FUNCTION}.cpp ${out}/ui_modules/${ARG_FUNCTION}.h
    COMMAND Python3::Interpreter ${DUVIDU_UI_MODULE_TOOL} ${strings_args}
            --languages ${languages} --name ${target} --function ${ARG_FUNCTION}
            --templates-function=${ARG_TEMPLATES_FUNCTION} --resources-function=${resources_function}
            --source ${out}/${ARG_FUNCTION}.cpp --header ${out}/ui_modules/${ARG_FUNCTION}.h
    DEPENDS ${tables} ${DUVIDU_UI_MODULE_TOOL}
    COMMENT "String tables of ${target}")
  add_library(${target} STATIC ${out}/${ARG_FUNCTION}.cpp ${out}/${ARG_FUNCTION}_resources.cpp ${ARG_TEMPLATES})
  target_include_directories(${target} PUBLIC ${out})
  target_link_libraries(${target} PUBLIC duvidu_ui_strings)

  # The resource step: a program that looks up every bitmap the templates name, run at build time.
  if(ARG_TEMPLATES)
    set(DUVIDU_CHECK_FUNCTION ${ARG_FUNCTION})
    set(DUVIDU_CHECK_LEFT_OUT "")
    foreach(id ${ARG_LEAVES_OUT_BITMAPS})
      string(APPEND DUVIDU_CHECK_LEFT_OUT "${id}, ")
    endforeach()
    configure_file(${DUVIDU_UI_RESOURCE_CHECK_SOURCE} ${out}/${ARG_FUNCTION}_check.cpp @ONLY)
    add_executable(${target}_resource_check ${out}/${ARG_FUNCTION}_check.cpp)
    target_link_libraries(${target}_resource_check PRIVATE ${target})
    add_custom_command(
      OUTPUT ${out}/${ARG_FUNCTION}_checked
      COMMAND ${target}_resource_check
      COMMAND ${CMAKE_COMMAND} -E touch ${out}/${ARG_FUNCTION}_checked
      DEPENDS ${target}_resource_check
      COMMENT "Bitmaps named by the templates of ${target}")
    add_custom_target(${target}_resources_checked ALL DEPENDS ${out}/${ARG_FUNCTION}_checked)
  endif()
endfunction()
