# The totals of several rating sweeps' outputs (one file each): the counts of every application
# (the judged ones among them: run-time errors, model-dependent run ends, self-contradicting texts,
# unit-dependent verdicts, re-shown or opened verdicts, and the hunting counts: boxes refused when
# left, by-name faults at the inputs' limits and across the slots' domains, non-convergence blocks
# beside a rated flow, capacities that fall with a rising flow beyond the outlet tolerance, items
# shown otherwise than the list, dew-line mismatches), the blocks and capacity falls at the heat
# pump's dry-zone switch and the DX evaporator's falling-temperature switch, the blocks that name
# the switch where the capacity jumps and those that find no balance over the outlet's range (kept,
# not faults), the share of its ratings that rate (where it
# rated any), the status-2
# answers by code (shared, model-dependent), the block codes, the boxes drawn, the hunting faults
# of every application together, and the codes of the block range that no sweep reached.
#   awk -f bench/sweep_totals.awk /tmp/sweeps/*.txt | sort
BEGIN {
    FS = OFS = "\t"
    split("boxes refused when left|by-name faults|by-name domain faults|" \
          "non-convergence blocks beside a rated flow|capacity falls beyond the outlet tolerance|" \
          "items shown otherwise than the list|dew-line mismatches", names, "|")
    for (k in names) hunting[names[k]] = 1
}
$1 == "total" {
    total[$2 FS $3] += $4
    if ($3 == "ratings") ratings[$2] += $4
    if ($3 == "rated") rated[$2] += $4
    if ($3 in hunting) faults[$3] += $4
}
$1 == "code" { code[$2 FS $3] += $4 }
$1 == "end" { shared[$2 FS $3] += $4; dependent[$2 FS $3] += $5 }
$1 == "box" { box[$2 FS $3] += $4 }
$1 == "never" { never[$2]++ }
END {
    for (k in total) print "total", k, total[k]
    for (a in ratings) if (ratings[a]) printf "share rated\t%s\t%.2f %%\n", a, 100 * rated[a] / ratings[a]
    for (k in shared) print "end", k, shared[k], dependent[k]
    for (k in code) print "code", k, code[k]
    for (k in box) print "box", k, box[k]
    for (k in faults) print "hunting faults", k, faults[k]
    for (c in never) if (never[c] == ARGC - 1) print "never", c
}
