#!/usr/bin/env python3
"""The manual pages say what the program does where they and --help overlap.

For each page and its language: the options of the OPTIONS section are the ones that
`tarvoquinzo4 --lang LANG --help` lists, each with a value or without one as there; and the
EXIT STATUS section gives, for each of a table of command lines, the status the program
ends with, described in words that name the case, and no status the program never gives.

  check_manual_page.py PROGRAM PAGE...

A page's language is in its name: tarvoquinzo4.6 is English, tarvoquinzo4.LANG.6 in LANG.
"""

import os
import pathlib
import re
import shlex
import subprocess
import sys
import tempfile

# The page's words for each case, by language, and the command line that makes it.
def same(word):
    return {language: word for language in ("en", "it", "de", "fr", "es")}


CASES = [
    ("--help", same("--help"), ["--help"], True),
    ("--help-all", same("--help-all"), ["--help-all"], True),
    ("--version", same("--version"), ["--version"], True),
    ("an unknown option", {"en": "unknown option", "it": "opzione sconosciuta",
                           "de": "unbekannte Option", "fr": "option inconnue",
                           "es": "opción desconocida"}, ["--colore"], True),
    ("a missing value", {"en": "missing", "it": "manca", "de": "fehlender",
                         "fr": "manquante", "es": "falta"}, ["--port"], True),
    ("a stray argument", {"en": "stray argument", "it": "argomento in più",
                          "de": "überzähliges Argument", "fr": "argument en trop",
                          "es": "argumento de más"}, ["vecchia.tq4", "partita"], True),
    ("an unusable port", same("--port"), ["--port", "abc"], True),
    ("an unusable language", same("--lang"), ["--lang", "pt"], True),
    ("no display", {"en": "no display", "it": "uno schermo", "de": "keinen Bildschirm",
                    "fr": "aucun écran", "es": "ninguna pantalla"}, [], False),
]

SECTIONS = {
    "en": ("OPTIONS", "EXIT STATUS"),
    "it": ("OPZIONI", "STATO D'USCITA"),
    "de": ("OPTIONEN", "EXIT-STATUS"),
    "fr": ("OPTIONS", "CODE DE RETOUR"),
    "es": ("OPCIONES", "ESTADO DE SALIDA"),
}


def language_of(page):
    """en for tarvoquinzo4.6, LANG for tarvoquinzo4.LANG.6."""
    parts = pathlib.Path(page).name.split(".")
    return parts[1] if len(parts) == 3 else "en"


def environment(config, display):
    env = {k: v for k, v in os.environ.items()
           if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "DISPLAY", "WAYLAND_DISPLAY")}
    env.update(LANG="C.UTF-8", XDG_CONFIG_HOME=config)
    env.pop("QT_QPA_PLATFORM", None)
    if display:
        env["QT_QPA_PLATFORM"] = "offscreen"
    return env


def roff_text(line):
    """A line of the page's source as the reader sees its words: a font macro's arguments
    (alternating fonts join theirs without a blank), or the plain line."""
    if not line.startswith("."):
        return line.replace("\\-", "-").replace("\\%", "")
    macro, _, rest = line[1:].partition(" ")
    try:
        words = shlex.split(rest.replace("\\%", ""))
    except ValueError:
        words = rest.split()
    if macro in ("BR", "RB", "BI", "IB", "IR", "RI"):
        return "".join(words)
    if macro in ("B", "I", "IP"):
        return " ".join(words)
    return ""


def sections(page):
    """{heading: [(tag, description)]} of the page's source: each .TP's tag (the line after
    it) and the words up to the next paragraph macro or heading."""
    found, items, current = {}, None, None
    with open(page, encoding="utf-8") as f:
        lines = iter(f.read().splitlines())
    for line in lines:
        if line.startswith(".SH "):
            items = found.setdefault(line[4:].strip().strip('"'), [])
            current = None
        elif line == ".TP" and items is not None:
            current = [roff_text(next(lines, "")), ""]
            items.append(current)
        elif line.startswith((".PP", ".RS", ".RE", ".IP")):
            current = None
        elif current is not None:
            current[1] += " " + roff_text(line)
    return {k: [(t, " ".join(d.split())) for t, d in v] for k, v in found.items()}


def options_of(tags):
    """{name: takes a value} from tags such as "-h, --help" or "--port <port>"."""
    found = {}
    for tag in tags:
        for part in tag.split(", "):
            words = part.split()
            found[words[0]] = len(words) > 1
    return found


def help_options(text):
    tags = []
    for line in text.splitlines():
        if m := re.match(r"^ {2}(-\S.*?)(?: {2,}|$)", line):
            tags.append(m.group(1))
    return options_of(tags)


def check(program, page, language, config):
    faults = []
    page_sections = sections(page)
    options_name, status_name = SECTIONS[language]

    run = subprocess.run([program, "--lang", language, "--help"], capture_output=True,
                         text=True, env=environment(config, False))
    listed = help_options(run.stdout)
    described = options_of(tag for tag, _ in page_sections.get(options_name, []))
    if not listed:
        faults.append(f"--help listed no options: {run.stdout!r}")
    for name in sorted(set(listed) | set(described)):
        if name not in described:
            faults.append(f"{page}: {name} is not in {options_name}")
        elif name not in listed:
            faults.append(f"{page}: {name} is not listed by --help")
        elif listed[name] != described[name]:
            takes = "takes a value" if listed[name] else "takes no value"
            faults.append(f"{page}: {name} {takes} in --help, not in the page")

    statuses = {int(tag): text for tag, text in page_sections.get(status_name, [])
                if tag.isdigit()}
    given = set()
    for case, words, args, display in CASES:
        run = subprocess.run([program, "--lang", language, *args], capture_output=True,
                             text=True, env=environment(config, display), timeout=60)
        given.add(run.returncode)
        description = statuses.get(run.returncode)
        if description is None:
            faults.append(f"{page}: {case} ends with {run.returncode}, which the page omits")
        elif words[language].lower() not in description.lower():
            faults.append(f'{page}: {case} ends with {run.returncode}, whose description '
                          f'("{description}") does not name "{words[language]}"')
    for status in sorted(set(statuses) - given):
        faults.append(f"{page}: status {status} is given by none of the cases")
    return faults


def main():
    program, pages = sys.argv[1], sys.argv[2:]
    faults = []
    with tempfile.TemporaryDirectory() as config:
        for page in pages:
            faults += check(program, page, language_of(page), config)
    for fault in faults:
        print(fault)
    print(f"manual pages: {len(faults)} fault(s)" if faults else "manual pages: as --help says")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
