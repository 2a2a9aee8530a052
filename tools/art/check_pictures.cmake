# Renders every picture with the artwork program into a scratch folder and checks that it makes
# exactly the committed files, each with the committed pixels; that naming one picture makes only
# that one; and that an unknown name fails with the list of names.
#
# cmake -DART=<verolune-art> -DTREE=<source tree> -DOUT=<scratch folder> -P check_pictures.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var ART TREE OUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} is not set")
    endif()
endforeach()

find_program(IDENTIFY identify)
if(NOT IDENTIFY)
    message(FATAL_ERROR "ImageMagick's identify is missing (tools/install-deps check installs it)")
endif()

# Width and height of a PNG file, from its IHDR chunk.
function(png_size file out)
    file(READ "${file}" signature LIMIT 8 HEX)
    if(NOT signature STREQUAL "89504e470d0a1a0a")
        message(FATAL_ERROR "${file} is not a PNG file")
    endif()
    file(READ "${file}" header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width)
    string(SUBSTRING "${header}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    set(${out} "${width}x${height}" PARENT_SCOPE)
endfunction()

# Each image of a picture file (every size of an ICO file) as its size and ImageMagick's signature,
# a hash of its decoded pixels: the same pixels give the same hash however the file compresses them.
function(pixels_of file out)
    execute_process(COMMAND "${IDENTIFY}" -format "%wx%h %#\\n" "${file}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0 OR NOT output)
        message(FATAL_ERROR "identify could not read ${file} (${result}):\n${errors}")
    endif()
    string(STRIP "${output}" output)
    string(REPLACE "\n" ";" output "${output}")
    set(${out} "${output}" PARENT_SCOPE)
endfunction()

function(run_art folder)
    file(REMOVE_RECURSE "${folder}")
    execute_process(COMMAND "${ART}" --output "${folder}" ${ARGN}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    set(run_result "${result}" PARENT_SCOPE)
    set(run_errors "${errors}" PARENT_SCOPE)
endfunction()

function(files_in folder out)
    file(GLOB files RELATIVE "${folder}" "${folder}/*")
    list(SORT files)
    set(${out} "${files}" PARENT_SCOPE)
endfunction()

set(failures "")

# Every picture.
run_art("${OUT}/all")
if(NOT run_result EQUAL 0)
    message(FATAL_ERROR "verolune-art failed (${run_result}):\n${run_errors}")
endif()
file(GLOB committed "${TREE}/art/*.png" "${TREE}/app/icons/verolune*.png" "${TREE}/app/icons/verolune.ico")
set(committed_names "")
foreach(file IN LISTS committed)
    get_filename_component(name "${file}" NAME)
    list(APPEND committed_names "${name}")
    if(NOT EXISTS "${OUT}/all/${name}")
        list(APPEND failures "${name}: committed but not made")
        continue()
    endif()
    pixels_of("${file}" want)
    pixels_of("${OUT}/all/${name}" got)
    if(NOT got STREQUAL want)
        list(JOIN got ", " got)
        list(JOIN want ", " want)
        list(APPEND failures "${name}: made with other pixels than the committed file\n    made:      ${got}\n    committed: ${want}")
    endif()
endforeach()
files_in("${OUT}/all" made)
foreach(name IN LISTS made)
    if(NOT name IN_LIST committed_names)
        list(APPEND failures "${name}: made but not committed")
    endif()
    # A high-DPI picture is its picture at twice the size.
    if(name MATCHES "^(.*)@2x\\.png$" AND EXISTS "${OUT}/all/${CMAKE_MATCH_1}.png")
        png_size("${OUT}/all/${CMAKE_MATCH_1}.png" single)
        png_size("${OUT}/all/${name}" double)
        string(REPLACE "x" ";" single "${single}")
        list(GET single 0 w)
        list(GET single 1 h)
        math(EXPR w "2 * ${w}")
        math(EXPR h "2 * ${h}")
        if(NOT double STREQUAL "${w}x${h}")
            list(APPEND failures "${name}: ${double}, not twice its picture (${w}x${h})")
        endif()
    endif()
endforeach()
list(LENGTH made count)
message(STATUS "${count} files made, ${OUT}/all")

# One picture alone.
run_art("${OUT}/one" sobre)
files_in("${OUT}/one" made)
if(NOT run_result EQUAL 0 OR NOT made STREQUAL "sobre.png;sobre@2x.png")
    list(APPEND failures "\"verolune-art sobre\" made [${made}] (exit ${run_result})")
endif()

# A name it does not know.
run_art("${OUT}/unknown" principal nonesuch)
files_in("${OUT}/unknown" made)
if(run_result EQUAL 0 OR NOT run_errors MATCHES "nonesuch.*principal.*botao_converter.*sobre.*icon" OR made)
    list(APPEND failures "an unknown name: exit ${run_result}, made [${made}], said: ${run_errors}")
endif()

if(failures)
    list(JOIN failures "\n  " report)
    message(FATAL_ERROR "The artwork differs from the committed pictures (what the program paints now is in "
        "${OUT}/all):\n  ${report}")
endif()
