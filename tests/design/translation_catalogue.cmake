# Every catalogue matches the code: each text the code marks has a translation that is neither
# missing nor fuzzy, and no translation is left over from a text the code no longer has. Run as a
# script: cmake -DSOURCE_DIR=<tree> -DWORK_DIR=<folder> -P translation_catalogue.cmake
set(template ${WORK_DIR}/verolune.pot)
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND ${SOURCE_DIR}/tools/translation-template ${template} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "xgettext could not read the sources")
endif()
file(GLOB catalogues ${SOURCE_DIR}/design/translations/*.po)
foreach(catalogue IN LISTS catalogues)
    # Each text of the template, translated (msgcmp counts untranslated and fuzzy ones as missing).
    execute_process(COMMAND msgcmp ${catalogue} ${template} RESULT_VARIABLE missing ERROR_VARIABLE report)
    if(missing)
        message(SEND_ERROR "${catalogue} has no translation for:\n${report}Run tools/update-translations, then translate.")
    endif()
    # Each translation, of a text the code still has.
    execute_process(COMMAND msgcmp --use-untranslated ${template} ${catalogue}
        RESULT_VARIABLE leftOver ERROR_VARIABLE report)
    if(leftOver)
        message(SEND_ERROR "${catalogue} translates texts the code no longer has:\n${report}"
            "Run tools/update-translations, then check the changed texts.")
    endif()
    # And no obsolete entry ("#~") kept behind: a catalogue holds only what the code shows.
    execute_process(COMMAND msgattrib --only-obsolete ${catalogue} OUTPUT_VARIABLE obsolete)
    if(NOT obsolete STREQUAL "")
        message(SEND_ERROR "${catalogue} keeps obsolete translations:\n${obsolete}")
    endif()
endforeach()
