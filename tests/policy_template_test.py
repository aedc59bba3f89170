#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The administrative template (packaging/windows/policy/) as the Group Policy editor reads it:
each file well-formed XML (xmllint), every string and presentation the .admx names present in the
Russian and the English .adml, each presentation's box tied to an element of its policy, and every
policy writing one of the registry keys the program reads (content/program_identity.h, generated),
each key's policies writing the very value names the program reads under it: the journal's
(app/journal_start.cpp) and the lesson's (lesson/lesson_settings.cpp).

    policy_template_test.py POLICY_FOLDER FILE_NAME PROGRAM_IDENTITY_H JOURNAL_START_CPP LESSON_SETTINGS_CPP
"""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

NS = {"p": "http://schemas.microsoft.com/GroupPolicy/2006/07/PolicyDefinitions"}
LANGUAGES = ("en-US", "ru-RU")


def main():
    folder, name, identity, journal_source, lesson_source = sys.argv[1:6]
    admx = os.path.join(folder, name + ".admx")
    admls = {language: os.path.join(folder, language, name + ".adml") for language in LANGUAGES}
    failures = []
    for path in [admx, *admls.values()]:
        checked = subprocess.run(["xmllint", "--noout", path], capture_output=True, text=True)
        if checked.returncode != 0:
            failures.append(f"{path} is not well-formed XML: {checked.stderr.strip()}")
    if failures:
        sys.exit("FAILED:\n" + "\n".join(failures))

    definitions = ElementTree.parse(admx).getroot()
    text = open(admx, encoding="utf-8").read()
    strings = set(re.findall(r"\$\(string\.([A-Za-z0-9_]+)\)", text))
    presentations = set(re.findall(r"\$\(presentation\.([A-Za-z0-9_]+)\)", text))
    element_ids = {element.get("id") for element in definitions.iterfind(".//p:elements/*", NS)}
    for language, path in admls.items():
        resources = ElementTree.parse(path).getroot()
        present = {string.get("id"): (string.text or "").strip() for string in resources.iterfind(".//p:string", NS)}
        for name in sorted(strings):
            if not present.get(name):
                failures.append(f"{language}: no text for the string {name}")
        shown = {presentation.get("id"): presentation for presentation in resources.iterfind(".//p:presentation", NS)}
        for name in sorted(presentations):
            if name not in shown:
                failures.append(f"{language}: no presentation {name}")
                continue
            for box in shown[name]:
                if box.get("refId") not in element_ids:
                    failures.append(f"{language}: the presentation {name} shows {box.get('refId')}, an element of no policy")

    # The keys and value names the program reads, as the sources spell them.
    identity_text = open(identity, encoding="utf-8").read()
    def key_named(constant):
        return re.search(constant + r' = R"\((.+?)\)";', identity_text).group(1)
    journal = open(journal_source, encoding="utf-8").read()
    lesson = open(lesson_source, encoding="utf-8").read()
    read = {
        key_named("policyKey"): set(re.findall(r'systemSetting\(journalGroup, "([a-z-]+)"\)', journal)),
        key_named("lessonPolicyKey"): set(re.findall(r'setting\("([a-z-]+)"\)', lesson))
                                      | set(re.findall(r'\{"([a-z-]+)", &LessonSettings::', lesson)),
    }
    written = {key: set() for key in read}
    for policy in definitions.iterfind(".//p:policy", NS):
        if policy.get("key") not in read:
            failures.append(f"the policy {policy.get('name')} writes {policy.get('key')}, the program reads {sorted(read)}")
            continue
        for holder in [policy, *policy.iterfind(".//p:elements/*", NS)]:
            if holder.get("valueName"):
                written[policy.get("key")].add(holder.get("valueName"))
    for key, values in read.items():
        if not values:
            failures.append(f"no value read under {key} was found in the program's source")
        if written[key] != values:
            failures.append(f"the policies write {sorted(written[key])} under {key}, the program reads {sorted(values)}")
    if failures:
        sys.exit("FAILED:\n" + "\n".join(failures))
    print(f"PASSED: {len(strings)} strings and {len(presentations)} presentations in both languages; "
          + "; ".join(f"the policies write {sorted(values)} under {key}" for key, values in written.items()))


if __name__ == "__main__":
    main()
