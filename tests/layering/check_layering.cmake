# Every floor of core and of the bank tool leans one way: a file includes files of its own room
# and of the rooms below it, never one of a room above. Reads the quoted #include lines of
# src/core and tools/corvane-bank under ROOT and names every include that points up:
#
#   cmake -DROOT=<repository> -P check_layering.cmake
#
# A new room has to be given its place in the order below before any file in it passes.

if(NOT DEFINED ROOT)
  message(FATAL_ERROR "layering: ROOT (the repository) is not set")
endif()

# Each tree's rooms, lowest first. "." stands for the files directly in the tree's folder: in
# core, ProgramState and ResetTables, the one floor that sees every table.
set(core_tree src/core)
set(core_rooms bank platform exam selection results figures .)
set(core_below) # the trees a core file may include besides its own
set(tool_tree tools/corvane-bank)
set(tool_rooms common source exchange check commands)
set(tool_below src/core src/authoring)

# Where a quoted include is looked for: beside the including file, then at the include roots
# (src/ for core and the authoring library, the repository for the tool).
function(resolve_include file name result)
  get_filename_component(folder "${file}" DIRECTORY)
  foreach(candidate "${folder}/${name}" "${ROOT}/src/${name}" "${ROOT}/${name}")
    if(EXISTS "${candidate}" AND NOT IS_DIRECTORY "${candidate}")
      file(RELATIVE_PATH relative "${ROOT}" "${candidate}")
      set(${result} "${relative}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${result} "" PARENT_SCOPE)
endfunction()

# The room of a repository path inside tree: its first folder below the tree, or "." for a file
# directly in it.
function(room_of tree path result)
  string(LENGTH "${tree}/" prefix)
  string(SUBSTRING "${path}" ${prefix} -1 rest)
  string(FIND "${rest}" "/" slash)
  if(slash EQUAL -1)
    set(${result} "." PARENT_SCOPE)
  else()
    string(SUBSTRING "${rest}" 0 ${slash} room)
    set(${result} "${room}" PARENT_SCOPE)
  endif()
endfunction()

set(problems)
set(files_read 0)
set(includes_read 0)
foreach(kind core tool)
  set(tree ${${kind}_tree})
  set(rooms ${${kind}_rooms})
  string(REPLACE ";" ", " order "${rooms}")
  string(REPLACE "." "${tree} itself" order "${order}")
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${ROOT}/${tree}/*.cpp" "${ROOT}/${tree}/*.h")
  if(NOT files)
    list(APPEND problems "${tree}: no C++ file found under ${ROOT}")
  endif()
  list(SORT files)
  foreach(file ${files})
    math(EXPR files_read "${files_read} + 1")
    file(RELATIVE_PATH shown "${ROOT}" "${file}")
    room_of(${tree} "${shown}" room)
    list(FIND rooms "${room}" rank)
    if(rank EQUAL -1)
      list(APPEND problems "${shown}: room ${room} has no place in ${tree}'s order (${order})")
      continue()
    endif()
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line ${lines})
      math(EXPR includes_read "${includes_read} + 1")
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" name "${line}")
      resolve_include("${file}" "${name}" target)
      if(target STREQUAL "")
        continue() # not a file of the repository
      endif()
      string(FIND "${target}" "${tree}/" inside)
      if(NOT inside EQUAL 0)
        set(below FALSE)
        foreach(lower ${${kind}_below})
          string(FIND "${target}" "${lower}/" at)
          if(at EQUAL 0)
            set(below TRUE)
          endif()
        endforeach()
        if(NOT below)
          list(APPEND problems
               "${shown}: includes \"${name}\" (${target}), outside ${tree} and not below it")
        endif()
        continue()
      endif()
      room_of(${tree} "${target}" target_room)
      list(FIND rooms "${target_room}" target_rank)
      if(target_rank GREATER rank)
        string(REPLACE "." "${tree} itself" target_room "${target_room}")
        string(CONCAT problem "${shown}: includes \"${name}\": ${target_room} is above "
                              "${room} (${tree}, lowest first: ${order})")
        list(APPEND problems "${problem}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  foreach(problem ${problems})
    message(NOTICE "${problem}")
  endforeach()
  list(LENGTH problems count)
  message(FATAL_ERROR "layering: ${count} of the includes above point up or out of the order")
endif()
message(STATUS "layering: ${includes_read} includes in ${files_read} files, none points up")
