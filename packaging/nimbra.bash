# bash completion for nimbra: commands, their actions and options, disk item titles (--item), Disk
# page entries (--entry), registry categories (--category) and prefix ids (--prefix). The program
# itself answers, from the line up to the cursor, so the words always match the installed
# program; where it knows no words (a file, a folder), bash offers file names.

_nimbra()
{
    # The program quotes nothing; bash quotes the words it inserts, as it does for file names.
    compopt -o filenames 2>/dev/null
    # One word a line, taken as it is: no splitting at blanks, no globbing.
    mapfile -t COMPREPLY < <("${COMP_WORDS[0]}" --complete "${COMP_LINE:0:COMP_POINT}" 2>/dev/null)
}

complete -o default -F _nimbra nimbra
