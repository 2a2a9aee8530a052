# The pictures the windows draw, listed once in design/pictures.json: each one's name, the size it
# is stored at in art/ (NAME.png; NAME@2x.png twice as large), the size the windows draw it at,
# and for a window's frame the paper inside the painted frame (left, top, width, height); and
# "translated": true for a picture with lettering that differs between the languages, which is
# painted once per language. The design library gets them as kPictures (pictures.h, generated),
# each face's build and the tests from here, so the list is never read out of C++.
#
# verolune_design_pictures() sets, in the caller's scope:
#   VEROLUNE_PICTURES                the names, in the file's order
#   VEROLUNE_PICTURE_<name>_STORED   width;height of the 1x file
#   VEROLUNE_PICTURE_<name>_DRAWN    width;height the windows draw it at
#   VEROLUNE_PICTURE_<name>_PAPER    left;top;width;height, or empty
#   VEROLUNE_PICTURE_<name>_TRANSLATED  TRUE for a picture painted once per language, else FALSE
# and, in a project, makes the file a configure dependency, so an edit reconfigures the build.
#
# png_size(<file> <variable>) sets <variable> to a PNG file's WIDTHxHEIGHT, empty for another kind
# of file.
#
# verolune_picture_file(<variable> <name> <scale> <extension> [<language>]) sets <variable> to the
# file name of a picture at scale 1 or 2 in a language, by its tag ("pt-BR", the default, or "en"):
# NAME.EXT or NAME@2x.EXT, in art/ and wherever a face keeps copies; a translated picture in
# another language is NAME-<tag>.EXT or NAME-<tag>@2x.EXT, NAME-en.png for English (as
# pictureFileName names it in C++). It needs the list read (verolune_design_pictures) for a
# language other than Portuguese.
set(VEROLUNE_DESIGN_PICTURES_FILE ${CMAKE_CURRENT_LIST_DIR}/../design/pictures.json)
cmake_path(NORMAL_PATH VEROLUNE_DESIGN_PICTURES_FILE)

function(verolune_design_pictures)
    file(READ ${VEROLUNE_DESIGN_PICTURES_FILE} json)
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VEROLUNE_DESIGN_PICTURES_FILE})
    endif()
    string(JSON count LENGTH "${json}" pictures)
    if(count EQUAL 0)
        message(FATAL_ERROR "${VEROLUNE_DESIGN_PICTURES_FILE} lists no picture")
    endif()
    math(EXPR last "${count} - 1")
    set(names)
    foreach(index RANGE ${last})
        string(JSON name GET "${json}" pictures ${index} name)
        if(NOT name MATCHES "^[a-z_]+$" OR name IN_LIST names)
            message(FATAL_ERROR "${VEROLUNE_DESIGN_PICTURES_FILE}: picture ${index} is named \"${name}\"")
        endif()
        list(APPEND names ${name})
        foreach(field STORED DRAWN PAPER)
            string(TOLOWER ${field} key)
            string(JSON length ERROR_VARIABLE missing LENGTH "${json}" pictures ${index} ${key})
            set(values)
            if(NOT missing)
                math(EXPR top "${length} - 1")
                foreach(at RANGE ${top})
                    string(JSON value GET "${json}" pictures ${index} ${key} ${at})
                    list(APPEND values ${value})
                endforeach()
            endif()
            if(field STREQUAL "PAPER")
                set(wanted 4)
            else()
                set(wanted 2)
            endif()
            list(LENGTH values length)
            if(NOT (length EQUAL wanted OR (field STREQUAL "PAPER" AND missing)))
                message(FATAL_ERROR "${VEROLUNE_DESIGN_PICTURES_FILE}: ${name} needs ${wanted} numbers as ${key}")
            endif()
            set(VEROLUNE_PICTURE_${name}_${field} ${values} PARENT_SCOPE)
        endforeach()
        string(JSON type ERROR_VARIABLE missing TYPE "${json}" pictures ${index} translated)
        if(missing)
            set(translated FALSE)
        elseif(type STREQUAL "BOOLEAN")
            string(JSON translated GET "${json}" pictures ${index} translated)
            if(translated)
                set(translated TRUE)
            else()
                set(translated FALSE)
            endif()
        else()
            message(FATAL_ERROR "${VEROLUNE_DESIGN_PICTURES_FILE}: ${name} needs true or false as translated")
        endif()
        set(VEROLUNE_PICTURE_${name}_TRANSLATED ${translated} PARENT_SCOPE)
    endforeach()
    set(VEROLUNE_PICTURES ${names} PARENT_SCOPE)
endfunction()

function(verolune_picture_file out name scale extension)
    set(base ${name})
    if(ARGC GREATER 4 AND NOT ARGV4 STREQUAL "pt-BR")
        if(NOT DEFINED VEROLUNE_PICTURE_${name}_TRANSLATED)
            message(FATAL_ERROR "verolune_picture_file: ${name} is no picture of the design read")
        endif()
        if(VEROLUNE_PICTURE_${name}_TRANSLATED)
            set(base ${name}-${ARGV4})
        endif()
    endif()
    if(scale EQUAL 1)
        set(${out} ${base}.${extension} PARENT_SCOPE)
    else()
        set(${out} ${base}@${scale}x.${extension} PARENT_SCOPE)
    endif()
endfunction()

# Width and height of a PNG file, from its IHDR chunk.
function(png_size file out)
    file(READ "${file}" signature LIMIT 8 HEX)
    if(NOT signature STREQUAL "89504e470d0a1a0a")
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    file(READ "${file}" header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width)
    string(SUBSTRING "${header}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    set(${out} "${width}x${height}" PARENT_SCOPE)
endfunction()
