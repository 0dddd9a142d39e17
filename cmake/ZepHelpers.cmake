include(GoogleTest)

# zep_add_test(NAME name SOURCES a.cpp b.cpp LIBS lib1 lib2 [GUI])
# One GoogleTest binary per module; GUI tests run on the offscreen platform.
function(zep_add_test)
  cmake_parse_arguments(T "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${T_NAME}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300)
  # The environment is set by a script of its own that CTest reads after the discovered test
  # list: handed through PROPERTIES, the list of variables would lose all but its first one.
  set(environment "${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_environment.cmake")
  file(WRITE ${environment}
    "if(${T_NAME}_TESTS)\n"
    "  set_tests_properties(\${${T_NAME}_TESTS} PROPERTIES ENVIRONMENT "
    "\"QT_QPA_PLATFORM=offscreen;ZEP_BIN_DIR=${ZEP_BIN_DIR};ZEP_SOURCE_DIR=${CMAKE_SOURCE_DIR}\")\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment})
endfunction()

# zep_add_benchmark(NAME name SOURCES a.cpp LIBS ...) — built only when Google Benchmark is present,
# never run by CTest.
function(zep_add_benchmark)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT benchmark_FOUND)
    return()
  endif()
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${B_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# zep_computation_target(target) — marks a library of computation or UI models. Such code never
# depends on windows: zep_check_layering() fails the configuration when one of them reaches
# Qt6::Widgets through any of its links.
function(zep_computation_target target)
  set_property(GLOBAL APPEND PROPERTY ZEP_COMPUTATION_TARGETS ${target})
endfunction()

function(_zep_collect_links target out_var)
  set(seen ${${out_var}})
  if(target IN_LIST seen OR NOT TARGET ${target})
    return()
  endif()
  list(APPEND seen ${target})
  get_target_property(type ${target} TYPE)
  set(links "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND links ${direct})
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND links ${interface})
  endif()
  foreach(link IN LISTS links)
    # Generator expressions such as $<LINK_ONLY:x> wrap a plain target name.
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    if(link MATCHES "^\\$<")
      continue()
    endif()
    _zep_collect_links(${link} seen)
  endforeach()
  set(${out_var} ${seen} PARENT_SCOPE)
endfunction()

function(zep_check_layering)
  get_property(targets GLOBAL PROPERTY ZEP_COMPUTATION_TARGETS)
  foreach(target IN LISTS targets)
    set(reached "")
    _zep_collect_links(${target} reached)
    foreach(forbidden Qt6::Widgets Qt::Widgets Qt6::WidgetsPrivate)
      if(forbidden IN_LIST reached)
        message(FATAL_ERROR "${target} is computation or a UI model but links ${forbidden}; "
                            "move the window code to a windows target")
      endif()
    endforeach()
  endforeach()
endfunction()
