# The folder is the unit of the build: each folder that holds sources is one
# target with an explicit source list and the targets it may use. Every call
# also writes a line to build/folders.txt, which scripts/check-includes reads to
# compare each file's #include lines with the targets its folder declares (a
# static library alone does not fail to link on an undeclared use).
set(QUORVANE_FOLDERS_FILE ${CMAKE_BINARY_DIR}/folders.txt)
file(WRITE ${QUORVANE_FOLDERS_FILE} "")

function(_quorvane_record name kind uses files)
  set(listed)
  foreach(f ${files})
    if(NOT IS_ABSOLUTE ${f})
      set(f ${CMAKE_CURRENT_SOURCE_DIR}/${f})
    endif()
    if(f MATCHES "^${PROJECT_SOURCE_DIR}/")
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${f})
      list(APPEND listed ${rel})
    endif()
  endforeach()
  string(JOIN " " uses_text ${uses})
  string(JOIN " " files_text ${listed})
  file(APPEND ${QUORVANE_FOLDERS_FILE} "${name}\t${kind}\t${uses_text}\t${files_text}\n")
endfunction()

# quorvane_folder(NAME [INTERFACE] SOURCES ... [USES our targets...] [LIBS other libraries...])
# USES names the folders' targets this one includes; LIBS the libraries from
# outside (Qt modules, SQLite). Header-only folders are INTERFACE targets.
function(quorvane_folder name)
  cmake_parse_arguments(F "INTERFACE" "" "SOURCES;USES;LIBS" ${ARGN})
  if(F_INTERFACE)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} INTERFACE ${F_USES} ${F_LIBS})
    _quorvane_record(${name} interface "${F_USES}" "${F_SOURCES}")
  else()
    add_library(${name} STATIC ${F_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} PUBLIC ${F_USES} ${F_LIBS})
    quorvane_use_pch(${name} qt)
    _quorvane_record(${name} library "${F_USES}" "${F_SOURCES}")
  endif()
endfunction()

# quorvane_program(NAME SOURCES ... [USES ...] [LIBS ...]): an executable folder,
# recorded for the include check like a library.
function(quorvane_program name)
  cmake_parse_arguments(F "" "" "SOURCES;USES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${name} PRIVATE ${F_USES} ${F_LIBS})
  quorvane_use_pch(${name} qt)
  _quorvane_record(${name} program "${F_USES}" "${F_SOURCES}")
endfunction()

# quorvane_tests(TESTS a_test.cpp ... USES ... [HELPERS b.cpp ...] [LIBS ...] [LABELS ...] [DEPENDS ...] [NO_QT])
# One GoogleTest program per file, named after its folder below tests/ and the
# file (tests/app/window/splash_test.cpp -> app_window_splash_test, its cases
# app/window/Splash.*), so names never clash across folders. Tests with a
# QApplication run on the offscreen platform (tests/support/test_main.cpp).
function(quorvane_tests)
  cmake_parse_arguments(T "NO_QT" "" "TESTS;USES;HELPERS;LIBS;LABELS;DEPENDS" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix ${folder})
  foreach(file ${T_TESTS})
    get_filename_component(stem ${file} NAME_WE)
    set(name ${prefix}_${stem})
    add_executable(${name} ${file} ${T_HELPERS})
    if(T_NO_QT)
      target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock ${T_USES} ${T_LIBS})
      quorvane_use_pch(${name} gtest)
    else()
      target_link_libraries(${name} PRIVATE quorvane_test_main GTest::gtest GTest::gmock Qt6::Test ${T_USES} ${T_LIBS})
      quorvane_use_pch(${name} tests)
    endif()
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    target_compile_definitions(${name} PRIVATE
      QUORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QUORVANE_BUILD_DIR="${CMAKE_BINARY_DIR}")
    if(T_DEPENDS)
      add_dependencies(${name} ${T_DEPENDS})
    endif()
    set(props ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(T_LABELS)
      list(APPEND props LABELS "${T_LABELS}")
    endif()
    gtest_discover_tests(${name} TEST_PREFIX "${folder}/" DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES ${props})
    _quorvane_record(${name} test "${T_USES}" "${file};${T_HELPERS}")
  endforeach()
endfunction()

# A Google Benchmark program, built into build/bench/. quorvane_bench(NAME SOURCES ... LIBS ...)
function(quorvane_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${B_LIBS})
  quorvane_use_pch(${name} qt)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/bench)
  target_compile_definitions(${name} PRIVATE
    QUORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QUORVANE_BUILD_DIR="${CMAKE_BINARY_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# A console tool the command runner finds first on the child's PATH: it goes to
# libexec, which holds the console tools and nothing else.
function(quorvane_console_tool target output_name)
  cmake_parse_arguments(C "" "" "SOURCES;USES" ${ARGN})
  quorvane_program(${target} SOURCES ${C_SOURCES} USES ${C_USES})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${output_name}
    RUNTIME_OUTPUT_DIRECTORY ${QUORVANE_LIBEXEC_DIR})
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/quorvane)
endfunction()
