# Fails when a file or an identifier of the program's code under ROOT (core, ia, view, irc,
# match, ui) is named after a control or a handler of a form rather than after what it does:
# TForm1, Form2, Image1..., Button12, Label9, Edit2..., Memo2, ListBox2, Panel1, GroupBox3,
# Timer1..., Action1..., IdIRC1..., FormCreate, FormCloseQuery.
#   cmake -DROOT=<source dir> -P cmake/CheckNames.cmake
cmake_policy(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

set(form_name
    "(T?Form[0-9]|Image[0-9]|Button[0-9]|Label[0-9]|Edit[0-9]|Memo[0-9]|ListBox[0-9]|Panel[0-9]|GroupBox[0-9]|Timer[0-9]|Action[0-9]|IdIRC[0-9]|FormCreate|FormCloseQuery)[A-Za-z0-9_]*")
set(pattern "(^|[^A-Za-z0-9_])${form_name}")
set(found 0)
file(GLOB_RECURSE product "${ROOT}/core/*" "${ROOT}/ia/*" "${ROOT}/view/*" "${ROOT}/irc/*"
     "${ROOT}/match/*" "${ROOT}/ui/*")
list(FILTER product INCLUDE REGEX "\\.(h|cpp|txt)$")
foreach(f IN LISTS product)
  file(RELATIVE_PATH rel "${ROOT}" "${f}")
  get_filename_component(name "${f}" NAME)
  if(name MATCHES "^${form_name}")
    message("${rel}: a file named after a form's control")
    math(EXPR found "${found} + 1")
  endif()
  file(STRINGS "${f}" lines REGEX "${pattern}")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" shown)
    message("${rel}: ${shown}")
    math(EXPR found "${found} + 1")
  endforeach()
endforeach()
if(found GREATER 0)
  message(FATAL_ERROR "${found} name(s) of a form's controls or handlers")
endif()
message("every name says what it is for")
