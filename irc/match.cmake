# The game's IRC side: connecting, lobby, chat and the match protocol, on top of the client.
add_library(ircplay STATIC IrcPlay.cpp IrcPlay.h LobbyView.h)
target_include_directories(ircplay PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(ircplay PUBLIC ircclient core)
