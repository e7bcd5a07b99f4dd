#!/usr/bin/env python3
"""Checks the program's catalogues (i18n/quorvane_<language>.ts) before they ship.

Fails when a catalogue has an entry that is unfinished, empty, obsolete or vanished, or a
translation whose placeholders differ from its source: %1..%9 and %n, the number of &
accelerators, the leading blank of a caption. Fails too when two items of one menu or one
window share an accelerator in any language (the English source included). Fails when a
language's texts (catalogue, help and sample lists) address the learner in a way other than
the one i18n/NOTES.md gives it, or write a percentage in another style than the notes' one.

The English catalogue gives the plural forms of the source language their English words; its
other entries must be finished as their source, word for word.

Usage: translations.py [i18n folder]   (default: the i18n folder beside tools/)
"""

import pathlib
import re
import sys
import xml.etree.ElementTree as ET

# The texts with an accelerator, by the menu or window that shows them together. Every text
# with an & must be in one group, so that a new menu item cannot slip past the check.
ACCELERATOR_GROUPS = {
    "main window menu bar": ("frmMain", ["&File", "&Options", "&Help", "&Classroom"]),
    "File menu": ("frmMain", ["&Progress...", "&Class Progress...", "Export &My Results...",
                              "&Learners...",
                              "C&hange Learner...", "Lists of &Your Own...",
                              "Print &Worksheet...", "&Before and After...",
                              "Play a &Section...", "&Exit"]),
    "Options menu": ("frmMain", ["&Sound", "&Timer", "S&core"]),
    "Sound menu": ("frmMain", ["Sound O&n", "Sound O&ff"]),
    "Timer menu": ("frmMain", ["Timer O&n", "Timer O&ff"]),
    "Score menu": ("frmMain", ["Score O&n", "Score O&ff"]),
    "Classroom menu": ("frmMain", ["Classroom &Screen", "&Untimed Play"]),
    "classroom screen question": ("ClassroomScreen", ["&Yes", "&No"]),
    "Help menu": ("frmMain", ["&Contents...", "&Support...", "Switch Application &Language...",
                              "&About..."]),
    "Progress window": ("frmProgress", ["&Topics", "&Forget the best score", "&Practise...",
                                        "&Save as CSV...", "&Clear the history"]),
    "Forget question": ("frmProgress", ["&Forget"]),
    "Clear question": ("frmProgress", ["&Clear"]),
    "language window": ("frmLanguage", ["&Language of Quorvane:"]),
    "lists window": ("frmLists", ["&Lists:", "&Play", "&Before and After", "&New...", "&Edit...",
                                  "&Copy to My Lists", "&Remove...", "&Import...", "E&xport...",
                                  "Prin&t..."]),
    "lists window, a sample chosen": ("frmLists", ["&Lists:", "&Play", "&Before and After",
                                                   "&New...",
                                                   "&Edit a Copy...", "&Copy to My Lists",
                                                   "&Remove...", "&Import...", "E&xport...",
                                                   "Prin&t..."]),
    "Remove question": ("frmLists", ["&Remove"]),
    "Import question": ("frmLists", ["&Import"]),
    "Import again question": ("frmLists", ["Import &Again"]),
    "list editor": ("frmListEdit", ["&Title:", "I&nstruction:", "P&oints per item:", "&Items:",
                                    "It&em:", "&Add", "Re&move", "Move &Up", "Move &Down",
                                    "&Paste Lines", "&Save"]),
    "worksheet window": ("frmWorksheet", ["&Topic:", "&Worksheets", "Answer &keys",
                                          "&Cards to cut out and lay in order",
                                          "Each with its answer key &after it", "C&opies:",
                                          "First sheet &number:", "Pape&r:", "Pre&view...",
                                          "&Print...", "Save as P&DF..."]),
    "learners window": ("frmLearners", ["&Learners on this computer:", "&Name:", "&Add",
                                        "&Rename", "Re&move...", "E&xport Results..."]),
    "drill chooser": ("frmChooseDrill", ["&Drill the neighbours of:"]),
    "sections window": ("frmSections", ["&Topic or list:", "&Section:", "&From item:", "T&o item:",
                                        "&Play", "&Before and After"]),
    "who is learning window": ("frmWhoIsLearning", ["&Who is learning?"]),
    "class progress window": ("frmClassProgress", ["&Topic:", "&Learners", "&Save as CSV...",
                                                   "P&rint...", "&Import Results...",
                                                   "Import a &Folder...", "Re&move..."]),
}

