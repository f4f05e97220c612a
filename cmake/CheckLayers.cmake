# Fails when a source file of a lower layer includes a header of a higher one.
# Usage: cmake -DSOURCE_DIR=<folder holding the layer folders> -P CheckLayers.cmake
#
# The layers, lowest first: app <- catalogue <- model <- storage, reports, tables <- ui, cli. A file may
# include headers of its own layer and of the layers below it. Layers of one rank (storage, reports and
# tables, ui and cli) do not include each other. Every include root is the source folder, so only this check keeps the
# order: the compiler accepts any include.
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "CheckLayers.cmake: SOURCE_DIR not given")
endif()

set(rank_app 0)
set(rank_catalogue 1)
set(rank_model 2)
set(rank_storage 3)
set(rank_reports 3)
set(rank_tables 3)
set(rank_ui 4)
set(rank_cli 4)
set(layers app catalogue model storage reports tables ui cli)

set(violations "")
foreach(layer IN LISTS layers)
    file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(path IN LISTS files)
        file(STRINGS "${path}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][a-z]+/")
        foreach(line IN LISTS lines)
            string(REGEX MATCH "[<\"]([a-z]+)/" found "${line}")
            set(included "${CMAKE_MATCH_1}")
            if(NOT DEFINED rank_${included} OR included STREQUAL layer)
                continue()
            endif()
            if(NOT rank_${included} LESS rank_${layer})
                file(RELATIVE_PATH relative "${SOURCE_DIR}" "${path}")
                string(STRIP "${line}" line)
                list(APPEND violations "${relative} (${layer}) includes a header of ${included}: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    list(LENGTH violations count)
    list(JOIN violations "\n  " text)
    message(FATAL_ERROR "${count} include(s) against the layer order app <- catalogue <- model <- "
        "storage/reports/tables <- ui/cli:\n  ${text}")
endif()
message(STATUS "Layer order kept in ${SOURCE_DIR}")
