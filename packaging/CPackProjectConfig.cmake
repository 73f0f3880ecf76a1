# Read by cpack for each kind of package it makes.
if(CPACK_GENERATOR STREQUAL "DEB")
  include(${CMAKE_CURRENT_LIST_DIR}/CheckDebTools.cmake)
endif()
