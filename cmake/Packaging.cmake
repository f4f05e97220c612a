# The Debian package (cmake --build build --target package): kor and kor-cli in /usr/bin, the sample
# catalogue and the help pages in /usr/share/kor (where an installed program looks for them, see
# src/app/InstallLayout.h), the menu entry, the icon, the project-file type of the edition, the AppStream
# metadata, the manual pages, the bash completion of kor-cli, the example project descriptions, and the
# Debian changelog and copyright. Dependencies are computed from the linked shared libraries.
# CPack builds the binary package only: the build dependencies are the list of scripts/setup.sh.

# What the edition changes: its project-file extension and the programme in the menu entry.
if(KOR_EDITION STREQUAL "NIV")
    set(KOR_EDITION_LABEL "programme Bâtiments")
elseif(KOR_EDITION STREQUAL "KOR")
    set(KOR_EDITION_LABEL "programme Appui")
else()
    set(KOR_EDITION_LABEL "éclairage industriel")
endif()
string(TOLOWER "ov${KOR_EDITION}" KOR_PROJECT_EXTENSION)
set(KOR_PROJECT_MIME_TYPE "application/x-kor-${KOR_PROJECT_EXTENSION}")
set(KOR_DESKTOP_NAME "KOR — Appui financier, ${KOR_EDITION_LABEL}")

# The day of this version: the Debian changelog, the AppStream release and the manual pages carry it.
set(KOR_RELEASE_DATE 2026-12-16)
execute_process(
    COMMAND date -u -R -d "${KOR_RELEASE_DATE} 12:00:00"
    OUTPUT_VARIABLE KOR_RELEASE_DATE_RFC2822
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)

set(CPACK_PACKAGE_NAME kor)
set(CPACK_PACKAGE_VENDOR "Équipe KOR")
set(CPACK_PACKAGE_CONTACT "Équipe KOR <kor@orvalie.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculateur d’appui financier en efficacité énergétique")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.orvalie.example/affaires/efficacite-energetique/programmes/")
# Lines of at most 80 characters (Debian policy, lintian's extended-description-line-too-long).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
KOR prépare une demande d’appui financier (${KOR_EDITION_LABEL}) : bâtiments,
mesures d’efficacité énergétique, économies, appui en dollars, validation et
rapports.
Le paquet fournit kor (interface graphique, avec son entrée de menu et le type
de fichier des projets *.${KOR_PROJECT_EXTENSION}), kor-cli, le catalogue et les
pages d’aide.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Named as well as found by dpkg-shlibdeps: the spreadsheet import reads archives with minizip, the
# export writes them with libxlsxwriter.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libminizip1, libxlsxwriter4")
# The help opens in the desktop's browser; published installers are checked with gpgv.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, gpgv")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Folders created by the package are world-readable whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(KOR_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/kor.desktop.in ${KOR_PACKAGING_DIR}/kor.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/kor-mime.xml.in ${KOR_PACKAGING_DIR}/kor.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${KOR_PACKAGING_DIR}/changelog @ONLY)
# AppStream: the component is named after the programmes' web site, reversed; its screenshots are
# published under the site's folder of the program.
set(KOR_APPSTREAM_ID example.orvalie.kor)
set(KOR_SCREENSHOTS_URL "${CPACK_DEBIAN_PACKAGE_HOMEPAGE}kor/captures/")
configure_file(${CMAKE_SOURCE_DIR}/packaging/kor.metainfo.xml.in
    ${KOR_PACKAGING_DIR}/${KOR_APPSTREAM_ID}.metainfo.xml @ONLY)

# Debian wants the changelog and the manual pages compressed with gzip -9n (no name, no time: the same
# bytes every build).
find_program(KOR_GZIP gzip REQUIRED)
set(KOR_PACKAGING_OUTPUTS "")
function(kor_gzip source target)
    add_custom_command(
        OUTPUT ${target}
        COMMAND ${KOR_GZIP} -9nc ${source} > ${target}
        DEPENDS ${source}
        VERBATIM)
    set(KOR_PACKAGING_OUTPUTS ${KOR_PACKAGING_OUTPUTS} ${target} PARENT_SCOPE)
