#!/usr/bin/env python3
"""Compares two record files of the rating sweep (rating_sweep --record FILE), rating by rating.

    bench/sweep_compare.py [--causes] BEFORE AFTER
    bench/sweep_compare.py --sum CAUSES...

A rating is named by its application, run and model.  For each application: the ratings found in
both files, how many agree bit for bit (lngErr, sErrMsg and every sngOUT slot) and each one that
differs.  A rating in one file only is explained when its run ended at a failure in the other
file (the models after it were not reached) or when it lies beyond the other file's last run (the
sweep stops after a number of ratings); any other is listed as unexplained.

With --causes the differing ratings are not listed one by one but grouped by what differs, each
group counted with one example:
  - an item of the list before that the list after no longer has, or has with other values, whose
    value and limit read alike at the decimals its code writes (the fewest its values have in
    either file), or that was told apart from its limit with more decimals than those, the two
    within one unit of their last: a value written equal to its limit that now passes, and what
    the rating gives after it (rated, or the code it blocks with then);
  - items of the same codes whose values are written with other digits (the longer text, or the
    32-bit number nearest to it, within half a unit of the last digit of the shorter one);
  - items whose values differ, codes the list after adds or drops;
  - the sngOUT numbers: "NUMBERS DIFFER" marks a rating whose numbers differ while it is rated
    (lngErr 0) in both files, or blocked by the same items in both: what no change of the checks
    explains.  An example names the first slots whose numbers differ.

With --sum the outputs of --causes for several pairs of records (the seeds of a sweep) are added
up: the ratings compared per application, the groups by cause, each with its first example
headed by the name of its file.
"""
import collections
import os
import struct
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


def items(errors):
    """The items of a warning list: (code, value, limit, kind) texts, or (item,) for another form."""
    return [tuple(i.split('_')) if i.count('_') == 3 else (i,) for i in errors.split('/') if i]


def number(text):
    try:
        return float(text)
    except ValueError:
        return None


def decimals(text):
    """The decimals a plain number is written with; None for any other text (1E+35, a word)."""
    if number(text) is None or 'e' in text.lower():
        return None
    return len(text.split('.')[1]) if '.' in text else 0


def usual_decimals(*files):
    """The decimals each code writes its values with: the fewest its values have in the files (an
    item told apart from its limit has more)."""
    fewest = {}
    for ratings in files:
        for rating in ratings.values():
            for item in items(rating[1]):
                places = decimals(item[1]) if len(item) == 4 else None
                if places is not None:
                    fewest[item[0]] = min(places, fewest.get(item[0], places))
    return fewest


def unit(text):
    """The unit of the last digit a number is written with (0.01 for "2.50", 1000 for "1.5E+04")."""
    mantissa, _, exponent = text.lower().partition('e')
    return 10.0 ** (int(exponent or 0) - (len(mantissa.split('.')[1]) if '.' in mantissa else 0))


def single(x):
    """The 32-bit float nearest to x (x itself beyond their range)."""
    return struct.unpack('<f', struct.pack('<f', x))[0] if abs(x) < 3e38 else x


def same_written(a, b):
    """Two texts of one number: the one written with more digits, or the 32-bit number nearest to it,
    within half a unit of the other's last digit."""
    x, y = number(a), number(b)
    if x is None or y is None:
        return False
    half = 0.5 * max(unit(a), unit(b)) * (1 + 1e-9)
    return any(abs(p - q) <= half for p in (x, single(x)) for q in (y, single(y)))


def at_limit(item, usual):
    """Whether the item's value and limit read alike: the same texts, or the same at its code's decimals."""
    if len(item) != 4:
        return False
    value, limit = number(item[1]), number(item[2])
    if value is None or limit is None or abs(value) > 1e30 or abs(limit) > 1e30:
        return False
    if item[1] == item[2]:
        return True
    places = usual.get(item[0])
    if places is None:
        return False
    # A value written with more decimals than its code's was told apart from a limit it read as.
    told_apart = decimals(item[1]) is not None and decimals(item[1]) > places
    return f'{value:.{places}f}' == f'{limit:.{places}f}' or (told_apart and abs(value - limit) <= 10.0 ** -places)


def same_values(a, b):
    """Two items of one code whose value and limit are the same numbers written with other digits."""
    return len(a) == len(b) == 4 and a[0] == b[0] and a[3] == b[3] and all(
        same_written(x, y) for x, y in zip(a[1:3], b[1:3]))


