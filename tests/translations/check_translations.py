#!/usr/bin/env python3
"""Fails when a text marked for translation in the sources is missing from, or unfinished
in, a translation.

Each committed .ts file is copied to a scratch folder and lupdate reads the sources into the
copy, as the target update_translations does into the committed file; then every message of
the copy is looked at:
  - a text lupdate found that the committed file does not hold (a new or changed text);
  - a text held but unfinished, or finished with an empty translation (or an empty plural
    form);
  - a translation, or one of its plural forms, whose placeholders differ from its text's:
    %1, %2, ..., %L1 (a name or a number would go missing from the line, or show twice), %n
    (the count of a text with plural forms), or a shortcut's & (a key that would go missing,
    or a button that would show the & itself);
  - a translation whose HTML tags (<b>, </b>, ...) differ from its text's, as in the rules;
  - a text the committed file holds that the sources no longer have (changed or removed);
and anything lupdate warns about (a text it could not read). Each fault is one line; the last
line counts them.

  check_translations.py --lupdate LUPDATE --scratch DIR --ts FILE [--ts FILE ...] FOLDER...
"""

import argparse
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

# %1 ... %99 and their localised %L1 forms, and %n with its %Ln.
PLACEHOLDER = re.compile(r"%(L?(?:\d+|n))")
# A shortcut's &: before a letter or a digit, and neither && (an & shown) nor an entity.
SHORTCUT = re.compile(r"&(?!&)(?![a-zA-Z]+;)(?=\w)")


# An HTML tag, as the rules' texts hold them.
TAG = re.compile(r"</?[a-zA-Z][^<>]*>")


def placeholders(text):
    """The placeholders of a text, sorted, and how many shortcut marks it has."""
    return sorted(PLACEHOLDER.findall(text.replace("&&", ""))), len(SHORTCUT.findall(
        text.replace("&&", "")))


def messages(path):
    """(context, source) -> (translation type, translation texts) of every message: one
    text, or one per plural form."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            forms = translation.findall("numerusform") if translation is not None else []
            if forms:
                texts = [f.text or "" for f in forms]
            else:
                texts = [translation.text or "" if translation is not None else ""]
            found[(name, message.findtext("source", ""))] = (kind, texts)
    return found


def check(lupdate, options, scratch, ts, folders):
    faults = []
    copy = scratch / ts.name
    shutil.copyfile(ts, copy)
    run = subprocess.run([lupdate, *options, *folders, "-ts", str(copy)],
                         capture_output=True, text=True)
    for line in (run.stdout + run.stderr).splitlines():
        if line.strip():
            faults.append(f"lupdate: {line.strip()}")
    if run.returncode != 0:
        faults.append(f"lupdate ended with status {run.returncode}")
        return faults

    committed = messages(ts)
    for (context, source), (kind, texts) in sorted(messages(copy).items()):
        where = f'{ts.name}: {context}: "{source}"'
        if kind in ("vanished", "obsolete"):
            faults.append(f"{where}: no longer in the sources")
        elif (context, source) not in committed:
            faults.append(f"{where}: not in the translation")
        elif kind == "unfinished":
            faults.append(f"{where}: unfinished")
        elif not all(texts):
            faults.append(f"{where}: empty translation")
        else:
            for text in texts:
                if placeholders(text) != placeholders(source):
                    faults.append(f'{where}: translated as "{text}", with other placeholders')
                elif sorted(TAG.findall(text)) != sorted(TAG.findall(source)):
                    faults.append(f'{where}: translated as "{text}", with other markup')
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--scratch", required=True, type=Path)
    parser.add_argument("--ts", required=True, action="append", type=Path)
    parser.add_argument("folders", nargs="+")
    args = parser.parse_args()

    # The options of the target update_translations, but -no-obsolete: what the sources no
    # longer have must show.
    options = ["-silent", "-locations", "none", "-source-language", "it"]
    args.scratch.mkdir(parents=True, exist_ok=True)
    faults = []
    for ts in args.ts:
        faults += check(args.lupdate, options, args.scratch, ts, args.folders)
    for fault in faults:
        print(fault)
    if faults:
        print(f"translations: {len(faults)} fault(s); run the target update_translations, "
              "translate the unfinished texts (linguist6, or by hand) and commit the .ts files")
        return 1
    print("translations: every marked text is translated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
