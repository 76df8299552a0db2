# Writes the Debian changelog of the package from CHANGELOG.md.
#   cmake -DCHANGELOG=<CHANGELOG.md> -DOUTPUT=<file> -DMAINTAINER=<Name <address>> -P DebianChangelog.cmake
# Each "## <version> (<YYYY-MM-DD>)" heading starts an entry; its "- " items
# become "  * " items, their continuation lines follow indented.
file(STRINGS ${CHANGELOG} lines)
set(out "")
set(entry_open FALSE)
set(trailer "")
foreach(line IN LISTS lines)
    if(line MATCHES "^## ([^ ]+) \\(([0-9]+-[0-9]+-[0-9]+)\\)")
        set(version ${CMAKE_MATCH_1})
        execute_process(COMMAND date -u -R -d "${CMAKE_MATCH_2} 12:00" OUTPUT_VARIABLE stamp
                        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        string(APPEND out "${trailer}tessavox (${version}) unstable; urgency=medium\n\n")
        set(trailer "\n -- ${MAINTAINER}  ${stamp}\n\n")
        set(entry_open TRUE)
    elseif(entry_open AND line MATCHES "^- (.*)")
        string(APPEND out "  * ${CMAKE_MATCH_1}\n")
    elseif(entry_open AND line MATCHES "^  +(.*)")
        string(APPEND out "    ${CMAKE_MATCH_1}\n")
    endif()
endforeach()
if(out STREQUAL "")
    message(FATAL_ERROR "${CHANGELOG} has no release heading")
endif()
string(REGEX REPLACE "\n\n$" "\n" trailer "${trailer}")
file(WRITE ${OUTPUT} "${out}${trailer}")
