#!/bin/sh
# The rating modules of two builds compared rating by rating on the rating sweep's draws.
#
#   bench/sweep_compare_modules.sh BEFORE_BUILD AFTER_BUILD [RATINGS [SEED ...]]
#
# AFTER_BUILD's rating sweep rates RATINGS models per application (default 20000) for each seed
# (default 7 and 8) twice: with AFTER_BUILD's modules and with BEFORE_BUILD's libmeridel.so and
# libfolquin.so (--modules, from a folder of AFTER_BUILD's program libraries with those two
# replaced), the program data, product database and fluid-property library AFTER_BUILD's in both
# runs.  bench/sweep_compare.py --causes then groups the ratings that differ by cause.  The
# records (some 350 MB a run) are removed once compared; the sweeps' outputs and the comparisons
# stay in the work folder ($SWEEP_COMPARE_FOLDER, or a new folder in /tmp), which the last lines
# name, after the counts of every seed added up.
set -eu
if [ $# -lt 2 ]; then
    sed -n '2,13s/^# \{0,1\}//p' "$0"
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
before=$(cd "$1" && pwd)
after=$(cd "$2" && pwd)
shift 2
ratings=20000
if [ $# -gt 0 ]; then
    ratings=$1
    shift
fi
seeds=${*:-7 8}
work=${SWEEP_COMPARE_FOLDER:-$(mktemp -d /tmp/sweep_compare_modules.XXXXXX)}
modules=$work/modules
rm -rf "$modules"
mkdir -p "$modules"
# The modules load the libraries beside them (the math library): AFTER_BUILD's, as in its own run.
cp "$after"/program/*.so "$modules/"
cp "$before/program/libmeridel.so" "$before/program/libfolquin.so" "$modules/"
sweep=$after/bench/rating_sweep

for seed in $seeds; do
    # Both runs side by side; a sweep exits 1 when it counted a failure of its own (a run-time
    # error, a self-contradicting text), which the counts below show.
    "$sweep" --seed "$seed" --ratings "$ratings" --modules "$modules" --record "$work/before-$seed.txt" \
        >"$work/before-$seed.out" &
    first=$!
    "$sweep" --seed "$seed" --ratings "$ratings" --record "$work/after-$seed.txt" >"$work/after-$seed.out" &
    second=$!
    status=0
    wait $first || status=$?
    echo "seed $seed: the sweep of the modules before exits $status"
    status=0
    wait $second || status=$?
    echo "seed $seed: the sweep of the modules after exits $status"
    status=0
    python3 "$here/sweep_compare.py" --causes "$work/before-$seed.txt" "$work/after-$seed.txt" \
        >"$work/causes-$seed.txt" || status=$?
    [ $status -eq 0 ] || echo "seed $seed: ratings found in one record only, unexplained (see causes-$seed.txt)"
    rm -f "$work/before-$seed.txt" "$work/after-$seed.txt"
    # The sweeps' totals that differ (ratings rated and blocked, self-contradicting texts, ...).
    grep -h '^total' "$work/before-$seed.out" | sort >"$work/totals-before" || true
    grep -h '^total' "$work/after-$seed.out" | sort >"$work/totals-after" || true
    diff "$work/totals-before" "$work/totals-after" |
        sed -n "s/^</  seed $seed before:/p; s/^>/  seed $seed after: /p"
done
rm -f "$work/totals-before" "$work/totals-after"

# Every seed's counts added up: the ratings compared per application and width, then the ratings
# that differ by cause, with an example of each.
python3 "$here/sweep_compare.py" --sum $(for seed in $seeds; do echo "$work/causes-$seed.txt"; done)
echo "work folder: $work (causes-SEED.txt, before-SEED.out, after-SEED.out)"
