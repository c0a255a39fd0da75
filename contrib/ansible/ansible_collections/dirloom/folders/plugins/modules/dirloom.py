#!/usr/bin/python
# Copyright (c) 2026 Kestrova
# MIT License (see LICENSE in the Dirloom source)
"""Creates the folders of folder lists on a managed host with dirloom-cli."""

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r"""
---
module: dirloom
short_description: Create the folders that folder lists name
version_added: "0.4.0"
description:
  - Creates every folder that the folder lists name, one path a line, missing parents
    first, with C(dirloom-cli) on the managed host. Folders that exist are left alone, and
    nothing is ever deleted, moved or overwritten.
  - Every list is read and checked before any folder is made. A list that is not a folder
    list, or a wrongly written line, fails the task and nothing is made.
  - In check mode the lists are read and every folder is checked as the run would, and
    nothing is made.
  - The result carries C(dirloom-cli)'s JSON report, described in the Dirloom source's
    C(docs/report.md).
options:
  lists:
    description:
      - Folder-list files on the managed host. A folder stands for every file in it and in
        the folders below it.
      - One of O(lists) and O(content) is required.
    type: list
    elements: path
  content:
    description:
      - The text of a folder list, sent from the controller.
    type: str
  shape:
    description:
      - How the lists are written. V(plain) is one path a line; V(expand) lets lines hold
        brace patterns such as C({Maths,English}) and C({001..120}); V(outline) is the root
        on the first line and one folder name a line below it, indented below its parent.
    type: str
    choices: [plain, expand, outline]
    default: plain
  drives:
    description:
      - On hosts other than Windows, where paths on a drive go, as drive letters mapped to
        folders of the host, such as V(C) to V(/srv/c-drive).
    type: dict
  ignore_failed_folders:
    description:
      - Do not fail the task when some folders could not be created; they are still in
        RV(report).
    type: bool
    default: false
  report_created:
    description:
      - Name every folder created (in check mode, that would be) in RV(created).
    type: bool
    default: false
  executable:
    description:
      - The C(dirloom-cli) program to run.
    type: path
    default: dirloom-cli
notes:
  - Supports check mode. C(changed) is true when folders were, or in check mode would be,
    created; a second run of the same lists makes none and is C(ok).
author:
  - Kestrova
"""

EXAMPLES = r"""
- name: Make the school's folders on every file server
  dirloom.folders.dirloom:
    lists: /srv/plans/school.txt

- name: Make the folders of a list written on the controller
  dirloom.folders.dirloom:
    content: |
      /srv/projects/{alpha,beta}/{docs,src,tests}
    shape: expand

- name: Lists written on Windows, on Linux hosts
  dirloom.folders.dirloom:
    lists:
      - /srv/plans/year.txt
    drives:
      C: /srv/c-drive
    report_created: true
  register: made
"""

RETURN = r"""
created:
  description: The folders created (in check mode, that would be), in list order.
  returned: when O(report_created) is true
  type: list
  elements: str
failures:
  description: The folders that could not be created, each with its reason and the list
    file and line it came from.
  returned: always
  type: list
  elements: dict
  sample: [{"path": "/srv/x/y", "reason": "a file is in the way: /srv/x", "file": "l.txt",
            "line": 2}]
report:
  description: The whole JSON report of C(dirloom-cli --report json).
  returned: when dirloom-cli ran
  type: dict
"""

import json

from ansible.module_utils.basic import AnsibleModule


def failure_line(failure):
    place = failure.get("file") or "the list"
    if failure.get("line"):
        place += ":%d" % failure["line"]
    return "%s (%s; %s)" % (failure["path"], failure["reason"], place)


def main():
    module = AnsibleModule(
        argument_spec=dict(
            lists=dict(type="list", elements="path"),
            content=dict(type="str"),
            shape=dict(type="str", default="plain", choices=["plain", "expand", "outline"]),
            drives=dict(type="dict"),
            ignore_failed_folders=dict(type="bool", default=False),
            report_created=dict(type="bool", default=False),
            executable=dict(type="path", default="dirloom-cli"),
        ),
        mutually_exclusive=[("lists", "content")],
        required_one_of=[("lists", "content")],
        supports_check_mode=True,
    )
    params = module.params
    args = [module.get_bin_path(params["executable"], required=True), "--report", "json"]
    if params["report_created"]:
        args.append("--report-created")
    if module.check_mode:
        args.append("--dry-run")
    if params["shape"] != "plain":
        args.append("--" + params["shape"])
    for letter, folder in sorted((params["drives"] or {}).items()):
        args += ["--drive", "%s=%s" % (letter, folder)]
    args.append("--")
    args += params["lists"] if params["lists"] else ["-"]

    rc, out, err = module.run_command(args, data=params["content"], binary_data=True)
    try:
        report = json.loads(out)
    except ValueError:
        module.fail_json(msg="dirloom-cli gave no report: %s" % (err.strip() or out.strip()),
                         rc=rc, stderr=err, cmd=args)

    result = dict(changed=report["counts"]["created"] > 0, report=report, rc=rc,
                  failures=report["failures"], stderr=err)
    if "created" in report:
        result["created"] = report["created"]
    lists = report["lists_without_paths"]
    if report["stopped"] or lists or report["errors"]:
        problems = ["%s: %s" % (entry["file"], entry["reason"]) for entry in lists]
        problems += ["%s: %s" % (entry["path"], entry["reason"]) for entry in report["errors"]]
        result["changed"] = result["changed"] and not report["stopped"]
        module.fail_json(msg="; ".join(problems), **result)
    if report["failures"] and not params["ignore_failed_folders"]:
        count = len(report["failures"])
        module.fail_json(
            msg="%d folder%s could not be created: %s"
            % (count, "" if count == 1 else "s",
               "; ".join(failure_line(failure) for failure in report["failures"])),
            **result)
    module.exit_json(**result)


if __name__ == "__main__":
    main()
