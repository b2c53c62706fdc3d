# The totals of several rating sweeps' outputs (one file each): the counts of every application
# (the judged ones among them: run-time errors, model-dependent run ends, self-contradicting texts,
# unit-dependent verdicts, re-shown or opened verdicts), the share of its ratings that rate, the status-2 answers by code
# (shared, model-dependent), the block codes, the boxes drawn, and the codes of the block range
# that no sweep reached.
#   awk -f bench/sweep_totals.awk /tmp/sweeps/*.txt | sort
BEGIN { FS = OFS = "\t" }
$1 == "total" { total[$2 FS $3] += $4; if ($3 == "ratings") ratings[$2] += $4; if ($3 == "rated") rated[$2] += $4 }
$1 == "code" { code[$2 FS $3] += $4 }
$1 == "end" { shared[$2 FS $3] += $4; dependent[$2 FS $3] += $5 }
$1 == "box" { box[$2 FS $3] += $4 }
$1 == "never" { never[$2]++ }
END {
    for (k in total) print "total", k, total[k]
    for (a in ratings) printf "share rated\t%s\t%.2f %%\n", a, ratings[a] ? 100 * rated[a] / ratings[a] : 0
    for (k in shared) print "end", k, shared[k], dependent[k]
    for (k in code) print "code", k, code[k]
    for (k in box) print "box", k, box[k]
    for (c in never) if (never[c] == ARGC - 1) print "never", c
}
