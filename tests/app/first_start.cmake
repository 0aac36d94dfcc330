# The first start of an installed corvane without a bank of the user's copies the installed
# sample bank into the user's data folder and says where; a later start reuses the copy.
# CORVANE: the installed executable; BANK: the sample bank installed with it; WORK: a folder
# for the user's home and data folder, made afresh. No display, so each start ends with
# status 3 once its bank is settled.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home)
set(ENV{HOME} ${WORK}/home)
set(ENV{XDG_DATA_HOME} ${WORK}/data)
unset(ENV{CORVANE_DATA_ROOT})
set(ENV{DISPLAY} "")
set(ENV{WAYLAND_DISPLAY} "")
set(ENV{QT_QPA_PLATFORM} "")
set(copy ${WORK}/data/Corvane/sample-bank)
set(no_display "corvane: no display available[^\n]*\n")
string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" copy_pattern "${copy}")

function(start expected_stderr)
  execute_process(COMMAND ${CORVANE} RESULT_VARIABLE status ERROR_VARIABLE errors
                  OUTPUT_QUIET)
  if(NOT status EQUAL 3)
    message(FATAL_ERROR "exit status ${status}, expected 3; stderr: ${errors}")
  endif()
  if(NOT errors MATCHES "^${expected_stderr}$")
    message(FATAL_ERROR "stderr does not match '^${expected_stderr}$': ${errors}")
  endif()
endfunction()

function(expect_copy_of_bank)
  file(GLOB_RECURSE installed RELATIVE ${BANK} LIST_DIRECTORIES false ${BANK}/*)
  file(GLOB_RECURSE copied RELATIVE ${copy} LIST_DIRECTORIES false ${copy}/*)
  list(LENGTH installed count)
  if(count LESS 100 OR NOT installed STREQUAL copied)
    message(FATAL_ERROR "the copy's ${copied} are not the installed ${installed}")
  endif()
  foreach(file IN LISTS installed)
    file(SHA256 ${BANK}/${file} want)
    file(SHA256 ${copy}/${file} have)
    if(NOT want STREQUAL have)
      message(FATAL_ERROR "${copy}/${file} differs from the installed one")
    endif()
  endforeach()
endfunction()

# --help names the places of this installation.
execute_process(COMMAND ${CORVANE} --help RESULT_VARIABLE status OUTPUT_VARIABLE help)
string(FIND "${help}" "${copy}, a copy of the installed sample bank" at_copy)
string(FIND "${help}" "(${BANK})" at_bank)
string(FIND "${help}" "${WORK}/home/Corvane, when it exists" at_home)
if(NOT status EQUAL 0 OR at_copy EQUAL -1 OR at_bank EQUAL -1 OR at_home EQUAL -1)
  message(FATAL_ERROR "--help does not name ${copy}, ${BANK} and ~/Corvane: ${help}")
endif()

start("corvane: copied the sample bank to ${copy_pattern}; later starts use this copy\n${no_display}")
expect_copy_of_bank()

# A later start says nothing of a copy, and a file the user changed in it stays changed.
file(WRITE ${copy}/mine.txt "the user's own")
start("${no_display}")
if(NOT EXISTS ${copy}/mine.txt)
  message(FATAL_ERROR "a later start replaced the copy")
endif()
