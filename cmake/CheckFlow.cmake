# Fails when the program's code under ROOT breaks one of two rules of its flow:
#   - nothing waits inside a nested event loop: no QEventLoop, no processEvents, no exec()
#     of a dialog or a box (nor the static boxes that run one), no blocking waitFor...() of
#     a socket; the application's own loop in ui/main.cpp is the one exception;
#   - every piece of the game's state has one writer: the fields of Game are assigned only
#     in core/Game.*, who sits at each colour only in core/Seating.*, whether the game is
#     busy only in core/GameFlow.*, the match's record only in match/NetworkMatch.*, the
#     spectators' waiting list only in match/SpectatorDesk.*, the opponent's address only
#     in match/IrcMatchLink.*, in the program, its tests and its benchmarks alike.
#   cmake -DROOT=<source dir> -P cmake/CheckFlow.cmake
cmake_policy(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

set(loops 0)
set(writes 0)

file(GLOB_RECURSE product "${ROOT}/core/*" "${ROOT}/ia/*" "${ROOT}/view/*" "${ROOT}/irc/*"
     "${ROOT}/match/*" "${ROOT}/ui/*")
list(FILTER product INCLUDE REGEX "\\.(h|cpp)$")
set(loop_pattern
    "QEventLoop|processEvents|(\\.|->)exec\\(|QMessageBox::(information|warning|critical|question|about)\\(|QInputDialog::get|waitFor(Connected|ReadyRead|BytesWritten|Disconnected|Encrypted)\\(")
foreach(f IN LISTS product)
  file(RELATIVE_PATH rel "${ROOT}" "${f}")
  file(STRINGS "${f}" lines REGEX "${loop_pattern}")
  foreach(line IN LISTS lines)
    if(rel STREQUAL "ui/main.cpp" AND line MATCHES "app\\.exec\\(\\)")
      continue()
    endif()
    string(STRIP "${line}" shown)
    message("${rel}: a nested event loop: ${shown}")
    math(EXPR loops "${loops} + 1")
  endforeach()
endforeach()

# name list, owner files: an assignment, an increment or a mutating call on one of the names
# (through a member access, or the owner's private name ending in _) anywhere else.
function(check_owner names owners)
  string(JOIN "|" alternatives ${names})
  set(write_ops "[ \t]*(=[^=]|\\+=|-=|\\+\\+|--|\\.(clear|assign|append|push_back|insert|erase|swap|set|reset)\\(|\\[[^]]*\\][ \t]*=[^=])")
  set(pattern "((\\.|->)(${alternatives})|(^|[^A-Za-z0-9_.>])(${alternatives})_)${write_ops}")
  file(GLOB_RECURSE files "${ROOT}/*.h" "${ROOT}/*.cpp")
  foreach(f IN LISTS files)
    file(RELATIVE_PATH rel "${ROOT}" "${f}")
    # The build trees, and the planted faults that test this check.
    if(rel IN_LIST owners OR rel MATCHES "^(build|\\.git|tests/layers)/")
      continue()
    endif()
    file(STRINGS "${f}" lines REGEX "${pattern}")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" shown)
      message("${rel}: writes state that ${owners} owns: ${shown}")
      math(EXPR writes "${writes} + 1")
    endforeach()
  endforeach()
  set(writes ${writes} PARENT_SCOPE)
endfunction()

check_owner("grid;sideToMove;inputLocked;awaitingOpponent;humanColour;seating;takeBacks;flow"
            "core/Game.h;core/Game.cpp")
check_owner("seats" "core/Seating.h;core/Seating.cpp")
check_owner("animating;openBoxes;draining" "core/GameFlow.h;core/GameFlow.cpp")
check_owner("gameChannel;gameUnderWay"
            "match/NetworkMatch.h;match/NetworkMatch.cpp")
check_owner("spectators;spectatorCount"
            "match/SpectatorDesk.h;match/SpectatorDesk.cpp")
check_owner("opponentAddress;seatClaims"
            "match/IrcMatchLink.h;match/IrcMatchLink.cpp")

if(loops GREATER 0 OR writes GREATER 0)
  message(FATAL_ERROR "${loops} nested event loop(s), ${writes} write(s) outside the owner")
endif()
message("no nested event loop, every field written by its owner")
