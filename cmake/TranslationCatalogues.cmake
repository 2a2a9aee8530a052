# The translation catalogues: each design/translations/<language>.po is checked and compiled by
# msgfmt, and its bytes compiled into the design library, so every face carries them with no file
# to find at run time.
find_program(VEROLUNE_MSGFMT msgfmt REQUIRED)

function(verolune_translation_catalogues target)
    set(translations ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../design/translations)
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
    foreach(pair IN ITEMS "en;english")
        list(GET pair 0 language)
        list(GET pair 1 function)
        set(compiled ${generated}/${language}.mo)
        set(source ${generated}/${language}_catalogue.cpp)
        add_custom_command(OUTPUT ${compiled}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
            # --check: the format of every entry, its placeholders among them, and the header.
            COMMAND ${VEROLUNE_MSGFMT} --check --output-file=${compiled} ${translations}/${language}.po
            DEPENDS ${translations}/${language}.po
            VERBATIM)
        add_custom_command(OUTPUT ${source}
            COMMAND ${CMAKE_COMMAND} -DINPUT=${compiled} -DOUTPUT=${source} -DFUNCTION=${function}
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedCatalogue.cmake
            DEPENDS ${compiled} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedCatalogue.cmake
            VERBATIM)
        target_sources(${target} PRIVATE ${source})
    endforeach()
endfunction()
