# Sorts the records of a memcheck log by owner: each leak (definitely, indirectly or
# possibly lost) and each memory error belongs to "ours" or "library" by its innermost
# frame that is neither an allocator nor inlined C++ library code. Prints one line per
# record and the totals; exits 1 when any record is ours.
# Usage: awk -v ours='(a.cpp|b.h):[0-9]+\\)' -f valgrind_owners.awk LOG, with the
# still-reachable records taken out of LOG beforehand.

# A frame is ours, of a library, or neither: an allocator or inlined C++ library code.
function owner_of(line) {
    if (line ~ ours || line ~ /\(in [^)]*\/tessary-kite\)/) return "ours"
    if (line ~ /vgpreload_memcheck|\(in [^)]*libstdc\+\+|: strn?dup \(|\.(h|tcc):[0-9]+\)$/) return ""
    return "library"
}

# "function (file:line)" of a frame line.
function place(line,    name, where) {
    name = line; sub(/^[^:]*: /, "", name); sub(/ *\(.*/, "", name)
    where = line; sub(/^.* \(/, "(", where)
    return name " " where
}

function close_record() {
    if (kind == "") return
    if (owner == "") owner = "library"
    total[owner] += bytes; count[owner]++
    printf "  %-7s %-16s %7d bytes  %s\n", owner, kind, bytes,
        (call == "" ? "(no frame of ours)" : "from " call)
    kind = ""
}

/^==[0-9]+== $/ { close_record(); next }
/ are (definitely|indirectly|possibly) lost in loss record / {
    close_record()
    match($0, /are [a-z]+ lost/); kind = substr($0, RSTART + 4, RLENGTH - 4)
    b = ($3 ~ /^\(/) ? substr($3, 2) : $2; gsub(",", "", b); bytes = b + 0
    owner = ""; call = ""; next
}
/^==[0-9]+== (Invalid|Conditional|Use of uninit|Syscall param|Mismatched|Source and dest)/ {
    close_record(); kind = "memory error"; bytes = 0; owner = ""; call = ""; next
}
kind != "" && /^==[0-9]+==    (at|by) 0x/ {
    o = owner_of($0)
    if (o == "ours" && call == "") call = place($0)
    if (owner == "" && o != "") owner = o
}
/HEAP SUMMARY|LEAK SUMMARY/ { close_record() }
END {
    close_record()
    printf "\nleaks and errors of our code: %d (%d bytes); of libraries: %d (%d bytes)\n",
        count["ours"], total["ours"], count["library"], total["library"]
    exit count["ours"] > 0
}
