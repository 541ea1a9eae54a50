# quillmere_link_check(<check> <library>)
#
# Adds <check>, an executable built with everything else, that links every object file of the static
# <library> against Qt Core and Qt Xml alone. A plain link of the library pulls in only the objects a
# program calls into, so a rule that used a picture, widget or sound class would still link into a
# program that happens not to call it; here every object is on the link line, and such a rule leaves an
# undefined reference and breaks the build.
#
# The objects are taken as they are, not through the library target, so the library's own link
# libraries never reach the check's link line: a library that listed Qt Gui would still fail.
function(quillmere_link_check check library)
  set(main ${CMAKE_CURRENT_BINARY_DIR}/${check}_main.cpp)
  file(CONFIGURE OUTPUT ${main} CONTENT "int main() { return 0; }\n")
  add_executable(${check} ${main} $<TARGET_OBJECTS:${library}>)
  target_link_libraries(${check} PRIVATE Qt6::Core Qt6::Xml)
  set_target_properties(${check} PROPERTIES AUTOMOC OFF)
endfunction()
