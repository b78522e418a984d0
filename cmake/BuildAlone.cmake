# Configures and builds tests/layers/alone with the folders in LAYERS (a ;-list passed as
# a |-list) in BINARY, using compiler CXX.
#   cmake -DLAYERS="core|irc|match" -DBINARY=<dir> -DCXX=<c++> -P cmake/BuildAlone.cmake
string(REPLACE "|" ";" layers "${LAYERS}")
get_filename_component(source "${CMAKE_CURRENT_LIST_DIR}/../tests/layers/alone" ABSOLUTE)
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${source} -B ${BINARY} -DCMAKE_CXX_COMPILER=${CXX} "-DLAYERS=${layers}"
  RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "${LAYERS}: configuring failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} --parallel 4 RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "${LAYERS}: building failed")
endif()