PLACEHOLDER = re.compile(r"%(?:L?[1-9]|L?n)")


def accelerators(text):
    """The accelerator characters of a text: each & not doubled, and the character after it."""
    keys = []
    i = 0
    while i < len(text):
        if text[i] == "&":
            if i + 1 < len(text) and text[i + 1] == "&":
                i += 2
                continue
            if i + 1 < len(text):
                keys.append(text[i + 1].lower())
        i += 1
    return keys


def placeholders(text):
    return sorted(set(m.group(0).replace("L", "") for m in PLACEHOLDER.finditer(text)))


def translations_of(message):
    """The translated forms of a message (one, or one per plural form) and its type."""
    translation = message.find("translation")
    if translation is None:
        return [], "missing"
    kind = translation.get("type", "")
    forms = translation.findall("numerusform")
    if message.get("numerus") == "yes":
        texts = [f.text or "" for f in forms]
    else:
        texts = [translation.text or ""]
    return texts, kind


def check_form(where, source, text, numerus, problems):
    if placeholders(source) != placeholders(text):
        problems.append(f"{where}: placeholders {placeholders(text)} differ from the source's "
                        f"{placeholders(source)}: {text!r}")
    if numerus and "%n" not in text and "%Ln" not in text:
        problems.append(f"{where}: a plural form without %n: {text!r}")
    if len(accelerators(source)) != len(accelerators(text)):
        problems.append(f"{where}: {len(accelerators(text))} accelerators (&) where the source "
                        f"has {len(accelerators(source))}: {text!r}")
    if source.startswith(" ") != text.startswith(" "):
        problems.append(f"{where}: the leading blank of the source is "
                        f"{'missing' if source.startswith(' ') else 'added'}: {text!r}")


def check_catalogue(path):
    problems = []
    unfinished = []
    english = path.stem.endswith("_en")
    root = ET.parse(path).getroot()
    shown = {}  # (context, source) -> the first translated form, for the accelerator groups
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            numerus = message.get("numerus") == "yes"
            where = f"{path.name}: {name}: {source!r}"
            texts, kind = translations_of(message)
            if english and not numerus and kind not in ("obsolete", "vanished"):
                # English is the source: its other entries are finished as the source itself,
                # so that no text the program shows is left unfinished in any catalogue.
                if kind != "" or texts != [source]:
                    unfinished.append(where)
                shown[(name, source)] = source
                continue
            if kind in ("obsolete", "vanished"):
                problems.append(f"{where}: {kind} (no longer in the code; remove it with "
                                f"lupdate -no-obsolete once its text is not needed)")
                continue
            if kind == "unfinished" or kind == "missing" or not texts or \
                    any(not t.strip() for t in texts):
                unfinished.append(where)
                shown[(name, source)] = source
                continue
            for text in texts:
                check_form(where, source, text, numerus, problems)
            shown[(name, source)] = texts[0]
    # Every accelerated text belongs to a group, and a group's keys are unique.
    grouped = {(ctx, s) for ctx, sources in ACCELERATOR_GROUPS.values() for s in sources}
    for (ctx, source) in shown:
        if accelerators(source) and (ctx, source) not in grouped:
            problems.append(f"{path.name}: {ctx}: {source!r} has an accelerator but belongs to "
                            f"no menu or window in {pathlib.Path(__file__).name}")
    for group, (ctx, sources) in ACCELERATOR_GROUPS.items():
        seen = {}
        for source in sources:
            text = shown.get((ctx, source))
            if text is None:
                continue
            for key in accelerators(text):
                if key in seen:
                    problems.append(f"{path.name}: {group}: {text!r} and {seen[key]!r} share the "
                                    f"accelerator {key!r}")
                seen[key] = text
    return problems, unfinished


