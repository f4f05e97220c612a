# The Debian package (cmake --build build --target package): kor and kor-cli in /usr/bin, the sample
# catalogue and the help pages in /usr/share/kor (where an installed program looks for them, see
# src/app/InstallLayout.h), the menu entry, the icon, the project-file type of the edition, and the
# Debian changelog and copyright. Dependencies are computed from the linked shared libraries.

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
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
KOR prépare une demande d’appui financier (${KOR_EDITION_LABEL}) : bâtiments, mesures
d’efficacité énergétique, économies, appui en dollars, validation et rapports.
Le paquet fournit kor (interface graphique, avec son entrée de menu et le type de
fichier des projets *.${KOR_PROJECT_EXTENSION}), kor-cli, le catalogue et les pages d’aide.")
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

# Debian wants the changelog compressed with gzip -9n (no name, no time: the same bytes every build).
find_program(KOR_GZIP gzip REQUIRED)
add_custom_command(
    OUTPUT ${KOR_PACKAGING_DIR}/changelog.Debian.gz
    COMMAND ${KOR_GZIP} -9nc ${KOR_PACKAGING_DIR}/changelog > ${KOR_PACKAGING_DIR}/changelog.Debian.gz
    DEPENDS ${KOR_PACKAGING_DIR}/changelog
    VERBATIM)
set(KOR_PACKAGING_OUTPUTS ${KOR_PACKAGING_DIR}/changelog.Debian.gz)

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
endif()
install(FILES ${KOR_PACKAGING_DIR}/changelog.Debian.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
    DESTINATION share/doc/kor)

include(CPack)
