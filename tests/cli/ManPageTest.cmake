# The manual-page generator on a sample program's help: the whole page as expected, and a command
# added to the help appears in the page with its own help. Run with -DGENERATOR=... -DSAMPLE=...
# -DWORK=<a folder for the pages>.

function(generate page)
    execute_process(COMMAND ${CMAKE_COMMAND} -DPROGRAM=${SAMPLE} -DNAME=sample
        "-DSUMMARY=a sample program" "-DVERSION_TEXT=Sample 1.0" -DDATE=2026-01-02
        -DSEE_ALSO=other -DOUTPUT=${WORK}/${page} -P ${GENERATOR}
        RESULT_VARIABLE status ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the generator failed: ${error}")
    endif()
endfunction()

file(MAKE_DIRECTORY ${WORK})
unset(ENV{SAMPLE_NEW_COMMAND})
generate(sample.1)
file(READ ${WORK}/sample.1 page)
set(expected [=[.TH SAMPLE 1 "2026-01-02" "Sample 1.0" "User Commands"
.SH NAME
sample \- a sample program
.SH SYNOPSIS
.B sample
[\-\-json] COMMAND
.SH DESCRIPTION
Sample tool 1.0: does two things (or three); for the test.
.SH COMMANDS
.TP
.B alpha
Counts the \-x files.
.TP
.B beta
Reads C:\ewindows\ewin.ini.
.SS alpha
.B sample
[\-\-json] alpha [\-\-deep] FOLDER
.PP
Counts the \-x files.
.TP
.B \-\-deep
Also below the folder.
.SS beta
.B sample
[\-\-json] beta
.PP
Reads C:\ewindows\ewin.ini.
.SH GLOBAL OPTIONS
.TP
.B \-\-json
Machine-readable output.
.TP
.B \-\-quiet
Less: no progress line,
and nothing else.
.SH SEE ALSO
.BR other (1)
]=])
if(NOT page STREQUAL expected)
    message(FATAL_ERROR "the page differs from the expected one:\n${page}")
endif()

set(ENV{SAMPLE_NEW_COMMAND} 1)
generate(sample-added.1)
file(READ ${WORK}/sample-added.1 added)
foreach(part ".TP\n.B gamma\nSays hello.\n"
        ".SS gamma\n.B sample\n[\\-\\-json] gamma NAME\n.PP\nSays hello.\n.TP\n.B \\-\\-loud\n")
    string(FIND "${added}" "${part}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the added command is not in the page:\n${added}")
    endif()
endforeach()