endfunction()
kor_gzip(${KOR_PACKAGING_DIR}/changelog ${KOR_PACKAGING_DIR}/changelog.Debian.gz)
# The manual pages, written in docs/man with the version, the date and the edition filled in here.
set(KOR_MANUAL_PAGES kor-cli)
if(TARGET kor)
    list(APPEND KOR_MANUAL_PAGES kor)
endif()
foreach(page ${KOR_MANUAL_PAGES})
    configure_file(${CMAKE_SOURCE_DIR}/docs/man/${page}.1.in ${KOR_PACKAGING_DIR}/man/${page}.1 @ONLY)
    kor_gzip(${KOR_PACKAGING_DIR}/man/${page}.1 ${KOR_PACKAGING_DIR}/man/${page}.1.gz)
    install(FILES ${KOR_PACKAGING_DIR}/man/${page}.1.gz DESTINATION share/man/man1)
endforeach()

# PNG sizes of the icon, drawn from the SVG with rsvg-convert (Debian package librsvg2-bin).
set(KOR_ICON_SVG ${CMAKE_SOURCE_DIR}/packaging/icons/kor.svg)
set(KOR_ICON_SIZES 16 24 32 48 64 128 256)
find_program(KOR_RSVG_CONVERT rsvg-convert)
if(KOR_RSVG_CONVERT)
    foreach(size ${KOR_ICON_SIZES})
        set(png ${KOR_PACKAGING_DIR}/icons/${size}x${size}/kor.png)
        add_custom_command(
            OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${KOR_PACKAGING_DIR}/icons/${size}x${size}
            COMMAND ${KOR_RSVG_CONVERT} -w ${size} -h ${size} ${KOR_ICON_SVG} -o ${png}
            DEPENDS ${KOR_ICON_SVG}
            VERBATIM)
        list(APPEND KOR_PACKAGING_OUTPUTS ${png})
        if(TARGET kor)
            install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
        endif()
    endforeach()
else()
    message(WARNING "rsvg-convert not found (Debian package librsvg2-bin): the package will carry the "
        "scalable icon only. scripts/setup.sh installs it.")
endif()
add_custom_target(kor_packaging_files ALL DEPENDS ${KOR_PACKAGING_OUTPUTS})

install(TARGETS kor-cli RUNTIME DESTINATION bin)
install(FILES ${CMAKE_BINARY_DIR}/bin/KORData.sdb DESTINATION share/kor)
if(TARGET kor)
    install(TARGETS kor RUNTIME DESTINATION bin)
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/help/ DESTINATION "share/kor/Guide méthodologique")
    install(FILES ${KOR_PACKAGING_DIR}/kor.desktop DESTINATION share/applications)
    install(FILES ${KOR_PACKAGING_DIR}/kor.xml DESTINATION share/mime/packages)
    install(FILES ${KOR_ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps)
    install(FILES ${KOR_PACKAGING_DIR}/${KOR_APPSTREAM_ID}.metainfo.xml DESTINATION share/metainfo)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/kor-cli.bash-completion
    DESTINATION share/bash-completion/completions RENAME kor-cli)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides DESTINATION share/lintian/overrides RENAME kor)
install(FILES ${KOR_PACKAGING_DIR}/changelog.Debian.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
    DESTINATION share/doc/kor)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/examples/ DESTINATION share/doc/kor/examples FILES_MATCHING PATTERN "*.json")

include(CPack)

# The manual pages and the bash completion follow kor-cli --help (tests/packaging).
if(NOT KOR_FUZZ)
    set(pages "")
    foreach(page ${KOR_MANUAL_PAGES})
        list(APPEND pages ${KOR_PACKAGING_DIR}/man/${page}.1)
    endforeach()
    add_test(NAME packaging.ManualPages
        COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/manual-pages.sh $<TARGET_FILE:kor-cli> ${pages})
    add_test(NAME packaging.KorCliCompletion
        COMMAND bash ${CMAKE_SOURCE_DIR}/tests/packaging/kor-cli-completion.sh
            ${CMAKE_SOURCE_DIR}/packaging/kor-cli.bash-completion $<TARGET_FILE:kor-cli>)
    set_tests_properties(packaging.ManualPages packaging.KorCliCompletion PROPERTIES LABELS packaging)
endif()
