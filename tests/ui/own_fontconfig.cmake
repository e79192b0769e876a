# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
# A fontconfig of the tests' own (tests/ui/fonts.conf.in), in the build folder with its cache:
# its one font folder holds links to the fonts of the two families the program draws with, as
# the packages it depends on install them (fonts-liberation2, fonts-dejavu-core), and nothing
# else: not even what fonts-dejavu-extra adds to DejaVu's folder. Sets MORVANE_TEST_FONTCONFIG
# to its path, for FONTCONFIG_FILE, and MORVANE_FONTCONFIG_WITHOUT_DEJAVU to the machine's own
# less DejaVu Sans, under which the pictures must fail.
set(MORVANE_TEST_FONTS_DIR ${CMAKE_CURRENT_BINARY_DIR}/fonts)
file(REMOVE_RECURSE ${MORVANE_TEST_FONTS_DIR})
file(MAKE_DIRECTORY ${MORVANE_TEST_FONTS_DIR})
foreach(font IN ITEMS
        liberation2/LiberationSans-Regular.ttf liberation2/LiberationSans-Bold.ttf
        liberation2/LiberationSans-Italic.ttf liberation2/LiberationSans-BoldItalic.ttf
        dejavu/DejaVuSans.ttf dejavu/DejaVuSans-Bold.ttf)
    set(file /usr/share/fonts/truetype/${font})
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${file} is missing: the window's tests need fonts-liberation2 and "
                            "fonts-dejavu-core")
    endif()
    get_filename_component(name ${file} NAME)
    file(CREATE_LINK ${file} ${MORVANE_TEST_FONTS_DIR}/${name} SYMBOLIC)
endforeach()
set(MORVANE_FONTCONFIG_CACHE ${CMAKE_CURRENT_BINARY_DIR}/fontconfig-cache)
set(MORVANE_TEST_FONTCONFIG ${CMAKE_CURRENT_BINARY_DIR}/fonts.conf)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in ${MORVANE_TEST_FONTCONFIG} @ONLY)
set(MORVANE_FONTCONFIG_WITHOUT_DEJAVU ${CMAKE_CURRENT_BINARY_DIR}/fonts-without-dejavu-sans.conf)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts-without-dejavu-sans.conf.in
               ${MORVANE_FONTCONFIG_WITHOUT_DEJAVU} @ONLY)
