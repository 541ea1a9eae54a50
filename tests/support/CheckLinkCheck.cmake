# Builds a scratch project with quillmere_link_check over two small static libraries: one whose only
# function constructs a QImage, which nothing calls, and one that uses Qt Core and Qt Xml alone. The
# picture library compiles but its check must fail to link, even though the library itself lists Qt Gui;
# the clean library's check must link.
foreach(var SOURCE_DIR WORK_DIR GENERATOR MAKE_PROGRAM CXX_COMPILER QT_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "${var} not given")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/src/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(LinkCheckScratch LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Xml)
include(${SOURCE_DIR}/cmake/RulesLinkCheck.cmake)
add_library(clean_rules STATIC clean.cpp)
target_link_libraries(clean_rules PUBLIC Qt6::Core Qt6::Xml)
quillmere_link_check(clean_link_check clean_rules)
add_library(picture_rules STATIC picture.cpp)
target_link_libraries(picture_rules PUBLIC Qt6::Gui)
quillmere_link_check(picture_link_check picture_rules)
")
file(WRITE ${WORK_DIR}/src/clean.cpp "#include <QDomDocument>
int cleanRule() { return QDomDocument(QStringLiteral(\"rules\")).doctype().name().size(); }
")
file(WRITE ${WORK_DIR}/src/picture.cpp "#include <QtGui/QImage>
int pictureRule() { return QImage(4, 4, QImage::Format_RGB32).width(); }
")

function(run expect what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expect STREQUAL "pass" AND NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed:\n${out}")
  elseif(expect STREQUAL "fail" AND result EQUAL 0)
    message(FATAL_ERROR "${what} succeeded, but should not link:\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

run(pass "configuring the scratch project" ${CMAKE_COMMAND} -S ${WORK_DIR}/src -B ${WORK_DIR}/build
  -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
  -DQt6_DIR=${QT_DIR})
set(build ${CMAKE_COMMAND} --build ${WORK_DIR}/build --target)
run(pass "the clean library's check" ${build} clean_link_check)
run(pass "the picture library" ${build} picture_rules)
run(fail "the picture library's check" ${build} picture_link_check)
# It must fail at the link, on the picture class, not on anything else.
if(NOT output MATCHES "undefined[^\n]*QImage::")
  message(FATAL_ERROR "the picture library's check failed, but not on QImage:\n${output}")
endif()
