# Build helpers shared by every module of the stand-in and the game.

set(CM_WARNINGS -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
# GCC 12 reports std::string copies inlined at -O2 as overlapping memcpy (a known false positive in its own headers).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND CM_WARNINGS -Wno-restrict)
endif()
set(CM_HEADER_TOOL ${CMAKE_SOURCE_DIR}/Engine/Programs/HeaderTool/HeaderTool.py)
# Every file of the header tool, so that editing any of them generates again.
file(GLOB_RECURSE CM_HEADER_TOOL_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Engine/Programs/HeaderTool/*.py)
set(CM_GENERATED_ROOT ${CMAKE_BINARY_DIR}/Generated)
set(CM_GENERATED_SHARDS 6)

# cm_add_module(Name DIR dir [PACKAGE /Script/Name] [DEPS module...] [PRIVATE_DEPS target...])
# Globs the module's headers and sources, runs the header tool when PACKAGE is given, and compiles them as an object
# library whose include root is the module folder.
#
# The module graph is DEPS, and only DEPS: a module links the modules it depends on, which gives it their include
# roots (and theirs, transitively) and carries their third-party libraries (PRIVATE_DEPS) on to every program. Linking
# a module never adds its objects anywhere: only a program takes objects, those of every module, once
# (cm_link_runtime), because static registration lives in objects that nothing else references.
function(cm_add_module NAME)
  cmake_parse_arguments(M "" "DIR;PACKAGE" "DEPS;PRIVATE_DEPS" ${ARGN})
  set(dir ${CMAKE_SOURCE_DIR}/${M_DIR})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${dir}/*.h)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(SORT headers)
  list(SORT sources)

  # The reflected modules below this one (their header lists and headers): the header tool reads their classes to
  # tell which properties refer to classes instanced by default.
  set(below_lists)
  set(below_headers)
  foreach(dep ${M_DEPS})
    get_property(lists GLOBAL PROPERTY CM_REFLECTED_HEADER_LISTS_${dep})
    get_property(dep_headers GLOBAL PROPERTY CM_REFLECTED_HEADERS_${dep})
    list(APPEND below_lists ${lists})
    list(APPEND below_headers ${dep_headers})
  endforeach()
  list(REMOVE_DUPLICATES below_lists)
  list(REMOVE_DUPLICATES below_headers)

  set(generated_sources)
  if(M_PACKAGE)
    set(gen_dir ${CM_GENERATED_ROOT}/${NAME})
    set(header_list ${gen_dir}/Headers.txt)
    file(MAKE_DIRECTORY ${gen_dir})
    string(REPLACE ";" "\n" header_lines "${headers}")
    file(CONFIGURE OUTPUT ${header_list} CONTENT "${header_lines}\n")
    set(outputs)
    math(EXPR last_shard "${CM_GENERATED_SHARDS} - 1")
    foreach(i RANGE ${last_shard})
      list(APPEND generated_sources ${gen_dir}/${NAME}.gen.${i}.cpp)
    endforeach()
    set(generated_headers)
    foreach(h ${headers})
      get_filename_component(base ${h} NAME_WE)
      list(APPEND generated_headers ${gen_dir}/${base}.generated.h)
    endforeach()
    add_custom_command(
      OUTPUT ${generated_sources} ${generated_headers}
      COMMAND ${Python3_EXECUTABLE} ${CM_HEADER_TOOL}
              --module ${NAME} --package ${M_PACKAGE} --root ${dir}
              --headers ${header_list} --out ${gen_dir} --shards ${CM_GENERATED_SHARDS}
              --dependency-headers ${below_lists}
      DEPENDS ${headers} ${header_list} ${below_headers} ${below_lists} ${CM_HEADER_TOOL_FILES}
      COMMENT "Generating reflection for ${NAME}"
      VERBATIM)
    set_source_files_properties(${generated_sources} PROPERTIES COMPILE_OPTIONS "-Wno-invalid-offsetof")
    add_custom_target(${NAME}_Reflection DEPENDS ${generated_sources} ${generated_headers})
    list(APPEND below_lists ${header_list})
    list(APPEND below_headers ${headers})
  endif()
  # What the modules above this one read: this module's headers and those below it.
  set_property(GLOBAL PROPERTY CM_REFLECTED_HEADER_LISTS_${NAME} ${below_lists})
  set_property(GLOBAL PROPERTY CM_REFLECTED_HEADERS_${NAME} ${below_headers})

  add_library(${NAME} OBJECT ${sources} ${headers} ${generated_sources})
  target_include_directories(${NAME} PUBLIC ${dir})
  if(M_PACKAGE)
    target_include_directories(${NAME} PUBLIC ${CM_GENERATED_ROOT}/${NAME})
  endif()
  target_compile_options(${NAME} PRIVATE ${CM_WARNINGS})
  target_link_libraries(${NAME} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  # The generated headers of the modules depended on exist before this module compiles.
  foreach(dep ${M_DEPS})
    if(TARGET ${dep}_Reflection)
      add_dependencies(${NAME} ${dep}_Reflection)
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY CM_RUNTIME_MODULES_PROP ${NAME})
endfunction()

# Links every module's objects into a program, once each, with their include roots and third-party libraries.
function(cm_link_runtime TARGET)
  get_property(modules GLOBAL PROPERTY CM_RUNTIME_MODULES_PROP)
  target_link_libraries(${TARGET} PRIVATE ${modules})
endfunction()
