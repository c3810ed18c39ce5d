# Writes a manual page (roff, man(7) macros) from what a program prints for --help, so that the
# page and the help cannot say different things. Run as a script:
#
#   cmake -DPROGRAM=path -DNAME=nimbra -DSUMMARY="one line" -DVERSION_TEXT="Nimbra Cleaner 6.6"
#         -DDATE=2026-12-12 -DOUTPUT=nimbra.1 [-DSEE_ALSO=other-program] -P ManPage.cmake
#
# The help is read in the layout the programs print it in:
#   Usage: NAME ARGUMENTS          the first line; becomes SYNOPSIS
#   a paragraph                    becomes DESCRIPTION
#   Heading:                       a line ending in ':' at the margin; becomes a section
#     TERM  Description            two blanks or more after the term; becomes a tagged paragraph
#                  more text       a deeper line continues the description
# Under a heading "Commands:", each command's own help (PROGRAM COMMAND --help) follows as a
# subsection with its synopsis, its summary and its options.

foreach(variable PROGRAM NAME SUMMARY VERSION_TEXT DATE OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "ManPage.cmake needs -D${variable}=...")
    endif()
endforeach()

# roff text: backslashes written as \e, the dashes that begin options as \-, and no line that
# starts with a control character.
function(roff_text out text)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE "(^|[ [|(,])--" "\\1\\\\-\\\\-" text "${text}")
    string(REGEX REPLACE "(^|[ [|(,])-([A-Za-z])" "\\1\\\\-\\2" text "${text}")
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(run_help out)
    execute_process(COMMAND ${PROGRAM} ${ARGN} --help
        OUTPUT_VARIABLE text ERROR_VARIABLE error RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${PROGRAM} ${ARGN} --help failed (${status}): ${error}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Takes the help apart. Sets, in the caller's scope, <prefix>_USAGE (the usage line without
# "Usage: "), <prefix>_BODY (roff of everything after it) and <prefix>_COMMANDS (the terms under
# "Commands:", as a list). With SUBSECTION set, headings are left out (a command's "Options:")
# and the first paragraph is written plainly.
function(parse_help prefix text)
    cmake_parse_arguments(ARG "SUBSECTION" "" "" ${ARGN})
    set(usage "")
    set(body "")
    set(commands "")
    set(heading "")
    set(in_paragraph FALSE)
    set(first_paragraph TRUE)
    set(first_line TRUE)
    while(NOT text STREQUAL "")
        string(FIND "${text}" "\n" end)
        if(end EQUAL -1)
            set(line "${text}")
            set(text "")
        else()
            string(SUBSTRING "${text}" 0 ${end} line)
            math(EXPR next "${end} + 1")
            string(SUBSTRING "${text}" ${next} -1 text)
        endif()
        string(REGEX REPLACE " +$" "" line "${line}")

        if(first_line AND line MATCHES "^Usage: (.*)$")
            set(usage "${CMAKE_MATCH_1}")
        elseif(line STREQUAL "")
            set(in_paragraph FALSE)
        elseif(line MATCHES "^([^ ].*):$")
            set(heading "${CMAKE_MATCH_1}")
            set(in_paragraph FALSE)
            if(NOT ARG_SUBSECTION)
                string(TOUPPER "${heading}" title)
                string(APPEND body ".SH ${title}\n")
            endif()
        elseif(line MATCHES "^  ([^ ]+( [^ ]+)*)  +([^ ].*)$")
            set(term "${CMAKE_MATCH_1}")
            set(description "${CMAKE_MATCH_3}")
            if(heading STREQUAL "Commands")
                list(APPEND commands "${term}")
            endif()
            roff_text(term "${term}")
            roff_text(description "${description}")
            string(APPEND body ".TP\n.B ${term}\n${description}\n")
            set(in_paragraph TRUE)
        elseif(line MATCHES "^ +(.*)$")
            roff_text(more "${CMAKE_MATCH_1}")
            string(APPEND body "${more}\n")
        else()
            roff_text(line "${line}")
            if(NOT in_paragraph)
                if(first_paragraph AND NOT ARG_SUBSECTION)
                    string(APPEND body ".SH DESCRIPTION\n")
                else()
                    string(APPEND body ".PP\n")
                endif()
                set(first_paragraph FALSE)
            endif()
            string(APPEND body "${line}\n")
            set(in_paragraph TRUE)
        endif()
        set(first_line FALSE)
    endwhile()
    set(${prefix}_USAGE "${usage}" PARENT_SCOPE)
    set(${prefix}_BODY "${body}" PARENT_SCOPE)
    set(${prefix}_COMMANDS "${commands}" PARENT_SCOPE)
endfunction()

# The synopsis: the program's name in bold, the rest as printed.
function(synopsis out usage)
    string(REGEX REPLACE "^([^ ]+) ?(.*)$" "\\1" program "${usage}")
    string(REGEX REPLACE "^([^ ]+) ?(.*)$" "\\2" rest "${usage}")
    roff_text(rest "${rest}")
    set(${out} ".B ${program}\n${rest}\n" PARENT_SCOPE)
endfunction()

run_help(help)
parse_help(MAIN "${help}")
string(TOUPPER "${NAME}" upper_name)
roff_text(summary "${SUMMARY}")
set(page ".TH ${upper_name} 1 \"${DATE}\" \"${VERSION_TEXT}\" \"User Commands\"\n")
string(APPEND page ".SH NAME\n${NAME} \\- ${summary}\n")
synopsis(usage "${MAIN_USAGE}")
string(APPEND page ".SH SYNOPSIS\n${usage}")

# Each command's own help goes right after the list of commands.
set(details "")
foreach(command IN LISTS MAIN_COMMANDS)
    run_help(command_help ${command})
    parse_help(COMMAND "${command_help}" SUBSECTION)
    synopsis(command_usage "${COMMAND_USAGE}")
    string(APPEND details ".SS ${command}\n${command_usage}${COMMAND_BODY}")
endforeach()
if(details STREQUAL "")
    string(APPEND page "${MAIN_BODY}")
else()
    # The list of commands ends where the next section starts.
    string(FIND "${MAIN_BODY}" ".SH COMMANDS\n" start)
    string(SUBSTRING "${MAIN_BODY}" ${start} -1 after)
    string(LENGTH ".SH COMMANDS\n" heading_length)
    string(SUBSTRING "${after}" ${heading_length} -1 after)
    string(FIND "${after}" ".SH " next)
    string(SUBSTRING "${MAIN_BODY}" 0 ${start} before)
    if(next EQUAL -1)
        set(list_text "${after}")
        set(rest "")
    else()
        string(SUBSTRING "${after}" 0 ${next} list_text)
        string(SUBSTRING "${after}" ${next} -1 rest)
    endif()
    string(APPEND page "${before}.SH COMMANDS\n${list_text}${details}${rest}")
endif()

if(DEFINED SEE_ALSO AND NOT SEE_ALSO STREQUAL "")
    string(APPEND page ".SH SEE ALSO\n")
    set(references "")
    foreach(other IN LISTS SEE_ALSO)
        list(APPEND references ".BR ${other} (1)")
    endforeach()
    list(JOIN references ",\n" references)
    string(APPEND page "${references}\n")
endif()

file(WRITE "${OUTPUT}" "${page}")