# The words of a form of address a language does not use, by the address its notes give it.
OTHER_ADDRESS = {
    "you": None,
    # Sie, Ihr... after a word: the polite "you" ("Klicken Sie", "die Sie"), not "it" or "they"
    # opening a sentence; Ihnen anywhere.
    "du": re.compile(r"(?<=[a-zäöüß,] )(Sie|Ihr|Ihre|Ihren|Ihrem|Ihrer|Ihres)\b|\bIhnen\b"),
    "tú": re.compile(r"\b(usted|ustedes|Guarde|Haga|Escriba|Cambie|Elija|Pulse|Seleccione|"
                     r"acórtelo|Acórtelo)\b"),
    "vous": re.compile(r"\b(tu|toi|ton|ta|tes)\b"),
    "você": re.compile(r"\b(tu|teu|tua|teus|tuas)\b"),
}
PERCENT = re.compile(r"%L?[1-9]((?:\s|&#xa0;)?)%")
# A number written out with its percent sign, in the help and the samples ("87&nbsp;%"); not a
# %XX escape of an address.
WRITTEN_PERCENT = re.compile(r"\d((?: |&nbsp;|&#xa0;|\u00a0)?)%(?![0-9A-Fa-f]{2})")


def notes(folder):
    """The table of i18n/NOTES.md: language -> (address, percent style)."""
    table = {}
    path = folder / "NOTES.md"
    for line in path.read_text(encoding="utf-8").splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) == 3 and cells[2].startswith("`"):
            table[cells[0]] = (cells[1], cells[2].strip("`"))
    return table


def check_style(folder, path, language, address, percent):
    """The catalogue, help and samples of `language` against its notes."""
    problems = []
    other = OTHER_ADDRESS.get(address)
    if address not in OTHER_ADDRESS:
        problems.append(f"{path.name}: no check for the address {address!r} of the notes")
    spaced = " " in percent
    root = ET.parse(path).getroot()
    texts = []
    for message in root.iter("message"):
        forms, kind = translations_of(message)
        if kind in ("obsolete", "vanished"):
            continue
        texts += [(f"{path.name}: {message.findtext('source')!r}", t) for t in forms]
    assets = folder.parent / "assets"
    help_file = assets / "help" / ("" if language == "en" else language) / "Quorvane.html"
    for extra in [help_file, *sorted((assets / "lists" / language).glob("*.qvlist"))]:
        if extra.exists():
            for number, line in enumerate(extra.read_text(encoding="utf-8").splitlines(), 1):
                texts.append((f"{extra.relative_to(folder.parent)}:{number}", line))
    for where, text in texts:
        written = not where.startswith(path.name)
        for m in (WRITTEN_PERCENT if written else PERCENT).finditer(text):
            gap = m.group(1)
            if spaced != bool(gap) or (gap and gap == " "):
                problems.append(f"{where}: a percentage not written {percent!r}: {text!r}")
        if other and other.search(text):
            problems.append(f"{where}: addresses the learner otherwise than {address!r}: "
                            f"{other.search(text).group(0)!r} in {text!r}")
    return problems


def main():
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else \
        pathlib.Path(__file__).resolve().parents[2] / "i18n"
    catalogues = sorted(folder.glob("quorvane_*.ts"))
    if not catalogues:
        print(f"no catalogues in {folder}")
        return 1
    failed = False
    styles = notes(folder)
    for path in catalogues:
        problems, unfinished = check_catalogue(path)
        language = path.stem.split("_", 1)[1]
        if language not in styles:
            problems.append(f"{path.name}: no row in {folder / 'NOTES.md'}")
        else:
            problems += check_style(folder, path, language, *styles[language])
        for problem in problems:
            print(problem)
        if unfinished:
            print(f"{path.name}: {len(unfinished)} entries unfinished or empty, for example:")
            for where in unfinished[:5]:
                print(f"    {where}")
        if problems or unfinished:
            failed = True
        else:
            print(f"{path.name}: complete")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
