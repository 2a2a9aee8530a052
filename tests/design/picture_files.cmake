# The artwork in art/ is what the design says: each picture of design/pictures.json as NAME.png at
# the size the design stores it and NAME@2x.png at twice that size, a translated picture's English
# as NAME-en.png and NAME-en@2x.png beside them, and no PNG file the design does not name. The faces stretch, convert and compile the files in by the design's sizes, and
# the artwork program paints them at those sizes, so a file repainted or replaced at another size
# shows only here.
#
# cmake -DART_DIR=<folder> -P picture_files.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED ART_DIR)
    message(FATAL_ERROR "ART_DIR is not set")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/DesignPictures.cmake)
verolune_design_pictures()

set(failures)
set(named)
foreach(picture IN LISTS VEROLUNE_PICTURES)
    list(GET VEROLUNE_PICTURE_${picture}_STORED 0 width)
    list(GET VEROLUNE_PICTURE_${picture}_STORED 1 height)
    set(languages pt-BR)
    if(VEROLUNE_PICTURE_${picture}_TRANSLATED)
        list(APPEND languages en)
    endif()
    foreach(language IN LISTS languages)
        foreach(scale 1 2)
            verolune_picture_file(file ${picture} ${scale} png ${language})
            list(APPEND named ${file})
            math(EXPR want_width "${scale} * ${width}")
            math(EXPR want_height "${scale} * ${height}")
            if(NOT EXISTS "${ART_DIR}/${file}")
                list(APPEND failures "${file}: missing")
                continue()
            endif()
            png_size("${ART_DIR}/${file}" size)
            if(NOT size STREQUAL "${want_width}x${want_height}")
                list(APPEND failures
                    "${file}: ${size}, where the design stores ${picture} at ${want_width}x${want_height}")
            endif()
        endforeach()
    endforeach()
endforeach()

file(GLOB present RELATIVE "${ART_DIR}" "${ART_DIR}/*.png")
foreach(file IN LISTS present)
    if(NOT file IN_LIST named)
        list(APPEND failures "${file}: no picture of the design")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "art/ and design/pictures.json disagree:\n  ${report}")
endif()
list(LENGTH named count)
message(STATUS "${count} picture files at their designed sizes")
