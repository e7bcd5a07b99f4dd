# Installing and packaging Quorvane.
#
# The program looks for its sound module and Applause.wav beside itself and for Quorvane.hlp in the folder it starts
# in, so it gets a folder of its own, <prefix>/lib/quorvane, with both files beside it; bin/ holds
# a relative link to it, and the launcher starts it in its own folder.

set(QUORVANE_PROGRAM_FOLDER lib/quorvane)
set(QUORVANE_ICON_SIZES 16 22 24 32 48 64 128 256)

# `cmake --install` builds nothing by itself, and a build made for running (tools/run.sh) has not
# drawn the icons: installing first brings everything it installs up to date.
install(CODE "
    execute_process(
        COMMAND \"${CMAKE_COMMAND}\" --build \"${PROJECT_BINARY_DIR}\"
                --target quorvane applause quorvane_icons
        RESULT_VARIABLE quorvane_built)
    if(NOT quorvane_built EQUAL 0)
        message(FATAL_ERROR \"building what is installed failed\")
    endif()
")

install(TARGETS quorvane RUNTIME DESTINATION ${QUORVANE_PROGRAM_FOLDER})
install(FILES ${PROJECT_BINARY_DIR}/Applause.wav ${PROJECT_BINARY_DIR}/Quorvane.hlp
        DESTINATION ${QUORVANE_PROGRAM_FOLDER})
foreach(language ${QUORVANE_LANGUAGES})
    if(EXISTS ${PROJECT_BINARY_DIR}/${language}/Quorvane.hlp)
        install(FILES ${PROJECT_BINARY_DIR}/${language}/Quorvane.hlp
                DESTINATION ${QUORVANE_PROGRAM_FOLDER}/${language})
    endif()
endforeach()

# Made in the build tree and installed as it is: installing copies a link as a link, so the
# same relative link serves every prefix, DESTDIR and the package.
set(quorvane_link_folder ${PROJECT_BINARY_DIR}/packaging/bin)
file(MAKE_DIRECTORY ${quorvane_link_folder})
file(CREATE_LINK ../${QUORVANE_PROGRAM_FOLDER}/quorvane ${quorvane_link_folder}/quorvane SYMBOLIC)
install(FILES ${quorvane_link_folder}/quorvane DESTINATION bin)

# The launcher's Path names the program's folder, which is known only once the prefix is:
# `cmake --install --prefix` may still change it.
install(CODE "
    file(READ \"${PROJECT_SOURCE_DIR}/packaging/quorvane.desktop\" launcher)
    if(NOT launcher MATCHES \"\\nPath=\")
        message(FATAL_ERROR \"packaging/quorvane.desktop has no Path line to point at the program\")
    endif()
    string(REGEX REPLACE \"\\nPath=[^\\n]*\" \"\\nPath=\${CMAKE_INSTALL_PREFIX}/${QUORVANE_PROGRAM_FOLDER}\"
           launcher \"\${launcher}\")
    file(WRITE \"${PROJECT_BINARY_DIR}/packaging/installed/quorvane.desktop\" \"\${launcher}\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE
         FILES \"${PROJECT_BINARY_DIR}/packaging/installed/quorvane.desktop\")
")

# The home page is a build setting; the metadata names the same one as the program.
file(READ ${PROJECT_SOURCE_DIR}/packaging/org.example.quorvane.metainfo.xml quorvane_metainfo)
string(REPLACE "https://quorvane.example.org/" "${QUORVANE_HOME_PAGE}" quorvane_metainfo
               "${quorvane_metainfo}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/packaging/org.example.quorvane.metainfo.xml
     CONTENT "${quorvane_metainfo}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/packaging/org.example.quorvane.metainfo.xml)
install(FILES ${PROJECT_BINARY_DIR}/packaging/org.example.quorvane.metainfo.xml
        DESTINATION share/metainfo)
# The list file's type, so that a file manager or a mail program opens a list with Quorvane.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/quorvane-list.xml
        DESTINATION share/mime/packages RENAME quorvane.xml)
# A learner's results file's type, so that a file manager shows what it is.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/quorvane-results.xml
        DESTINATION share/mime/packages)

# The theme's bitmap sizes are drawn from the vector icon when the program is built, by the
# same build-time renderer as the program's own pictures.
set(quorvane_icon_theme ${PROJECT_BINARY_DIR}/packaging/hicolor)
set(quorvane_icon_files)
foreach(side IN LISTS QUORVANE_ICON_SIZES)
    set(quorvane_icon ${quorvane_icon_theme}/${side}x${side}/apps/quorvane.png)
    add_custom_command(
        OUTPUT ${quorvane_icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${quorvane_icon_theme}/${side}x${side}/apps
        COMMAND render_picture ${PROJECT_SOURCE_DIR}/assets/icon.svg ${quorvane_icon} ${side}
                ${side}
        DEPENDS render_picture ${PROJECT_SOURCE_DIR}/assets/icon.svg
        COMMENT "Drawing the program icon for the icon theme at ${side} px"
        VERBATIM)
    list(APPEND quorvane_icon_files ${quorvane_icon})
endforeach()
add_custom_target(quorvane_icons ALL DEPENDS ${quorvane_icon_files})
foreach(side IN LISTS QUORVANE_ICON_SIZES)
    install(FILES ${quorvane_icon_theme}/${side}x${side}/apps/quorvane.png
            DESTINATION share/icons/hicolor/${side}x${side}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME quorvane.svg)

# A Debian package: dpkg-shlibdeps finds the libraries the program links; what Qt loads at run
# time (the SVG icon engine and image plug-ins) and the fonts the windows are drawn for are
# named here (the SQLite driver of Qt SQL among them). On Debian 12 the xcb platform plug-in comes with libqt6gui6, which the program
# links, so it needs no name of its own (qt6-qpa-plugins holds only VNC and TUIO).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorvane developers")
set(CPACK_PACKAGE_CONTACT "Quorvane maintainers <maintainers@quorvane.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn the order of things in the Bible with a timed quiz")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvane teaches the order of the books of both Testaments, the events of
both, the events in the life of Christ and the people of the Old Testament.
Learn the order on a board of buttons, then play a quiz against the clock for
accuracy, time and score; the best score of each topic is kept.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUORVANE_HOME_PAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The event-sound library is loaded by name at run time, so shlibdeps cannot find it; its
# sound-server backend is what desktops play through.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libqt6sql6-sqlite, fonts-liberation, libcanberra0")
# Qt's own texts (standard buttons, the file window) in the learner's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra-pulse, qt6-translations-l10n")
include(CPack)
