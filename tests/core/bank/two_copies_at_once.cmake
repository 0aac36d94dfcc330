# Two first starts at once: two processes copy the same bank to the same place with CopyBank,
# ROUNDS times over. Each round both must succeed and leave one whole copy, equal to the
# installed tree file for file, and no scratch folder beside it.
# COPY: the copy_bank program; WORK: a folder of the test's own, made afresh.
file(REMOVE_RECURSE ${WORK})
set(installed ${WORK}/installed)
set(data ${WORK}/data)
set(copy ${data}/sample-bank)

# A bank-like tree of small files in nested folders, long enough to copy that the two copies
# overlap.
foreach(set RANGE 1 8)
  foreach(n RANGE 0 39)
    file(WRITE ${installed}/QuestionSet/Set${set}/Ques/Question${n}.txt
         "Question ${n} of set ${set}, as the bank stores it.\r\n")
  endforeach()
endforeach()
file(WRITE ${installed}/TestSets/Categories/Primary.txt "\"Met\"\r\n")
file(MAKE_DIRECTORY ${installed}/History)

# Every folder ("name/") and file ("name=sha256") below root, in the variable named out.
function(tree root out)
  file(GLOB_RECURSE entries RELATIVE ${root} LIST_DIRECTORIES true ${root}/*)
  set(tree)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${root}/${entry})
      list(APPEND tree "${entry}/")
    else()
      file(SHA256 ${root}/${entry} hash)
      list(APPEND tree "${entry}=${hash}")
    endif()
  endforeach()
  set(${out} "${tree}" PARENT_SCOPE)
endfunction()
tree(${installed} wanted)

foreach(round RANGE 1 ${ROUNDS})
  file(REMOVE_RECURSE ${data})
  execute_process(COMMAND ${COPY} ${installed} ${copy} COMMAND ${COPY} ${installed} ${copy}
                  RESULTS_VARIABLE statuses ERROR_VARIABLE errors)
  if(NOT statuses STREQUAL "0;0")
    message(FATAL_ERROR "round ${round}: exit statuses ${statuses}: ${errors}")
  endif()
  file(GLOB beside RELATIVE ${data} LIST_DIRECTORIES true ${data}/*)
  if(NOT beside STREQUAL "sample-bank")
    message(FATAL_ERROR "round ${round}: beside the copy: ${beside}")
  endif()
  tree(${copy} have)
  if(NOT have STREQUAL wanted)
    message(FATAL_ERROR "round ${round}: the copy holds ${have}, not ${wanted}")
  endif()
endforeach()