def cause(before, after, usual):
    """What differs between two records of a rating, in a few words."""
    lists = items(before[1]), items(after[1])
    codes = [[i[0] for i in lst] for lst in lists]
    dropped = [i for i in lists[0] if i[0] not in codes[1]]
    added = [i[0] for i in lists[1] if i[0] not in codes[0]]
    rewritten = [(i, j) for i in lists[0] for j in lists[1] if i[0] == j[0] and i != j]
    other_values = [(i, j) for i, j in rewritten if not same_values(i, j)]
    numbers_differ = before[2] != after[2]
    passed = [i[0] for i in dropped + [i for i, _ in other_values] if at_limit(i, usual)]
    if passed:
        blocks = [j[0] for j in lists[1] if j[0].startswith('W5')]
        then = ('rated' if after[0] == '0' else 'blocks with ' + ' '.join(blocks[:1]) if after[0] == '500000'
                else 'error ' + after[0])
        words = f'written equal to its limit, now passes: {" ".join(passed)}; then {then}'
    elif rewritten and not other_values and not dropped and not added:
        words = 'the same values written with other digits: ' + ' '.join(sorted({i[0] for i, _ in rewritten}))
    elif lists[0] == lists[1]:
        words = 'the same items'
    else:
        words = ' '.join(filter(None, (
            'values differ: ' + ' '.join(i[0] for i, _ in other_values) if other_values else '',
            'written with other digits: ' + ' '.join(i[0] for i, j in rewritten if same_values(i, j))
            if len(other_values) < len(rewritten) else '',
            'dropped: ' + ' '.join(i[0] for i in dropped) if dropped else '',
            'added: ' + ' '.join(added) if added else '')))
    unexplained = numbers_differ and ((before[0] == after[0] == '0') or lists[0] == lists[1])
    if unexplained:
        words += '; NUMBERS DIFFER'
    elif numbers_differ:
        words += '; numbers differ'
    return f'lngErr {before[0]} -> {after[0]}: {words}'


def slots_apart(before, after):
    """The sngOUT slots whose numbers differ, as a text ("" where none does)."""
    a, b = before[2].split(), after[2].split()
    slots = [str(k) for k in range(max(len(a), len(b))) if a[k:k + 1] != b[k:k + 1]]
    return f' (sngOUT {" ".join(slots[:8])}{" ..." if len(slots) > 8 else ""})' if slots else ''


def sum_causes(paths):
    """Adds up outputs of --causes: per application its counts and its groups with their first example."""
    counts = {}
    groups = {}
    for path in paths:
        application = words = None
        name = os.path.splitext(os.path.basename(path))[0]
        for line in open(path):
            line = line.rstrip('\n')
            if not line.startswith(' '):
                application, _, rest = line.partition(': ')
                numbers = [int(w) for w in rest.replace(',', ' ').split() if w.isdigit()]
                previous = counts.setdefault(application, [0, 0, 0])
                counts[application] = [a + b for a, b in zip(previous, numbers)]
                groups.setdefault(application, {})
            elif line.startswith('      e.g.'):
                group = groups[application][words]
                group[1] = group[1] or line.replace('e.g.', f'e.g. {name}', 1)
            else:
                count, _, words = line.strip().partition(' ')
                if not count.isdigit():  # a rating in one record only
                    count, words = '1', line.strip().split(': ')[0]
                group = groups[application].setdefault(words, [0, ''])
                group[0] += int(count)
    for application, (both, same, differ) in counts.items():
        print(f'{application}: {both} in both, {same} the same, {differ} differ')
        for words, (count, example) in sorted(groups[application].items(), key=lambda g: -g[1][0]):
            print(f'  {count} {words}' + (f'\n{example}' if example else ''))


def main(arguments):
    if arguments[0] == '--sum':
        sum_causes(arguments[1:])
        return 0
    by_cause = arguments[0] == '--causes'
    before_path, after_path = arguments[1:] if by_cause else arguments
    before, after = load(before_path), load(after_path)
    usual = usual_decimals(before, after) if by_cause else {}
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
        if by_cause:
            groups = collections.defaultdict(list)
            for k in differ:
                groups[cause(before[k], after[k], usual)].append(k)
            for words, keys in sorted(groups.items(), key=lambda g: -len(g[1])):
                k = keys[0]
                print(f'  {len(keys)} {words}\n      e.g. run {k[1]} {k[2]}: {before[k][0]} {before[k][1]} -> '
                      f'{after[k][0]} {after[k][1]}{slots_apart(before[k], after[k])}')
        else:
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
    sys.exit(main(sys.argv[1:]))
