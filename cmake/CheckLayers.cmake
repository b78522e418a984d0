# Fails when an #include crosses the layers of the tree under ROOT:
#   core/, ia/   plain C++: no Qt header, nothing from the Qt folders;
#   irc/         a generic IRC client: nothing from core/, ia/, view/, match/ or ui/;
#   match/       the game's IRC side: nothing from view/ or ui/; its protocol
#                (MatchMessage.*) nothing but Qt Core;
# A quoted include names a header by its file name (each folder is an include root).
#   cmake -DROOT=<source dir> -P cmake/CheckLayers.cmake
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

set(violations 0)

# The folder among candidates that holds header name, or nothing.
function(owner_of name candidates out)
  set(found "")
  foreach(folder IN LISTS candidates)
    if(EXISTS "${ROOT}/${folder}/${name}")
      set(found ${folder})
      break()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Checks every file of folder: quoted includes may not come from the forbidden folders;
# angle includes may not match forbidden_angle (a regex; empty: anything goes).
function(check folder forbidden forbidden_angle)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  check_files("${folder}" "${files}" "${forbidden}" "${forbidden_angle}")
  set(violations ${violations} PARENT_SCOPE)
endfunction()

function(check_files folder files forbidden forbidden_angle)
  foreach(f IN LISTS files)
    file(RELATIVE_PATH rel "${ROOT}" "${f}")
    file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(line MATCHES "\"([^\"]+)\"")
        owner_of("${CMAKE_MATCH_1}" "${forbidden}" from)
        if(from)
          message("${rel} includes ${from}/${CMAKE_MATCH_1}")
          math(EXPR violations "${violations} + 1")
        endif()
      elseif(forbidden_angle AND line MATCHES "<([^>]+)>")
        set(header "${CMAKE_MATCH_1}")
        if(header MATCHES "${forbidden_angle}")
          message("${rel} includes <${header}>")
          math(EXPR violations "${violations} + 1")
        endif()
      endif()
    endforeach()
  endforeach()
  set(violations ${violations} PARENT_SCOPE)
endfunction()

set(qt "^Q|^Qt")
set(qt_beyond_core "^(QtNetwork|QtGui|QtWidgets)/|^(QTcp|QSsl|QUdp|QAbstractSocket|QHostAddress|QNetwork|QLocalSocket|QWidget|QApplication|QGuiApplication)")

check(core "view;irc;match;ui;ia" "${qt}")
check(ia "view;irc;match;ui" "${qt}")
check(irc "core;ia;view;match;ui" "")
check(match "view;ui" "")
file(GLOB protocol "${ROOT}/match/MatchMessage.*")
check_files(match "${protocol}" "core;ia;view;irc;ui" "${qt_beyond_core}")

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) cross the layers")
endif()
message(STATUS "no include crosses the layers")
