# The built desktop entry as a desktop of any language reads it: each translated key untranslated
# in English, with the template's Portuguese as its pt_BR translation; and no other language.
# Run with -DTEMPLATE (app/desktop/*.desktop.in) -DENTRY (the built entry).
file(READ "${TEMPLATE}" template)
file(READ "${ENTRY}" entry)

# The value of KEY in TEXT, or an empty text.
function(value_of text key variable)
    string(REGEX MATCH "\n${key}=([^\n]*)" found "${text}")
    set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

foreach(key IN ITEMS GenericName Comment Keywords)
    value_of("${template}" "${key}" portuguese)
    value_of("${entry}" "${key}" english)
    value_of("${entry}" "${key}\\[pt_BR\\]" translated)
    if(NOT translated STREQUAL portuguese)
        message(FATAL_ERROR "${ENTRY}: ${key}[pt_BR] is \"${translated}\", not the template's \"${portuguese}\"")
    endif()
    if(english STREQUAL "" OR english STREQUAL portuguese)
        message(FATAL_ERROR "${ENTRY}: ${key} is not in English: \"${english}\"")
    endif()
endforeach()
string(REGEX REPLACE "\n[A-Za-z]+\\[pt_BR\\]=" "\n" others "${entry}")
if(others MATCHES "\n([A-Za-z]+\\[[^]]*\\])=")
    message(FATAL_ERROR "${ENTRY}: a translation in another language than pt_BR: ${CMAKE_MATCH_1}")
endif()
