#!/usr/bin/env python3
"""Compares two record files of the rating sweep (rating_sweep --record FILE), rating by rating.

    bench/sweep_compare.py BEFORE AFTER

A rating is named by its application, run and model.  For each application: the ratings found in
both files, how many agree bit for bit (lngErr, sErrMsg and every sngOUT slot) and each one that
differs.  A rating in one file only is explained when its run ended at a failure in the other
file (the models after it were not reached) or when it lies beyond the other file's last run (the
sweep stops after a number of ratings); any other is listed as unexplained.
"""
import collections
import sys

# A record's application, with the kind of its run's values after a blank where the sweep names it
# ("evaporator realistic", "condenser wide").  "earlier", "flooded" and "lmtd" are the ratings no
# window calls, rated on the arrays of the evaporator's and the desuperheater's runs.
NAMES = ('evaporator', 'earlier', 'flooded', 'heatpump', 'condenser', 'desuperheater', 'lmtd')
APPLICATIONS = tuple(f'{name}{kind}' for name in NAMES for kind in ('\t', ' realistic\t', ' wide\t'))


def records(path):
    current = None
    for line in open(path, newline=''):
        if line.startswith(APPLICATIONS):
            if current is not None:
                yield current
            current = line
        else:  # a list written before line breaks were escaped
            current += line
    if current is not None:
        yield current


def load(path):
    ratings = {}
    for line in records(path):
        fields = line.rstrip('\n').replace('\r', '\\r').replace('\n', '\\n').split('\t')
        ratings[(fields[0], int(fields[1]), fields[2])] = (fields[3], fields[4], fields[5])
    return ratings


def main(before_path, after_path):
    before, after = load(before_path), load(after_path)
    last_run = {}
    for name, ratings in (('before', before), ('after', after)):
        last = collections.defaultdict(int)
        for key in ratings:
            last[key[0]] = max(last[key[0]], key[1])
        last_run[name] = last
    failed_runs = {name: {(k[0], k[1]) for k, v in ratings.items() if v[0] not in ('0', '500000')}
                   for name, ratings in (('before', before), ('after', after))}
    unexplained = 0
    for application in sorted({k[0] for k in before} | {k[0] for k in after}):
        common = sorted(k for k in before if k in after and k[0] == application)
        differ = [k for k in common if before[k] != after[k]]
        print(f'{application}: {len(common)} in both, {len(common) - len(differ)} the same, {len(differ)} differ')
        for k in differ:
            print(f'  run {k[1]} {k[2]}: {before[k][0]} {before[k][1]} -> {after[k][0]} {after[k][1]}')
        for name, here, there, other in (('before', before, after, 'after'), ('after', after, before, 'before')):
            for k in sorted(k for k in here if k not in there and k[0] == application):
                if (k[0], k[1]) in failed_runs[other] or k[1] > last_run[other][k[0]]:
                    continue
                unexplained += 1
                print(f'  only {name}, unexplained: run {k[1]} {k[2]}')
    return 1 if unexplained else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2]))
