#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Electrical Phenomena authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The administrative template (packaging/windows/policy/) as the Group Policy editor reads it:
each file well-formed XML (xmllint), every string and presentation the .admx names present in the
Russian and the English .adml, each presentation's box tied to an element of its policy, and every
policy writing the registry key the program reads (content/program_identity.h, generated) and the
value names it reads (app/journal_start.cpp).

    policy_template_test.py POLICY_FOLDER FILE_NAME PROGRAM_IDENTITY_H JOURNAL_START_CPP
"""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

NS = {"p": "http://schemas.microsoft.com/GroupPolicy/2006/07/PolicyDefinitions"}
LANGUAGES = ("en-US", "ru-RU")


def main():
    folder, name, identity, source = sys.argv[1:5]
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

    # The key and value names the program reads, as the source spells them.
    key = re.search(r'policyKey = R"\((.+?)\)";', open(identity, encoding="utf-8").read()).group(1)
    program = open(source, encoding="utf-8").read()
    read = set(re.findall(r'systemSetting\("([a-z-]+)"\)', program))
    written = set()
    for policy in definitions.iterfind(".//p:policy", NS):
        if policy.get("key") != key:
            failures.append(f"the policy {policy.get('name')} writes {policy.get('key')}, the program reads {key}")
        for holder in [policy, *policy.iterfind(".//p:elements/*", NS)]:
            if holder.get("valueName"):
                written.add(holder.get("valueName"))
    if written != read:
        failures.append(f"the policies write the values {sorted(written)}, the program reads {sorted(read)}")
    if failures:
        sys.exit("FAILED:\n" + "\n".join(failures))
    print(f"PASSED: {len(strings)} strings and {len(presentations)} presentation in both languages; "
          f"the policies write {sorted(written)} under {key}")


if __name__ == "__main__":
    main()
