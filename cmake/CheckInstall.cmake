# Installs a built tree twice, into a plain prefix and through DESTDIR as a package does, the
# first time with its icons not yet drawn, and checks what lands there: the program's folder
# with its files, the relative link in bin/, the launcher starting the program in its folder,
# the metadata and the icon at every theme size.
#   cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch folder> -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.25)

function(fail)
    string(JOIN "" text ${ARGN})
    message(FATAL_ERROR "${text}")
endfunction()

function(install_tree prefix destdir)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${destdir}
                ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        fail("installing into ${destdir}${prefix} failed:\n${output}")
    endif()
endfunction()

# Width and height from a PNG's header, which always starts at byte 16.
function(png_size file out)
    file(READ ${file} header HEX OFFSET 16 LIMIT 8)
    string(SUBSTRING ${header} 0 8 width)
    string(SUBSTRING ${header} 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    set(${out} "${width}x${height}" PARENT_SCOPE)
endfunction()

function(check_tree root prefix)
    foreach(file lib/quorvane/quorvane lib/quorvane/Applause.wav lib/quorvane/Quorvane.hlp
                 share/applications/quorvane.desktop
                 share/metainfo/org.example.quorvane.metainfo.xml
                 share/mime/packages/quorvane.xml
                 share/mime/packages/quorvane-results.xml
                 share/icons/hicolor/scalable/apps/quorvane.svg)
        if(NOT EXISTS ${root}/${file} OR IS_DIRECTORY ${root}/${file})
            fail("${root}/${file} was not installed")
        endif()
    endforeach()

    if(NOT IS_SYMLINK ${root}/bin/quorvane)
        fail("${root}/bin/quorvane is not a link")
    endif()
    file(READ_SYMLINK ${root}/bin/quorvane target)
    if(NOT target STREQUAL "../lib/quorvane/quorvane")
        fail("bin/quorvane points to ${target}, not to ../lib/quorvane/quorvane")
    endif()

    file(STRINGS ${root}/share/applications/quorvane.desktop entries REGEX "^[A-Za-z]+=")
    list(JOIN entries " | " shown)
    foreach(wanted "Path=${prefix}/lib/quorvane" "Exec=quorvane %f" "Icon=quorvane" "Name=Quorvane"
                   "MimeType=application/x-quorvane-list;"
                   "Categories=Education;")
        if(NOT wanted IN_LIST entries)
            fail("the launcher lacks ${wanted}; it has: ${shown}")
        endif()
    endforeach()

    foreach(side 16 22 24 32 48 64 128 256)
        set(icon ${root}/share/icons/hicolor/${side}x${side}/apps/quorvane.png)
        if(NOT EXISTS ${icon})
            fail("${icon} was not installed")
        endif()
        png_size(${icon} size)
        if(NOT size STREQUAL "${side}x${side}")
            fail("${icon} is ${size} pixels")
        endif()
    endforeach()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})

# As after tools/run.sh, which builds the program but not the icons: installing draws them.
file(REMOVE_RECURSE ${BUILD_DIR}/packaging/hicolor)

install_tree(${WORK_DIR}/prefix "")
check_tree(${WORK_DIR}/prefix ${WORK_DIR}/prefix)

install_tree(/usr ${WORK_DIR}/stage)
check_tree(${WORK_DIR}/stage/usr /usr)

# The validators belong to the packaging tools; where they are installed they check the files
# as installed.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_FILE_VALIDATE)
    execute_process(
        COMMAND ${DESKTOP_FILE_VALIDATE} ${WORK_DIR}/stage/usr/share/applications/quorvane.desktop
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0 OR NOT output STREQUAL "")
        fail("desktop-file-validate: ${output}")
    endif()
else()
    message(STATUS "desktop-file-validate not installed: the launcher was not validated")
endif()
if(APPSTREAMCLI)
    execute_process(
        COMMAND ${APPSTREAMCLI} validate --no-net --pedantic
                ${WORK_DIR}/stage/usr/share/metainfo/org.example.quorvane.metainfo.xml
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        fail("appstreamcli validate: ${output}")
    endif()
else()
    message(STATUS "appstreamcli not installed: the metadata was not validated")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
