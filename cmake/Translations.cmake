# The interface's translations. The program's texts are written in Italian, the source
# language and the default; translations/tarvoquinzo4_<language>.ts hold the other languages,
# in Qt Linguist's format, made with Debian's qt6-l10n-tools (CONTRIBUTING.md tells how).
#
#   tq4_add_translations(target)  the .ts files made into .qm files by lrelease and built
#                                 into target, under :/i18n; and the target build_translations,
#                                 which makes only the .qm files
#   update_translations           a target: lupdate reads every text marked in the sources
#                                 into every .ts file (new ones unfinished, gone ones dropped)
find_program(TQ4_LUPDATE lupdate HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" REQUIRED)
find_program(TQ4_LRELEASE lrelease HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" REQUIRED)

# One catalog per language; LanguageChoice knows the same codes.
set(TQ4_LANGUAGES en de fr es)
set(TQ4_TRANSLATIONS "")
foreach(language IN LISTS TQ4_LANGUAGES)
  list(APPEND TQ4_TRANSLATIONS ${PROJECT_SOURCE_DIR}/translations/tarvoquinzo4_${language}.ts)
endforeach()
# Every folder of the program; lupdate finds the texts marked in any of them.
set(TQ4_TRANSLATED_FOLDERS core ia view irc match ui)
list(TRANSFORM TQ4_TRANSLATED_FOLDERS PREPEND ${PROJECT_SOURCE_DIR}/)
# Without source locations: they would change with every edit of the sources and make every
# branch's .ts conflict with the others'; the contexts and the comments for translators
# (//: before the text) say where a text is shown.
set(TQ4_LUPDATE_OPTIONS -silent -locations none -source-language it)

function(tq4_add_translations target)
  set(qm_files "")
  foreach(ts IN LISTS TQ4_TRANSLATIONS)
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/${name}.qm)
    add_custom_command(OUTPUT ${qm}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/i18n
                       COMMAND ${TQ4_LRELEASE} -silent ${ts} -qm ${qm}
                       DEPENDS ${ts}
                       COMMENT "Making ${name}.qm"
                       VERBATIM)
    list(APPEND qm_files ${qm})
  endforeach()
  add_custom_target(build_translations DEPENDS ${qm_files})
  qt_add_resources(${target} translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n
                   FILES ${qm_files})
endfunction()

add_custom_target(update_translations
  COMMAND ${TQ4_LUPDATE} ${TQ4_LUPDATE_OPTIONS} -no-obsolete ${TQ4_TRANSLATED_FOLDERS}
          -ts ${TQ4_TRANSLATIONS}
  COMMENT "Reading the marked texts into the translations"
  VERBATIM)
