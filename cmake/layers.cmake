# Each layer is one static library made of every source below its folder,
# except folders that bring their own CMakeLists.txt: those are added as
# subdirectories and attach themselves (extra libraries, generated files).
function(quorvane_layer name dir)
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(sub_dirs)
  foreach(list ${own_lists})
    get_filename_component(sub ${list} DIRECTORY)
    list(APPEND sub_dirs ${sub})
    list(FILTER sources EXCLUDE REGEX "^${sub}/")
  endforeach()
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  # A build tree configured before a new Q_OBJECT header appeared would keep
  # moc's old header list (its stamp only follows the headers it knew):
  # when the glob changes, drop the stamp so moc looks again.
  string(JOIN "\n" listing ${sources})
  set(listing_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt)
  set(previous "")
  if(EXISTS ${listing_file})
    file(READ ${listing_file} previous)
  endif()
  if(NOT previous STREQUAL listing)
    file(WRITE ${listing_file} "${listing}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(sub ${sub_dirs})
    add_subdirectory(${sub})
  endforeach()
endfunction()

# Adds every folder below DIR that has a CMakeLists.txt (at any depth);
# those lists do not add subdirectories themselves. Their build folders lie
# below BINARY_ROOT (default: the build tree's DIR).
function(quorvane_add_all_subdirs dir)
  cmake_parse_arguments(A "" "BINARY_ROOT" "" ${ARGN})
  if(NOT A_BINARY_ROOT)
    set(A_BINARY_ROOT ${CMAKE_BINARY_DIR}/${dir})
  endif()
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list ${lists})
    get_filename_component(sub ${list} DIRECTORY)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/${dir} ${sub})
    add_subdirectory(${sub} ${A_BINARY_ROOT}/${rel})
  endforeach()
endfunction()

# A GoogleTest program with a QApplication on the offscreen platform
# (tests/support/test_main.cpp). quorvane_test(NAME SOURCES ... LIBS ... [LABELS ...] [NO_QT])
function(quorvane_test name)
  cmake_parse_arguments(T "NO_QT" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_NO_QT)
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock ${T_LIBS})
  else()
    target_link_libraries(${name} PRIVATE quorvane_test_main quorvane_test_support GTest::gtest GTest::gmock Qt6::Widgets Qt6::Test ${T_LIBS})
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(${name} PRIVATE
    QUORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QUORVANE_BUILD_DIR="${CMAKE_BINARY_DIR}")
  set(props ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(T_LABELS)
    list(APPEND props LABELS "${T_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()

# One test program per *_test.cpp in the calling folder, named after the file.
function(quorvane_tests_here)
  cmake_parse_arguments(T "" "" "LIBS;LABELS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(t ${tests})
    get_filename_component(n ${t} NAME_WE)
    quorvane_test(${n} SOURCES ${t} LIBS ${T_LIBS} LABELS ${T_LABELS})
  endforeach()
endfunction()

# A Google Benchmark program, built into build/bench/. quorvane_bench(NAME SOURCES ... LIBS ...)
function(quorvane_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${B_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/bench)
  target_compile_definitions(${name} PRIVATE
    QUORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QUORVANE_BUILD_DIR="${CMAKE_BINARY_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# A console tool the command runner finds first on the child's PATH: it goes to
# libexec, which holds the console tools and nothing else.
function(quorvane_console_tool target output_name)
  add_executable(${target} ${ARGN})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${output_name}
    RUNTIME_OUTPUT_DIRECTORY ${QUORVANE_LIBEXEC_DIR})
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/quorvane)
endfunction()
