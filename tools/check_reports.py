#!/usr/bin/env python3
"""Checks dirloom-cli's JSON reports against docs/report.schema.json.

    tools/check_reports.py FILE_OR_FOLDER...

A folder stands for the .json files in it. Prints each report that does not validate with
why, and exits 1 when one does not (2 when there is none to check).
"""
import json
import pathlib
import sys

import jsonschema

schema_path = pathlib.Path(__file__).resolve().parent.parent / "docs" / "report.schema.json"
schema = json.loads(schema_path.read_text(encoding="utf-8"))
validator = jsonschema.Draft202012Validator(schema)
validator.check_schema(schema)

reports = []
for argument in map(pathlib.Path, sys.argv[1:]):
    reports += sorted(argument.glob("*.json")) if argument.is_dir() else [argument]
if not reports:
    print("no report to check", file=sys.stderr)
    sys.exit(2)
bad = 0
for report in reports:
    try:
        errors = list(validator.iter_errors(json.loads(report.read_text(encoding="utf-8"))))
    except ValueError as error:
        errors = [error]
    for error in errors:
        print(f"{report}: {getattr(error, 'message', error)}", file=sys.stderr)
    bad += bool(errors)
print(f"{len(reports) - bad} of {len(reports)} reports match the schema")
sys.exit(1 if bad else 0)
