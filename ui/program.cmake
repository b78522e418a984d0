# A whole running copy of the game: both windows with the IRC side wired to them.
add_library(program STATIC Program.cpp Program.h IrcPanel.cpp IrcPanel.h ChatLog.cpp ChatLog.h MemberListEdit.h)
target_include_directories(program PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(program PUBLIC ui ircplay)
