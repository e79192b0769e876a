# SPDX-FileCopyrightText: 2026 The Morvane project
# SPDX-License-Identifier: GPL-3.0-or-later
# A fontconfig of the tests' own (tests/ui/fonts.conf.in), in the build folder with its cache:
# its font folders those of the packages the program depends on, fonts-liberation2 and
# fonts-dejavu-core. Sets MORVANE_TEST_FONTCONFIG to its path, for FONTCONFIG_FILE, and
# MORVANE_FONTCONFIG_WITHOUT_DEJAVU to the machine's own less DejaVu Sans, under which the
# pictures must fail.
find_path(MORVANE_LIBERATION_DIR LiberationSans-Bold.ttf
          PATHS /usr/share/fonts/truetype/liberation2 NO_DEFAULT_PATH REQUIRED)
find_path(MORVANE_DEJAVU_DIR DejaVuSans-Bold.ttf
          PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH REQUIRED)
set(MORVANE_FONTCONFIG_CACHE ${CMAKE_CURRENT_BINARY_DIR}/fontconfig-cache)
set(MORVANE_TEST_FONTCONFIG ${CMAKE_CURRENT_BINARY_DIR}/fonts.conf)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in ${MORVANE_TEST_FONTCONFIG} @ONLY)
set(MORVANE_FONTCONFIG_WITHOUT_DEJAVU ${CMAKE_CURRENT_BINARY_DIR}/fonts-without-dejavu-sans.conf)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts-without-dejavu-sans.conf.in
               ${MORVANE_FONTCONFIG_WITHOUT_DEJAVU} @ONLY)
