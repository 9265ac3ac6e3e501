# QUORVANE_PCH: the Qt and GoogleTest headers are parsed once per kind of target
# (Qt Core, Gui, Widgets; test programs with or without Qt) in a small target of
# their own, and every folder, program and test program of that kind reuses it.
# Most test programs are one file each, so a precompiled header per target
# would cost more than it saves; a shared one is parsed once in the whole build.
# GCC refuses a shared header whose flags differ from the user's (-Winvalid-pch
# says so in the build log), so each kind gets the flags of its users.
option(QUORVANE_PCH "Precompile the Qt and GoogleTest headers, shared per kind of target" ON)
if(QUORVANE_PCH AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Other compilers reject a shared header on any differing macro instead of
  # falling back to the text.
  message(STATUS "QUORVANE_PCH: the shared headers are set up for GCC only; off for ${CMAKE_CXX_COMPILER_ID}")
  set(QUORVANE_PCH OFF)
endif()

set(_quorvane_pch_std <algorithm> <cstdint> <functional> <map> <memory> <optional> <stdexcept> <string>
  <string_view> <vector>)
set(_quorvane_pch_core ${_quorvane_pch_std} <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QList>
  <QObject> <QPointer> <QString> <QStringList> <QTimer>)
set(_quorvane_pch_gui ${_quorvane_pch_core} <QColor> <QFont> <QFontMetrics> <QImage> <QPainter> <QPixmap>)
set(_quorvane_pch_widgets ${_quorvane_pch_gui} <QApplication> <QLabel> <QLineEdit> <QStyle> <QWidget>)
set(_quorvane_pch_gtest ${_quorvane_pch_std} <gtest/gtest.h> <gmock/gmock.h>)

function(_quorvane_pch_target kind)
  add_library(quorvane_pch_${kind} STATIC ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(quorvane_pch_${kind} PRIVATE ${ARGN})
  set_target_properties(quorvane_pch_${kind} PROPERTIES AUTOMOC OFF)
  target_precompile_headers(quorvane_pch_${kind} PRIVATE ${_quorvane_pch_${kind}})
endfunction()

if(QUORVANE_PCH AND CCACHE_PROGRAM)
  # The cache may hand out an object built against a precompiled header only when
  # told to trust the header's defines and times: set for this build alone, not in
  # the user's own configuration.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CCACHE_PROGRAM})
endif()

if(QUORVANE_PCH)
  _quorvane_pch_target(core Qt6::Core)
  _quorvane_pch_target(gui Qt6::Gui)
  _quorvane_pch_target(widgets Qt6::Widgets)
  _quorvane_pch_target(gtest GTest::gtest GTest::gmock)
  # Test programs with a QApplication: the widgets' headers and GoogleTest's. QTest
  # stays out: it reads each test folder's own QT_TESTCASE_BUILDDIR.
  set(_quorvane_pch_tests ${_quorvane_pch_widgets} <gtest/gtest.h> <gmock/gmock.h>)
  _quorvane_pch_target(tests Qt6::Widgets GTest::gtest GTest::gmock)
endif()

# The richest Qt module TARGET reaches through what it links, followed through
# our targets' public links: "widgets", "gui", "core" or "" (no Qt at all).
function(_quorvane_qt_kind out target)
  set(kind "")
  set(seen)
  get_target_property(queue ${target} LINK_LIBRARIES)
  while(queue)
    list(POP_FRONT queue item)
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    if(item STREQUAL "Qt6::Widgets")
      set(kind widgets)
    elseif(item STREQUAL "Qt6::Gui" AND NOT kind STREQUAL "widgets")
      set(kind gui)
    elseif(item STREQUAL "Qt6::Core" AND kind STREQUAL "")
      set(kind core)
    elseif(TARGET ${item} AND NOT item MATCHES "::")
      get_target_property(links ${item} INTERFACE_LINK_LIBRARIES)
      if(links)
        list(APPEND queue ${links})
      endif()
    endif()
  endwhile()
  set(${out} ${kind} PARENT_SCOPE)
endfunction()

function(_quorvane_reuse_pch target kind)
  if(kind STREQUAL "qt")
    _quorvane_qt_kind(kind ${target})
  elseif(kind STREQUAL "gtest")
    # A test without a QApplication may still reach Qt through what it tests,
    # whose position-independent code the shared GoogleTest header was not built for.
    _quorvane_qt_kind(qt ${target})
    if(qt)
      set(kind "")
    endif()
  endif()
  if(kind)
    target_precompile_headers(${target} REUSE_FROM quorvane_pch_${kind})
    # Loading a shared header costs over a second; the moc file is often empty.
    get_target_property(dir ${target} BINARY_DIR)
    set_source_files_properties(${dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# quorvane_use_pch(TARGET KIND): TARGET reuses the shared header of KIND ("tests",
# "gtest"), or with KIND "qt" that of the Qt module it reaches, once every target
# it may link exists (at the end of the top folder).
function(quorvane_use_pch target kind)
  if(QUORVANE_PCH)
    # A deferred call reads its variables when it runs: pass the values.
    cmake_language(EVAL CODE
      "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL _quorvane_reuse_pch [[${target}]] [[${kind}]])")
  endif()
endfunction()
