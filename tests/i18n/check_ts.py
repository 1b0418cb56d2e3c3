#!/usr/bin/env python3
"""Checks the translation sources: every message translated (none unfinished, obsolete or
vanished, no empty plural form), the same placeholders as its source text, at most one
mnemonic, and the product's names "Zorvelle" and "ZORV 2.1" kept as they stand. With --fresh,
the sources are gathered again (lupdate, into copies) first, so that a text of the program that
no .ts file has yet counts as unfinished too, and one that the sources no longer have is named.

Usage: check_ts.py [--fresh LUPDATE SOURCE_DIR] FILE.ts...
"""
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(\d+)|%n")
NAMES = ("Zorvelle", "ZORV 2.1")


def placeholders(text):
    return collections.Counter(m.group(1) or "n" for m in PLACEHOLDER.finditer(text))


def mnemonics(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def check(path, shown_as):
    problems = []
    root = ET.parse(path).getroot()
    if not root.get("language"):
        problems.append("no language attribute")
    count = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            count += 1
            source = message.findtext("source") or ""
            where = f"{name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind:
                problems.append(f"{where} is {kind}")
                continue
            if message.get("numerus") == "yes":
                forms = [f.text or "" for f in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            for form in forms:
                if not form.strip():
                    problems.append(f"{where} has an empty translation")
                    continue
                # Numbers may be left out of a plural form for one ("ein Eintrag").
                want, got = placeholders(source), placeholders(form)
                if message.get("numerus") == "yes":
                    want.pop("n", None)
                    got.pop("n", None)
                if want != got:
                    problems.append(f"{where}: placeholders {dict(got)} in {form!r}")
                if mnemonics(form) > max(1, mnemonics(source)):
                    problems.append(f"{where}: more than one mnemonic in {form!r}")
                if mnemonics(source) and not mnemonics(form):
                    problems.append(f"{where}: the mnemonic is lost in {form!r}")
                for kept in NAMES:
                    if kept in source and kept not in form:
                        problems.append(f"{where}: {kept!r} is not kept in {form!r}")
    if count == 0:
        problems.append("no messages")
    return [f"{shown_as}: {p}" for p in problems]


def messages(path):
    return {(context.findtext("name"), message.findtext("source"))
            for context in ET.parse(path).getroot().iter("context")
            for message in context.iter("message")}


def main(argv):
    files = argv[1:]
    work = None
    if files[:1] == ["--fresh"]:
        lupdate, sources, files = files[1], files[2], files[3:]
        work = tempfile.mkdtemp()
        copies = []
        for f in files:
            copies.append(os.path.join(work, os.path.basename(f)))
            shutil.copy(f, copies[-1])
        subprocess.run([lupdate, "-no-obsolete", "-locations", "none", "-silent", sources,
                        "-ts", *copies], check=True)
    problems = []
    for i, f in enumerate(files):
        problems += check(copies[i] if work else f, os.path.basename(f))
        if work:
            problems += [f"{os.path.basename(f)}: {c}: {s!r} is no longer in the sources"
                         for c, s in sorted(messages(f) - messages(copies[i]))]
    if work:
        shutil.rmtree(work)
    for p in problems:
        print(p)
    print(f"{len(files)} translation files, {len(problems)} problems")
    return 1 if problems or not files else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
